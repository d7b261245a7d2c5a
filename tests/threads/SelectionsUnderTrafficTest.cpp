// The user picks programs on the editor's message thread (bank view cells
// and group buttons, program search, SEND, the host's own PROGRAM) while the
// host automates from its audio thread and restores state and selects its
// programs from another thread, and the synthesizer (channel 5) selects
// programs and sends dumps. Every pick takes its turn with the queued host
// changes; no thread may wait for another for good. Built once more under
// ThreadSanitizer, which must report nothing.

#include "library/BankComp.h"
#include "library/BankViewActions.h"
#include "library/GroupTransferControl.h"
#include "library/QelGrid.h"
#include "ui/frame/FileMan.h"
#include "support/AssertionLog.h"
#include "support/MessagePump.h"
#include "support/SynthRig.h"
#include "ui/frame/ProgramClipboard.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <functional>
#include <thread>

namespace
{
constexpr int kSelections = 400;
constexpr juce::uint32 kRunMilliseconds = 2000;
constexpr int kStepsEach = 50;   // every other thread keeps working through the picks
// However slow the machine (or the sanitizer): past this the run counts as stuck.
constexpr juce::uint32 kCeilingMilliseconds = 60000;

// Threads that repeat a step until told to stop.
class Traffic
{
public:
    ~Traffic() { stopAndJoin(); }

    void add (std::function<void (juce::Random&)> step)
    {
        const auto seed = (juce::int64) threads.size() + 7;
        auto& count = counts[threads.size()];
        threads.emplace_back ([this, step, seed, &count] {
            juce::Random random (seed);
            while (! stopping.load())
            {
                step (random);
                count.fetch_add (1);
                std::this_thread::sleep_for (std::chrono::microseconds (500));
            }
        });
    }

    void stopAndJoin()
    {
        stopping.store (true);
        for (auto& t : threads)
            if (t.joinable())
                t.join();
    }

    // Every thread has taken at least this many steps.
    bool eachTookSteps (int steps) const
    {
        for (size_t t = 0; t < threads.size(); ++t)
            if (counts[t].load() < steps)
                return false;
        return true;
    }

private:
    std::atomic<bool> stopping { false };
    std::array<std::atomic<int>, 8> counts {};
    std::vector<std::thread> threads;
};

// The bank view as the editor hangs it.
struct BankView
{
    explicit BankView (KorvexAudioProcessor& processor)
        : view (processor), transfer (processor.getHub(), editor), actions (processor.getHub(), view, transfer, files, {})
    {
        editor.setSize (1100, 600);
        editor.addChildComponent (view);
        view.layoutForSize (1100, 400);
    }

    juce::Component editor;
    BankComp view;
    FileMan files;
    GroupTransferControl transfer;
    BankViewActions actions;
};
} // namespace

TEST (SelectionsUnderTraffic, TheUsersPicksTakeTheirTurnWhileEveryOtherThreadWorks)
{
    AssertionLog assertions;
    ProcessorRig rig;
    auto& hub = rig.hub;
    auto& processor = rig.processor;
    hub.setMidiChannel (5);
    rig.synth.setGlobal (2, 5);
    rig.synth.fillWithRandomPrograms (31);
    hub.setProgramChangeOption (true);
    processor.prepareToPlay (48000.0, 256);
    BankView bankView (processor);
    auto& grid = bankView.view.getGrid();

    Traffic traffic;
    // The host's audio thread: blocks, with automation of every kind (PROGRAM too).
    traffic.add ([&, audio = juce::AudioBuffer<float> (2, 256), midi = juce::MidiBuffer()] (juce::Random& random) mutable {
        processor.processBlock (audio, midi);
        processor.getParameters()[1 + random.nextInt (58)]->setValue (random.nextFloat());
        processor.getParameters()[59 + random.nextInt (258)]->setValue (random.nextFloat());
        if (random.nextInt (8) == 0)
            processor.getParameters()[0]->setValue ((float) random.nextInt (400) / 399.0f);
    });
    // Another host thread: the state saved and restored, its programs selected.
    traffic.add ([&] (juce::Random& random) {
        juce::MemoryBlock state, current;
        processor.getStateInformation (state);
        processor.setStateInformation (state.getData(), (int) state.getSize());
        processor.setCurrentProgram (random.nextInt (40));
        processor.getCurrentProgramStateInformation (current);
        processor.setCurrentProgramStateInformation (current.getData(), (int) current.getSize());
    });
    // The synthesizer: its own program selected, a program and its edit buffer sent.
    traffic.add ([&] (juce::Random& random) {
        rig.synth.sendControlChange (32, random.nextInt (10));
        rig.synth.sendProgramChange (random.nextInt (40));
        rig.synth.sendProgramDump (random.nextInt (10), random.nextInt (40));
        rig.synth.sendEditBufferDump();
        rig.synth.sendNrpn (random.nextInt (100), random.nextInt (128));
    });

    // The message thread: the user's picks, one after another, with the
    // codes and timers delivered between them.
    juce::Random random (5);
    const auto start = juce::Time::getMillisecondCounter();
    const auto elapsed = [start] { return juce::Time::getMillisecondCounter() - start; };
    const auto done = [&] (int picks) {
        return picks >= kSelections && elapsed() >= kRunMilliseconds && traffic.eachTookSteps (kStepsEach);
    };
    int picks = 0;
    for (; ! done (picks) && elapsed() < kCeilingMilliseconds; ++picks)
    {
        const int group = random.nextInt (10);
        switch (random.nextInt (6))
        {
            case 0:
            case 1:
                grid.setContent (QelGrid::kGroupMode, group);
                grid.selectCell (random.nextInt (40));
                break;
            case 2:
                grid.setContent (QelGrid::kGroupMode, group);
                bankView.actions.actOnCode (BankComp::kGroupSelected);
                break;
            case 3:
                hub.setUseLoadedData (! hub.getUseLoadedData());
                break;
            case 4:
                sendCurrentPreset (hub);
                break;
            default:
                processor.getParameters()[0]->setValue ((float) random.nextInt (400) / 399.0f);   // at once
                break;
        }
        pumpPendingMessages();
        std::this_thread::sleep_for (std::chrono::microseconds (500));
    }
    traffic.stopAndJoin();

    ASSERT_TRUE (done (picks)) << "the run got stuck";
    ASSERT_TRUE (rig.settle());
    pumpPendingMessages();

    // Nothing queued: a pick lands as it is.
    grid.setContent (QelGrid::kGroupMode, 6);
    hub.setUseLoadedData (false);
    grid.selectCell (13);
    ASSERT_TRUE (rig.settle());
    EXPECT_EQ (hub.getCurrentLocation(), 6 * 40 + 13);
    EXPECT_EQ (hub.getEditBuffer(), hub.getGroupSlot (6, 13));
    EXPECT_TRUE (assertions.getAssertions().isEmpty()) << assertions.getAssertions().joinIntoString ("\n");
    processor.releaseResources();
}
