#pragma once

#include "synth/MidiCntrState.h"

#include <atomic>
#include <memory>

// A millisecond clock that moves only when the test moves it: the hub's
// answer time runs out exactly when the test says, on any machine. Attach it
// before any MIDI traffic. It starts close to the counter's wrap.
class HandClock
{
public:
    explicit HandClock (MidiCntrState& hub)
    {
        hub.setMillisecondClock ([time = time] { return time->load(); });
    }

    void advance (juce::uint32 milliseconds) { *time += milliseconds; }

private:
    // Shared with the hub, which may read it until it is gone.
    std::shared_ptr<std::atomic<juce::uint32>> time = std::make_shared<std::atomic<juce::uint32>> (0xFFFFF000u);
};
