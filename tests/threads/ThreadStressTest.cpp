// The processor's threads all at once, for a few seconds: the host's audio
// thread, a second host thread, the MIDI input, the port's sending thread,
// the timer thread, a thread saving and restoring state, and the message
// thread. Built once more under ThreadSanitizer, which must report nothing.

#include "support/AssertionLog.h"
#include "support/HostEventRecorder.h"
#include "support/MessagePump.h"
#include "support/SynthRig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <thread>

namespace
{
constexpr juce::uint32 kRunMilliseconds = 3000;
// However slow the machine (or the sanitizer), every group must have come
// over once; past this the run counts as stuck.
constexpr juce::uint32 kCeilingMilliseconds = 60000;
constexpr int kAllGroups = (1 << 10) - 1;

// Threads that repeat a step until told to stop.
class Workers
{
public:
    ~Workers() { stopAndJoin(); }

    void add (std::function<void (juce::Random&)> step)
    {
        const auto seed = (juce::int64) threads.size() + 1;
        threads.emplace_back ([this, step, seed] {
            juce::Random random (seed);
            while (! stopping.load())
            {
                step (random);
                std::this_thread::sleep_for (std::chrono::microseconds (200));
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

private:
    std::atomic<bool> stopping { false };
    std::vector<std::thread> threads;
};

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
    Workers workers;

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

    // The message thread: timers, asynchronous updates and change messages;
    // the globals asked for now and then, and the codes taken as an editor would.
    const auto start = juce::Time::getMillisecondCounter();
    const auto elapsed = [start] { return juce::Time::getMillisecondCounter() - start; };
    while ((elapsed() < kRunMilliseconds || groupsDumped.load() != kAllGroups) && elapsed() < kCeilingMilliseconds)
    {
        pumpMessagesFor (20);
        rig.hub.requestGlobals();
        rig.hub.getMessageCodeQueue().drain();
    }
    workers.stopAndJoin();

    ASSERT_EQ (groupsDumped.load(), kAllGroups) << "the run got stuck";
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
