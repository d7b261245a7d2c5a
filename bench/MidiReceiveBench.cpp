/*
 * Measures how the hub handles received program dumps in two ways. It times one dump handled on
 * the input path against a wire that swallows all output and never answers. It also times a
 * receive of all ten groups from a simulated synth that answers every request at once.
 * SilentDevices offers one named device whose output drops each message and which opens no input.
 */
#include "BenchRegistry.h"

#include "support/SimulatedSynth.h"
#include "synth/MidiCntrState.h"

#include <chrono>

namespace
{
// 159 bytes of ten bits each at 31,250 baud.
constexpr double kDumpWireMilliseconds = 159.0 * 10.0 / 31.25;

// A wire that takes whatever the plug-in sends and answers nothing.
class SilentDevices final : public MidiDeviceSystem
{
public:
    juce::Array<juce::MidiDeviceInfo> getAvailableDevices (bool) override
    {
        juce::Array<juce::MidiDeviceInfo> list;
        list.add (juce::MidiDeviceInfo ("Silent", "silent"));
        return list;
    }
    // An empty pointer, so no input is opened and nothing answers the hub's requests.
    std::unique_ptr<MidiInputDevice> openInput (const juce::String&, juce::MidiInputCallback*) override { return {}; }
    std::unique_ptr<MidiOutputDevice> openOutput (const juce::String&) override { return std::make_unique<Sink>(); }

private:
    struct Sink final : MidiOutputDevice
    {
        void sendMessageNow (const juce::MidiMessage&) override {}
    };
};

void waitForIdle (MidiCntrState& hub)
{
    // Polls with a zero timeout until everything is reported sent, keeping the CPU busy meanwhile.
    while (! hub.getPorts().waitUntilSent (0)) {}
}
} // namespace

KORVEX_BENCH ("MIDI: program dump receive")
{
    // One dump of a running group receive, on the MIDI input thread: gather,
    // check, unpack, store, post the progress code, queue the next request.
    {
        SilentDevices wire;
        MidiCntrState hub (wire);
        hub.chooseOutputPort (1);

        SimulatedSynth synth;
        synth.fillWithRandomPrograms (1);
        const auto dump = synth.programDump (3, 5);
        const juce::MidiMessage message (dump.data(), (int) dump.size());
        hub.startGroupReceive (0, 3);

        int count = 0;
        const double ns = nanosecondsPerRun (200000, [&] {
            hub.handleIncomingMidiMessage (nullptr, message);
            // Empties the posted progress codes every 1000 dumps across the 200,000 calls.
            if (++count % 1000 == 0)
                hub.getMessageCodeQueue().drain();
        });
        waitForIdle (hub);

        // The wire time is 159 × 10 / 31.25 = 50.88 ms, or 50,880,000 ns. A dump handled in 5,088
        // ns gives a fraction of 0.0001, which prints as 1 per 10,000.
        const double fraction = ns / (kDumpWireMilliseconds * 1.0e6);
        printResult ("one 159-byte program dump handled", ns / 1000.0, "us");
        printResult ("  as a fraction of its wire time (50.9 ms)", fraction * 1.0e4, "/10,000", "< 1/10,000");
    }

    // All ten groups from a synthesizer that answers every request at once.
    {
        SimulatedSynth synth;
        synth.fillWithRandomPrograms (2);
        MidiCntrState hub (synth);
        hub.chooseInputPort (1);
        hub.chooseOutputPort (1);

        constexpr int kRuns = 10;
        double best = 1.0e9, total = 0.0;
        for (int run = 0; run < kRuns; ++run)
        {
            // Empties codes left by the previous run, so the codes checked below belong to this
            // run alone.
            hub.getMessageCodeQueue().drain();
            const auto start = std::chrono::steady_clock::now();
            hub.startGroupReceive (9, 0);
            waitForIdle (hub);
            const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
            hub.endGroupTransfer();

            const auto codes = hub.getMessageCodeQueue().drain();
            // A run counts as complete only when its last code is bulkReceiveDone and group 9's
            // slot 39 matches the synth's program 399. Otherwise a note is printed, and the run's
            // time still enters the best and the mean.
            if (codes.empty() || codes.back() != MessageCode::bulkReceiveDone || hub.getGroupSlot (9, 39) != synth.getProgram (399))
                std::printf ("  (receive run %d did not complete)\n", run);

            best = juce::jmin (best, elapsed.count());
            total += elapsed.count();
        }
        printResult ("400-program receive, synth answering at once (best)", best, "ms", "< 100 ms");
        printResult ("400-program receive, synth answering at once (mean)", total / kRuns, "ms", "< 100 ms");
    }
}
