#pragma once

#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

// (SynthValueId, value) pairs travelling from the synthesizer to the host.
// Appended on the MIDI input and message threads, drained on the message
// thread; a pair is appended whole under the lock.
class HostValueQueue
{
public:
    using Pair = std::pair<int, int>;

    void append (int id, int value);
    // Takes every queued pair out, in order; pairs queued while the caller
    // delivers these stay queued for the next drain.
    std::vector<Pair> drain();
    bool isEmpty() const;

private:
    mutable juce::CriticalSection lock;
    std::vector<Pair> pairs;
};
