/*
 * Times how long one keyboard press takes until its note on is handed to the sending thread, first
 * as a mouse press on the pad overlay and then as Shift+Z on the key strip. Both run against one
 * hub driving a simulated synth, with each press followed by an untimed release.
 */
#include "BenchRegistry.h"

#include "support/SimulatedSynth.h"
#include "synth/MidiCntrState.h"
#include "ui/WidgetTestSupport.h"
#include "synth/ComputerKeyPlayer.h"
#include "ui/keyboard/KeyBrd.h"

#include <chrono>

namespace
{
constexpr int kPresses = 20000;

// Mean time of `press` alone, each followed by an untimed `release`.
template <typename Press, typename Release>
double microsecondsPerPress (MidiCntrState& hub, SimulatedSynth& synth, Press&& press, Release&& release)
{
    std::chrono::nanoseconds total {};
    for (int i = 0; i < kPresses; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        press();
        total += std::chrono::steady_clock::now() - start;
        release();
        // Every 500 presses this waits up to 1000 ms for the ports to send and then empties what
        // the synth received, so sends queued over 20,000 presses are cleared outside the timed
        // span.
        if (i % 500 == 0)
        {
            hub.getPorts().waitUntilSent (1000);
            synth.takeReceived();
        }
    }
    // The summed nanoseconds are divided by the press count and then by 1000: 1,000,000,000 ns
    // over 20,000 presses gives 50 us.
    return (double) total.count() / kPresses / 1000.0;
}
} // namespace

KORVEX_BENCH ("Keyboard: press to note on handed to the sending thread")
{
    SimulatedSynth synth;
    MidiCntrState hub (synth);
    hub.chooseOutputPort (1);
    hub.setSettingsByte (SettingsBlock::kBaseNote, 48);
    hub.setSettingsByte (SettingsBlock::kVelocity, 100);
    hub.setSettingsByte (SettingsBlock::kComputerKeys, 1);

    KeyBrd bar (hub);
    bar.setScaleAndBounds (1.0f, 0, 1000, 172);

    auto& overlay = bar.getPad().getOverlay();
    const auto down = mouseAt (overlay, 300, 120);
    const auto up = mouseAt (overlay, 300, 120);
    const auto mouse = microsecondsPerPress (hub, synth, [&] { overlay.mouseDown (down); }, [&] { overlay.mouseUp (up); });
    printResult ("mouse press on a key", mouse, "us", "< 50 us");

    auto& strip = bar.getKeyStrip();
    // The key-down query answers false for every character.
    hub.getComputerKeyPlayer().setKeyDownQuery ([] (char) { return false; });
    const juce::KeyPress shiftZ ('Z', juce::ModifierKeys::shiftModifier, 'Z');
    const auto key = microsecondsPerPress (hub, synth, [&] { strip.keyPressed (shiftZ); }, [&] { strip.keyStateChanged (false); });
    printResult ("Shift+Z on the key strip", key, "us", "< 50 us");

    // Waits for queued sends before the bar, hub and synth are destroyed.
    hub.getPorts().waitUntilSent (1000);
}
