// The processor's threads all at once, for a few seconds: the host's audio
// thread, a second host thread, the MIDI input, the port's sending thread,
// the timer thread, a thread saving and restoring state, and the message
// thread with the editor opening and closing. Built once more under
// ThreadSanitizer, which must report nothing.

#include "support/AssertionLog.h"
#include "support/HostEventRecorder.h"
#include "support/MessagePump.h"
#include "support/RepeatingThreads.h"
#include "support/SynthRig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>

namespace
{
constexpr juce::uint32 kRunMilliseconds = 3000;
// However slow the machine (or the sanitizer), every group must have come
// over and the editor opened a few times; past this the run counts as stuck.
constexpr juce::uint32 kCeilingMilliseconds = 60000;
constexpr int kAllGroups = (1 << 10) - 1;

int hostIndexOfAProgramParameter (juce::Random& random)
{
    return 1 + random.nextInt (58);
}

int hostIndexOfAMidiParameter (juce::Random& random)
{
    return 59 + random.nextInt (258);
}

// Every gesture the host saw begin, it saw end.
std::map<int, int> unbalancedGestures (const HostEventRecorder& host)
{
    std::map<int, int> open;
    for (const auto& e : host.getEvents())
        if (e.kind == 'b' || e.kind == 'e')
            open[e.index] += e.kind == 'b' ? 1 : -1;
    for (auto it = open.begin(); it != open.end();)
        it = it->second == 0 ? open.erase (it) : std::next (it);
    return open;
}
} // namespace

TEST (ThreadStress, TheProcessorsThreadsTogetherLoseNothing)
{
    AssertionLog assertions;
    ProcessorRig rig;
    auto& synth = rig.synth;
    auto& processor = rig.processor;
    synth.fillWithRandomPrograms (2024);
    rig.hub.setProgramChangeOption (true);   // host program changes reach the synthesizer too
    HostEventRecorder host (processor);
    processor.prepareToPlay (48000.0, 256);

    std::atomic<int> groupsDumped { 0 };
    // A step every two milliseconds, far more often than a host or a
    // synthesizer acts, yet slow enough for an open editor to keep up.
    RepeatingThreads workers (1, std::chrono::milliseconds (2));

    // The host's audio thread: blocks, with automation delivered alongside.
    workers.add ([&, audio = juce::AudioBuffer<float> (2, 256), midi = juce::MidiBuffer()] (juce::Random& random) mutable {
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < audio.getNumSamples(); ++i)
                audio.setSample (ch, i, random.nextFloat() - 0.5f);
        midi.clear();
        midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
        processor.processBlock (audio, midi);
        processor.getParameters()[hostIndexOfAProgramParameter (random)]->setValue (random.nextFloat());
        processor.getParameters()[hostIndexOfAMidiParameter (random)]->setValue (random.nextFloat());
    });

    // A second host thread: parameter changes and program selections.
    workers.add ([&] (juce::Random& random) {
        processor.setCurrentProgram (random.nextInt (40));
        processor.getParameters()[0]->setValue ((float) random.nextInt (400) / 399.0f);   // PROGRAM
        processor.getParameters()[hostIndexOfAProgramParameter (random)]->setValue (random.nextFloat());
        const int h = hostIndexOfAProgramParameter (random);
        processor.getParameters()[h]->getText (processor.getParameters()[h]->getValue(), 64);
        processor.getProgramName (processor.getCurrentProgram());
    });

    // The synthesizer: NRPNs, program changes and whole groups, program by program.
    workers.add ([&, group = 0] (juce::Random& random) mutable {
        synth.sendNrpn (random.nextInt (100), random.nextInt (128));
        synth.sendControlChange (32, random.nextInt (10));
        synth.sendProgramChange (random.nextInt (40));
        for (int slot = 0; slot < 40; ++slot)
            synth.sendBytes (synth.programDump (group, slot));
        groupsDumped.fetch_or (1 << group);
        group = (group + 1) % 10;
    });

    // State blocks saved and restored, as a host and the preset bank do.
    workers.add ([&] (juce::Random&) {
        juce::MemoryBlock bank, current;
        processor.getStateInformation (bank);
        processor.setStateInformation (bank.getData(), (int) bank.getSize());
        processor.getCurrentProgramStateInformation (current);
        processor.setCurrentProgramStateInformation (current.getData(), (int) current.getSize());
    });

    // The message thread: timers, asynchronous updates and change messages,
    // the globals asked for now and then, and the editor opened, drawn and
    // closed again as a host does; while none is open the codes are taken as
    // an editor would take them.
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    int editorsOpened = 0;
    const auto closeEditor = [&] {
        if (editor != nullptr)
            processor.editorBeingDeleted (editor.get());   // as the host's wrapper does
        editor.reset();
    };
    const auto start = juce::Time::getMillisecondCounter();
    const auto elapsed = [start] { return juce::Time::getMillisecondCounter() - start; };
    const auto done = [&] {
        return elapsed() >= kRunMilliseconds && groupsDumped.load() == kAllGroups && editorsOpened >= 3;
    };
    for (int tick = 1; ! done() && elapsed() < kCeilingMilliseconds; ++tick)
    {
        pumpMessagesFor (20);
        rig.hub.requestGlobals();
        if (tick % 4 == 0)
        {
            if (editor != nullptr)
            {
                closeEditor();
            }
            else
            {
                editor.reset (processor.createEditorIfNeeded());
                ASSERT_NE (editor, nullptr);
                ++editorsOpened;
            }
        }
        if (editor != nullptr && tick % 4 == 2)
            editor->createComponentSnapshot (editor->getLocalBounds());
        if (editor == nullptr)
            rig.hub.getMessageCodeQueue().drain();
    }
    closeEditor();   // while everything else still runs
    workers.stopAndJoin();

    ASSERT_TRUE (done()) << "the run got stuck";
    ASSERT_TRUE (rig.settle());
    // Once everything has been delivered, the gestures end and the timer rests.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return ! processor.isTimerRunning(); }, 5000));
    pumpPendingMessages();

    // Only the synthesizer's dumps wrote the ten groups: they mirror its memory.
    for (int location = 0; location < 400; ++location)
        ASSERT_EQ (rig.hub.getGroupSlot (location / 40, location % 40), synth.getProgram (location)) << location;

    EXPECT_FALSE (host.getEvents().empty());
    EXPECT_TRUE (unbalancedGestures (host).empty());
    for (int h = 0; h < processor.getNumParameters(); ++h)
        ASSERT_FALSE (processor.isGestureOpen (h)) << h;
    EXPECT_TRUE (assertions.getAssertions().isEmpty()) << assertions.getAssertions().joinIntoString ("\n");

    processor.releaseResources();
}
