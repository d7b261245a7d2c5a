// The user picks programs on the editor's message thread (bank view cells
// and group buttons, program search, SEND, the host's own PROGRAM) while the
// host automates from its audio thread and restores state and selects its
// programs from another thread, and the synthesizer (channel 5) selects
// programs and sends dumps. Every pick takes its turn with the queued host
// changes; no thread may wait for another for good. Built once more under
// ThreadSanitizer, which must report nothing.

#include "library/QelGrid.h"
#include "support/AssertionLog.h"
#include "support/EditorBankView.h"
#include "support/MessagePump.h"
#include "support/RepeatingThreads.h"
#include "support/SynthRig.h"
#include "ui/frame/ProgramClipboard.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
constexpr int kSelections = 400;
constexpr juce::uint32 kRunMilliseconds = 2000;
constexpr int kStepsEach = 50;   // every other thread keeps working through the picks
// However slow the machine (or the sanitizer): past this the run counts as stuck.
constexpr juce::uint32 kCeilingMilliseconds = 60000;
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
    EditorBankView bankView (processor);
    auto& grid = bankView.view.getGrid();

    RepeatingThreads traffic (7, std::chrono::microseconds (500));   // a step every half millisecond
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
