// Host automation on the audio thread while the other threads work: the
// audio thread never waits for them, and what the synthesizer, the edit
// buffer and the editor's codes end up with is what each thread asked for,
// in each thread's order. Built once more under ThreadSanitizer.

#include "plugin/StateBlocks.h"
#include "support/ExpectedCodes.h"
#include "support/FactorySlots.h"
#include "support/MessagePump.h"
#include "support/SynthRig.h"
#include "ui/panel/EditSurface.h"
#include "ui/panel/QelCont.h"

#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace
{
constexpr int kCeilingMs = 10000;

// A listener that, once armed, holds the posting thread inside the hub's
// listener call, and with it the hub's lock, until released.
class BlockingListener : public stateListener
{
public:
    void arm() { armed = true; }

    void stateChanged() override
    {
        std::unique_lock<std::mutex> lock (mutex);
        if (! armed)
            return;
        armed = false;
        entered = true;
        changed.notify_all();
        changed.wait (lock, [this] { return released; });
    }

    void waitUntilEntered()
    {
        std::unique_lock<std::mutex> lock (mutex);
        changed.wait (lock, [this] { return entered; });
    }

    void release()
    {
        const std::lock_guard<std::mutex> lock (mutex);
        released = true;
        changed.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    bool armed = false, entered = false, released = false;
};

// What the synthesizer received, sorted by kind: the values of every NRPN by
// number as its controllers complete them, and the other messages as they came.
struct Received
{
    std::map<int, std::vector<int>> nrpnValues;
    std::vector<Bytes> others;
};

Received sortReceived (const std::vector<Bytes>& messages)
{
    Received r;
    int numberHigh = 0, numberLow = 0, valueHigh = 0;
    for (const auto& m : messages)
    {
        const bool controller = m.size() == 3 && (m[0] & 0xF0) == 0xB0;
        switch (controller ? m[1] : -1)
        {
            case 99: numberHigh = m[2]; break;
            case 98: numberLow = m[2]; break;
            case 6:  valueHigh = m[2]; break;
            case 38: r.nrpnValues[numberHigh * 128 + numberLow].push_back (valueHigh * 128 + m[2]); break;
            default: r.others.push_back (m); break;
        }
    }
    return r;
}

std::vector<int> parameterCodeValues (const std::vector<MessageCode::Word>& codes, int id)
{
    std::vector<int> values;
    for (const auto code : codes)
        if (code >= ExpectedCode::parameterChanged (id, 0) && code < ExpectedCode::parameterChanged (id + 1, 0))
            values.push_back ((int) (code - ExpectedCode::parameterChanged (id, 0)));
    return values;
}

std::vector<int> countFrom (int first, int last)
{
    std::vector<int> values;
    for (int v = first; v <= last; ++v)
        values.push_back (v);
    return values;
}

// A processor on channel 5 with program change on, its audio running: where
// a block is restored while host changes wait.
struct RunningOnChannel5 : ProcessorRig
{
    RunningOnChannel5()
    {
        hub.setMidiChannel (5);
        hub.setProgramChangeOption (true);
        startAudio (processor);
    }
};
} // namespace

TEST (HostAutomation, TheAudioThreadGoesOnWhileOtherThreadsHoldTheHubsLocks)
{
    ProcessorRig rig;
    rig.hub.setProgramChangeOption (true);
    rig.processor.prepareToPlay (48000.0, 256);
    const auto cutoffBefore = rig.hub.getEditBufferByte (17);

    // Host automation of every kind, in the order the host delivers it.
    struct Case { const char* what; int host; float x; float readBack; std::vector<Bytes> sent; };
    const Case cases[] = {
        { "PROGRAM, group 1 slot 1", 0, 41.0f / 399.0f, 41.0f / 399.0f, { { 0xB0, 32, 1 }, { 0xC0, 1 } } },
        { "FILTER CUTOFF 60", 19, 0.5f, 0.5f, fullNrpn (1, 17, 60) },
        { "CC# 74 at 127", 133, 1.0f, 1.0f, { { 0xB0, 74, 127 } } },
        { "AT# 60 at 64", 247, 0.5f, 64.0f / 127.0f, { { 0xA0, 60, 64 } } },
        { "PITCHBEND centre", 315, 0.5f, 8192.0f / 16383.0f, { { 0xE0, 0x00, 0x40 } } },
        { "CHANNELPRESS 127", 316, 1.0f, 1.0f, { { 0xD0, 127 } } },
    };

    // Another thread inside a listener call holds the hub's listener lock;
    // this (the message) thread holds the program lock and the port's lock.
    BlockingListener blocker;
    rig.hub.addStateListener (&blocker);
    blocker.arm();
    std::thread poster ([&] { rig.hub.postMessageCode (ExpectedCode::synthOnline); });
    blocker.waitUntilEntered();

    bool returned = false;
    std::future<std::vector<float>> audio;   // outlives the locks: its end waits for the thread
    {
        const juce::ScopedLock portLock (rig.hub.getPorts().getLock());
        const MidiCntrState::ProgramLock::ScopedLockType programLock (rig.hub.getProgramLock());

        audio = std::async (std::launch::async, [&] {
            std::vector<float> values;
            juce::AudioBuffer<float> buffer (2, 256);
            juce::MidiBuffer midi;
            for (const auto& c : cases)
            {
                rig.processor.processBlock (buffer, midi);
                rig.processor.getParameters()[c.host]->setValue (c.x);
                values.push_back (rig.processor.getParameters()[c.host]->getValue());
            }
            return values;
        });
        returned = audio.wait_for (std::chrono::milliseconds (kCeilingMs)) == std::future_status::ready;

        // Nothing could be applied yet: the worker waits for the locks.
        EXPECT_EQ (rig.hub.getEditBufferByte (17), cutoffBefore);
        EXPECT_TRUE (rig.synth.received().empty());
    }
    blocker.release();
    poster.join();
    const auto readBack = audio.get();
    ASSERT_TRUE (returned) << "the audio thread waited for a lock";

    // The host read back each value it set while none was applied.
    for (size_t i = 0; i < std::size (cases); ++i)
        EXPECT_FLOAT_EQ (readBack[i], cases[i].readBack) << cases[i].what;

    ASSERT_TRUE (rig.settle());
    std::vector<Bytes> expected;
    for (const auto& c : cases)
        expected.insert (expected.end(), c.sent.begin(), c.sent.end());
    EXPECT_EQ (rig.synth.received(), expected);

    auto program = rig.hub.getGroupSlot (1, 1);
    program[17] = 60;
    EXPECT_EQ (rig.hub.getEditBuffer(), program);
    EXPECT_EQ (rig.hub.getCurrentLocation(), 41);
    EXPECT_EQ (rig.hub.getMessageCodeQueue().drain(),
               (std::vector<MessageCode::Word> { ExpectedCode::synthOnline, ExpectedCode::editBufferLoaded,
                                                 ExpectedCode::parameterChanged (17, 60) }));
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ (rig.processor.getParameters()[c.host]->getValue(), c.readBack) << c.what;

    rig.hub.removeStateListener (&blocker);
    rig.processor.releaseResources();
}

TEST (HostAutomation, HostPanelAndSynthesizerTogetherGiveEachTheirValuesInOrder)
{
    ProcessorRig rig;
    auto& processor = rig.processor;
    processor.prepareToPlay (48000.0, 256);

    // The panel drags FILTER CUTOFF (id 17) on the message thread while the
    // synthesizer turns LFO FREQUENCY (id 21) and the host automates the lanes below.
    constexpr int kSteps = 100;
    constexpr int kKnob = 17, kFromSynth = 21;
    struct Lane { const char* what; int host; float scale; };
    const Lane lanes[] = {
        { "FILTER RESONANCE (id 18)", 20, 120.0f },
        { "CC# 74", 133, 127.0f },
        { "PITCHBEND", 315, 16383.0f },
    };
    for (const int id : { 17, 18, 21 })
        rig.hub.setEditBufferByte (id, 0);

    processor.getPictures().loadKnobImages();
    processor.getPictures().loadGridImage();
    EditSurface surface (processor, 1.0f);
    auto& knob = *surface.getControl (kKnob);

    std::thread audio ([&] {
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        for (int v = 1; v <= kSteps; ++v)
        {
            processor.processBlock (buffer, midi);
            for (const auto& lane : lanes)
                processor.getParameters()[lane.host]->setValue ((float) v / lane.scale);
            std::this_thread::sleep_for (std::chrono::microseconds (300));
        }
    });
    std::thread synthesizer ([&] {
        for (int v = 1; v <= kSteps; ++v)
        {
            rig.synth.sendNrpn (kFromSynth, v);
            std::this_thread::sleep_for (std::chrono::microseconds (250));
        }
    });
    for (int v = 1; v <= kSteps; ++v)
    {
        knob.setValue (v);
        pumpPendingMessages();
        std::this_thread::sleep_for (std::chrono::microseconds (200));
    }
    audio.join();
    synthesizer.join();

    // The synthesizer's values reach the host on the message thread and come back.
    ASSERT_TRUE (pumpMessagesUntil ([&] {
        return rig.hub.getHostValueQueue().isEmpty() && processor.waitUntilHostChangesApplied (0)
               && rig.hub.getEditBufferByte (kFromSynth) == kSteps;
    }, kCeilingMs));
    ASSERT_TRUE (rig.settle());

    const auto received = sortReceived (rig.synth.received());
    const auto codes = rig.hub.getMessageCodeQueue().drain();
    EXPECT_EQ (received.nrpnValues.at (kKnob), countFrom (1, kSteps)) << "the panel's drag";
    EXPECT_EQ (received.nrpnValues.at (kFromSynth), countFrom (1, kSteps)) << "the synthesizer's values, sent back";
    EXPECT_EQ (parameterCodeValues (codes, kFromSynth), countFrom (1, kSteps));
    EXPECT_TRUE (parameterCodeValues (codes, kKnob).empty()) << "a panel edit is not shown back";

    std::vector<Bytes> ccAndBend;   // each block's controller, then its bend (v below 128: LSB v, MSB 0)
    for (int v = 1; v <= kSteps; ++v)
    {
        ccAndBend.push_back ({ 0xB0, 74, (juce::uint8) v });
        ccAndBend.push_back ({ 0xE0, (juce::uint8) v, 0x00 });
    }
    EXPECT_EQ (received.others, ccAndBend);
    EXPECT_EQ (received.nrpnValues.at (18), countFrom (1, kSteps)) << lanes[0].what;
    EXPECT_EQ (parameterCodeValues (codes, 18), countFrom (1, kSteps)) << lanes[0].what;

    for (const int id : { 17, 18, 21 })
    {
        EXPECT_EQ (rig.hub.getEditBufferByte (id), kSteps) << id;
        EXPECT_EQ (rig.synth.getEditBuffer()[(size_t) id], kSteps) << id;
    }
    processor.releaseResources();
}

TEST (HostAutomation, ARestoreWinsOverHostChangesQueuedBeforeIt)
{
    // A validator's sequence: audio prepared and running, every parameter
    // set from a second thread, a saved block restored on the message
    // thread. Holding the worker back until the restore has returned leaves
    // every change queued when it comes. The host's state brings back every
    // parameter; an old project's state is the bank block alone, a host
    // preset the current program's block: they bring back the program
    // parameters (host indexes 1-58) only. A queued change of what a block
    // brings back is passed over; every other one reaches the synthesizer
    // (channel 5) and reads as set before the block lands.
    enum class Block { state, bankAlone, currentProgram };
    struct Case { const char* what; Block block; };
    const Case cases[] = { { "the host's state", Block::state },
                           { "an old project's bank block alone", Block::bankAlone },
                           { "a host preset: the current program's block", Block::currentProgram } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        RunningOnChannel5 rig;
        auto& processor = rig.processor;

        // Live values away from their defaults: a location, controller 74, a
        // poly pressure, pitch bend, channel pressure.
        for (const auto& [h, x] : { std::pair { 0, 41.0f / 399.0f }, { 133, 20.0f / 127.0f }, { 247, 64.0f / 127.0f },
                                    { 315, 4096.0f / 16383.0f }, { 316, 90.0f / 127.0f } })
            processor.getParameters()[h]->setValue (x);
        ASSERT_TRUE (rig.settle());
        rig.synth.takeReceived();

        const auto saved = rig.parameterValues();
        juce::MemoryBlock block;
        if (c.block == Block::currentProgram)
            processor.getCurrentProgramStateInformation (block);   // first: it stores the edit buffer in the host's program
        const auto fullState = rig.savedState();
        if (c.block == Block::state)
            block = fullState;
        else if (c.block == Block::bankAlone)
            block = juce::MemoryBlock (fullState.getData(), (size_t) StateBlocks::kBankSize);

        const auto bringsBack = [&c] (int h) {
            return c.block == Block::state || (h >= 1 && h < SynthValueId::kNumMappedHostParameters);
        };
        std::vector<float> queued, expected;

        {
            const juce::ScopedLock holdingTheWorker (processor.getHostChangeLock());
            std::thread host ([&processor] {
                juce::Random random (11);
                juce::AudioBuffer<float> audio (2, 256);
                juce::MidiBuffer hostMidi;
                for (auto* parameter : processor.getParameters())
                    parameter->setValue (random.nextFloat());
                processor.processBlock (audio, hostMidi);
            });
            host.join();
            queued = rig.parameterValues();
            ASSERT_NE (queued, saved) << "the host reads its queued values";
            for (int h = 0; h < SynthValueId::kNumHostParameters; ++h)
                expected.push_back (bringsBack (h) ? saved[(size_t) h] : queued[(size_t) h]);

            if (c.block == Block::currentProgram)
                processor.setCurrentProgramStateInformation (block.getData(), (int) block.getSize());
            else
                processor.setStateInformation (block.getData(), (int) block.getSize());
            EXPECT_EQ (rig.parameterValues(), expected) << "at once";
            EXPECT_TRUE (processor.waitUntilHostChangesApplied (0)) << "nothing is left to land after the block";
        }

        // What gets through, in the host's order: the location (a program
        // selected), then the MIDI values that changed.
        std::vector<Bytes> sent;
        const auto valueOf = [] (float x, int scale) { return (int) std::lround (x * (float) scale); };
        if (! bringsBack (0) && valueOf (queued[0], 399) != valueOf (saved[0], 399))
        {
            const int location = valueOf (queued[0], 399);
            sent.push_back ({ 0xB4, 32, (juce::uint8) (location / 40) });
            sent.push_back ({ 0xC4, (juce::uint8) (location % 40) });
        }
        for (int h = SynthValueId::kNumMappedHostParameters; h < SynthValueId::kNumHostParameters; ++h)
        {
            const int scale = h == 315 ? 16383 : 127;
            const int v = valueOf (queued[(size_t) h], scale);
            if (bringsBack (h) || v == valueOf (saved[(size_t) h], scale))
                continue;
            const auto byte = [] (int b) { return (juce::uint8) b; };
            if (h < 187)
                sent.push_back ({ 0xB4, byte (h - 59), byte (v) });
            else if (h < 315)
                sent.push_back ({ 0xA4, byte (h - 187), byte (v) });
            else if (h == 315)
                sent.push_back ({ 0xE4, byte (v & 0x7F), byte (v >> 7) });
            else
                sent.push_back ({ 0xD4, byte (v) });
        }
        ASSERT_EQ (sent.empty(), c.block == Block::state);

        ASSERT_TRUE (rig.settle());
        EXPECT_EQ (rig.parameterValues(), expected) << "once the worker has run";
        EXPECT_EQ (rig.synth.received(), sent);
        const auto bankOf = [] (const juce::MemoryBlock& state) { return firstBytes (bytesOf (state), (size_t) StateBlocks::kBankSize); };
        if (c.block == Block::state)
            EXPECT_EQ (bytesOf (rig.savedState()), bytesOf (fullState));
        else
            EXPECT_EQ (bankOf (rig.savedState()), bankOf (fullState)) << "the programs as saved";
        processor.releaseResources();
    }
}

TEST (HostAutomation, AStatePassesOverTheQueuedHostChangesOfWhatItBringsBackOnly)
{
    // The live values saved with the state: the location 0, CC# 64 and
    // pitch bend up. Queued after, the worker held: a program selected
    // (program change on), CC# 64 and pitch bend back, FILTER CUTOFF. What a
    // block does not bring back reaches the synthesizer (channel 5) at once,
    // before it lands, in the host's order; data refused changes nothing,
    // and the worker then applies every change.
    enum class Passes { everything, programParameters, nothing, refused };
    struct Case { const char* what; int size; bool programBlock; Passes passes; };
    const Case cases[] = {
        { "the host's state", -1, false, Passes::everything },
        { "an old project's bank block alone", StateBlocks::kBankSize, false, Passes::programParameters },
        { "the forty programs alone: the edit buffer stays", StateBlocks::kBankProgramsEnd, false, Passes::nothing },
        { "a bank block one byte short of the forty programs", StateBlocks::kBankProgramsEnd - 1, false, Passes::refused },
        { "a program block one byte short", StateBlocks::kProgramBlockSize - 1, true, Passes::refused },
    };
    constexpr int kProgram = 0, kSustain = 123, kBend = 315, kCutoff = 19;
    constexpr int kCutoffQueued = 7;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        RunningOnChannel5 rig;
        auto& processor = rig.processor;

        processor.getParameters()[kSustain]->setValue (1.0f);
        processor.getParameters()[kBend]->setValue (1.0f);
        ASSERT_TRUE (rig.settle());
        rig.synth.takeReceived();
        const auto savedEditBuffer = rig.hub.getEditBuffer();
        ASSERT_NE (savedEditBuffer[17], kCutoffQueued);
        const auto saved = rig.parameterValues();
        const auto state = rig.savedState();
        juce::MemoryBlock block;
        if (c.programBlock)
            processor.getCurrentProgramStateInformation (block);
        else
            block = c.size < 0 ? state : juce::MemoryBlock (state.getData(), (size_t) c.size);
        const int size = c.size < 0 ? (int) block.getSize() : c.size;

        const std::vector<std::pair<int, float>> queued = { { kProgram, 41.0f / 399.0f }, { kSustain, 0.0f },
                                                            { kBend, 0.5f }, { kCutoff, (float) kCutoffQueued / 120.0f } };
        const bool refused = c.passes == Passes::refused;
        const auto passedOver = [&c] (int h) {
            return c.passes == Passes::everything || (c.passes == Passes::programParameters && h == kCutoff);
        };

        std::vector<Bytes> sent;
        for (const auto& [h, x] : queued)
        {
            if (passedOver (h))
                continue;
            const std::vector<Bytes> of = h == kProgram   ? std::vector<Bytes> { { 0xB4, 32, 1 }, { 0xC4, 1 } }
                                        : h == kSustain ? std::vector<Bytes> { { 0xB4, 64, 0 } }
                                        : h == kBend    ? std::vector<Bytes> { { 0xE4, 0x00, 0x40 } }
                                                        : fullNrpn (5, 17, kCutoffQueued);
            sent.insert (sent.end(), of.begin(), of.end());
        }
        auto selected = rig.hub.getGroupSlot (1, 1);
        ASSERT_NE (selected[17], kCutoffQueued);
        selected[17] = (juce::uint8) kCutoffQueued;
        const auto editBuffer = passedOver (kCutoff) ? savedEditBuffer : selected;

        const auto expectLanded = [&] (const char* when) {
            EXPECT_EQ (rig.synth.received(), sent) << when;
            for (const auto& [h, x] : queued)
                EXPECT_FLOAT_EQ (processor.getParameters()[h]->getValue(),
                                 passedOver (h) ? saved[(size_t) h] : processor.snapToParameter (h, x))
                    << when << ", host index " << h;
            EXPECT_EQ (rig.hub.getEditBuffer(), editBuffer) << when;
        };

        {
            const juce::ScopedLock holdingTheWorker (processor.getHostChangeLock());
            setFromAnotherThread (processor, queued);

            if (c.programBlock)
                processor.setCurrentProgramStateInformation (block.getData(), size);
            else
                processor.setStateInformation (block.getData(), size);

            EXPECT_NE (processor.waitUntilHostChangesApplied (0), refused) << "what is left for the worker";
            ASSERT_TRUE (SynthRig::settle (rig.hub));
            if (refused)
                EXPECT_EQ (rig.synth.received(), std::vector<Bytes>());
            else
                expectLanded ("at once");
        }

        ASSERT_TRUE (rig.settle());
        expectLanded ("once the worker has run");
        processor.releaseResources();
    }
}

TEST (HostAutomation, ABlockTakenHoldsTheHostChangesQueuedBeforeIt)
{
    // What the host reads is what it saves: FILTER CUTOFF set from the
    // audio thread, still queued (the worker held) when a block is taken.
    // The host's state holds the edit buffer as the current program until
    // the host chose one; a host preset always holds it.
    enum class Block { state, currentProgram };
    struct Case { const char* what; Block block; size_t cutoffAt; };
    const Case cases[] = {
        { "the host's state", Block::state, (size_t) StateBlocks::kBankCurrentOffset + 17 },
        { "a host preset: the current program's block", Block::currentProgram, (size_t) StateBlocks::kProgramHeaderSize + 17 },
    };
    constexpr int kCutoffHost = 19, kCutoffQueued = 7;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ProcessorRig rig;
        auto& processor = rig.processor;
        rig.hub.setMidiChannel (5);
        processor.prepareToPlay (48000.0, 256);
        ASSERT_NE (rig.hub.getEditBufferByte (17), kCutoffQueued);

        juce::MemoryBlock block;
        {
            const juce::ScopedLock holdingTheWorker (processor.getHostChangeLock());
            setFromAnotherThread (processor, { { kCutoffHost, (float) kCutoffQueued / 120.0f } });
            ASSERT_FALSE (processor.waitUntilHostChangesApplied (0));

            if (c.block == Block::state)
                processor.getStateInformation (block);
            else
                processor.getCurrentProgramStateInformation (block);
        }

        ASSERT_GT (block.getSize(), c.cutoffAt);
        EXPECT_EQ (static_cast<const juce::uint8*> (block.getData())[c.cutoffAt], kCutoffQueued);
        ASSERT_TRUE (rig.settle());
        EXPECT_EQ (rig.synth.received(), fullNrpn (5, 17, kCutoffQueued)) << "sent once";
        processor.releaseResources();
    }
}

TEST (HostAutomation, HostChangesQueuedBeforeTheSynthesizersOwnProgramApplyAfterIt)
{
    // The synthesizer (channel 5) loads a program of its own: the user
    // selects one on its panel (bank select, then program change), or it
    // sends one as a program or edit-buffer dump. It holds that program
    // already, so the host changes queued before it (the worker held) are
    // none of them passed over: each reaches the edit buffer and the
    // synthesizer after it. The MIDI input thread never waits for the
    // worker meanwhile.
    enum class Road { programChange, programDump, editBufferDump };
    struct Case { const char* what; Road road; };
    const Case cases[] = { { "bank select and program change", Road::programChange },
                           { "a program dump from its panel", Road::programDump },
                           { "an edit-buffer dump", Road::editBufferDump } };
    constexpr int kGroup = 2, kSlot = 9, kCutoffHost = 19, kSustainHost = 123, kCutoffQueued = 7;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ProcessorRig rig;
        auto& processor = rig.processor;
        rig.hub.setMidiChannel (5);
        rig.synth.setGlobal (2, 5);
        rig.hub.setProgramChangeOption (true);
        rig.synth.setProgram (kGroup * 40 + kSlot, factorySlot (4, 3));
        processor.prepareToPlay (48000.0, 256);

        ProgramRecord loaded;
        switch (c.road)
        {
            case Road::programChange:  loaded = rig.hub.getGroupSlot (kGroup, kSlot); break;
            case Road::programDump:    loaded = factorySlot (4, 3); break;
            case Road::editBufferDump: loaded = rig.synth.getEditBuffer(); break;
        }
        ASSERT_NE (loaded, rig.hub.getEditBuffer());
        ASSERT_NE (loaded[17], kCutoffQueued);

        bool returned = false;
        std::future<void> synthesizer;
        {
            const juce::ScopedLock holdingTheWorker (processor.getHostChangeLock());
            setFromAnotherThread (processor, { { kCutoffHost, (float) kCutoffQueued / 120.0f }, { kSustainHost, 1.0f } });

            synthesizer = std::async (std::launch::async, [&rig, &c] {
                if (c.road == Road::programChange)
                {
                    rig.synth.sendControlChange (32, kGroup);
                    rig.synth.sendProgramChange (kSlot);
                }
                else if (c.road == Road::programDump)
                {
                    rig.synth.sendProgramDump (kGroup, kSlot);
                }
                else
                {
                    rig.synth.sendEditBufferDump();
                }
            });
            returned = synthesizer.wait_for (std::chrono::milliseconds (kCeilingMs)) == std::future_status::ready;
            if (returned)
            {
                EXPECT_EQ (rig.hub.getEditBufferByte (17), loaded[17]) << "the synthesizer's program is loaded";
                EXPECT_FALSE (processor.waitUntilHostChangesApplied (0)) << "the host's changes wait for the worker";
                EXPECT_TRUE (rig.synth.received().empty());
            }
        }
        synthesizer.get();
        ASSERT_TRUE (returned) << "the MIDI input thread waited for the worker";

        ASSERT_TRUE (rig.settle());
        auto expected = loaded;
        expected[17] = (juce::uint8) kCutoffQueued;
        EXPECT_EQ (rig.hub.getEditBuffer(), expected) << "the queued change applies after the program";
        EXPECT_EQ (rig.synth.received(), join<Bytes> ({ fullNrpn (5, 17, kCutoffQueued), { { 0xB4, 64, 127 } } }));
        EXPECT_EQ (rig.synth.getEditBuffer()[17], kCutoffQueued);
        EXPECT_FLOAT_EQ (processor.getParameters()[kCutoffHost]->getValue(), (float) kCutoffQueued / 120.0f);
        if (c.road != Road::editBufferDump)
        {
            EXPECT_EQ (rig.hub.getCurrentLocation(), kGroup * 40 + kSlot);
        }
        processor.releaseResources();
    }
}

TEST (HostAutomation, TheHostsProgramOnTheMessageThreadLandsAfterWhatItQueuedBefore)
{
    // The host sets FILTER CUTOFF and CC# 64 from its audio thread (queued,
    // the worker held), then PROGRAM on the message thread, where it applies
    // at once. In the host's order the two come first: with program change
    // on, the program selected is the group's program as stored, and the
    // synthesizer (channel 5) hears the controller before the selection;
    // with it off, the location alone moves.
    struct Case { const char* what; bool programChange; };
    const Case cases[] = { { "program change on", true }, { "program change off", false } };
    constexpr int kCutoffHost = 19, kSustainHost = 123, kCutoffQueued = 7;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ProcessorRig rig;
        auto& processor = rig.processor;
        rig.hub.setMidiChannel (5);
        rig.hub.setProgramChangeOption (c.programChange);
        processor.prepareToPlay (48000.0, 256);
        const auto selected = rig.hub.getGroupSlot (1, 1);
        ASSERT_NE (selected[17], kCutoffQueued);
        ASSERT_NE (rig.hub.getEditBufferByte (17), kCutoffQueued);
        ASSERT_TRUE (juce::MessageManager::existsAndIsCurrentThread());

        {
            const juce::ScopedLock holdingTheWorker (processor.getHostChangeLock());
            setFromAnotherThread (processor, { { kCutoffHost, (float) kCutoffQueued / 120.0f }, { kSustainHost, 1.0f } });
            ASSERT_FALSE (processor.waitUntilHostChangesApplied (0));

            processor.getParameters()[0]->setValue (41.0f / 399.0f);
        }
        ASSERT_TRUE (rig.settle());

        auto sent = join<Bytes> ({ fullNrpn (5, 17, kCutoffQueued), { { 0xB4, 64, 127 } } });
        if (c.programChange)
        {
            sent.push_back ({ 0xB4, 32, 1 });
            sent.push_back ({ 0xC4, 1 });
            EXPECT_EQ (rig.hub.getEditBuffer(), selected) << "the program the host chose, as stored";
        }
        else
        {
            EXPECT_EQ (rig.hub.getEditBufferByte (17), kCutoffQueued);
        }
        EXPECT_EQ (rig.synth.received(), sent);
        EXPECT_EQ (rig.hub.getCurrentLocation(), 41);
        processor.releaseResources();
    }
}
