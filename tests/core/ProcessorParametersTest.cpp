/*
 * Tests what a host sees of the processor: its identity, the names and texts of its 317
 * parameters, how host values in 0..1 become program bytes, and the begin, value and end gesture
 * events sent when the synth side changes a value. A panel value keeps its gesture open until a
 * 200 ms timer ends it. Program and MIDI values open and end their gesture at once. Queued values
 * reach the host through the message loop.
 */
#include "plugin/KorvexAudioProcessor.h"
#include "support/ExpectedCodes.h"
#include "support/HostEventRecorder.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kProgram = 0;
constexpr int kOscASaw = 5;         // id 3, a switch
constexpr int kFilterCutoff = 19;   // id 17
constexpr int kPitchBend = 315;
// A ceiling for waits on the message loop, far above the gesture's 200 ms.
constexpr int kWaitCeilingMs = 5000;

// Reads the host-side value, from 0 to 1, straight from the parameter object.
float hostValue (KorvexAudioProcessor& p, int h)
{
    return p.getParameters()[h]->getValue();
}

void setFromHost (KorvexAudioProcessor& p, int h, float x)
{
    p.getParameters()[h]->setValue (x);
}
} // namespace

TEST (ProcessorIdentity, WhatAHostSees)
{
    KorvexAudioProcessor p;
    EXPECT_EQ (p.getName(), "Prophet 5 Korvex");
    EXPECT_EQ (p.getParameters().size(), 317);
    EXPECT_EQ (p.getNumPrograms(), 40);
    EXPECT_TRUE (p.acceptsMidi());
    EXPECT_TRUE (p.producesMidi());
    EXPECT_FALSE (p.isMidiEffect());
    EXPECT_EQ (p.getTailLengthSeconds(), 0.0);
    EXPECT_EQ (p.getBusCount (true), 1);
    EXPECT_EQ (p.getBusCount (false), 1);
    EXPECT_EQ (p.getChannelCountOfBus (true, 0), 2);
    EXPECT_EQ (p.getChannelCountOfBus (false, 0), 2);
}

TEST (ProcessorParameters, Names)
{
    KorvexAudioProcessor p;
    struct Case { int index; const char* name; };
    const Case cases[] = { { 0, "PROGRAM" }, { 1, "VOLUME" }, { 20, "FILTER RESONANCE " }, { 40, "AFTCH  FILTER" },
                           { 59, "CC# 0" }, { 186, "CC# 127" }, { 187, "AT# 0" }, { 314, "AT# 127" },
                           { 315, "PITCHBEND" }, { 316, "CHANNELPRESS" } };
    for (const auto& c : cases)
        EXPECT_EQ (p.getParameters()[c.index]->getName (128), c.name) << c.index;
}

TEST (ProcessorParameters, HostValuesRoundToNearestWithTiesToEven)
{
    struct Case { int host; float x; int expected; };
    // The host value is scaled by the byte's maximum and rounded half to even. For example, 0.5 on
    // a switch gives 0, and 0.5 on the cutoff gives 60 of 120. On the filter keyboard byte, 0.25 ×
    // 2 = 0.5 rounds to 0 and 0.75 × 2 = 1.5 rounds to 2.
    const Case cases[] = {
        { kOscASaw, 0.5f, 0 }, { kOscASaw, 0.51f, 1 }, { kOscASaw, 0.75f, 1 },
        { kFilterCutoff, 0.5f, 60 }, { kFilterCutoff, 1.0f, 120 }, { kFilterCutoff, 0.0f, 0 },
        { 21, 0.25f, 0 }, { 21, 0.75f, 2 },                                  // filter keyboard, maximum 2
        // values from outside are clamped before they reach a program byte
        { kFilterCutoff, 1.5f, 120 }, { kFilterCutoff, -0.2f, 0 }, { kFilterCutoff, std::nanf (""), 0 },
    };

    for (const auto& c : cases)
    {
        KorvexAudioProcessor p;
        const int id = p.getHub().getParameterTable().getIdOfHostIndex (c.host);
        // The byte is first set to something other than the expected value, so a byte the setter
        // never touched cannot pass by accident.
        p.getHub().setEditBufferByte (id, c.expected == 0 ? 1 : 0);
        setFromHost (p, c.host, c.x);
        EXPECT_EQ (p.getHub().getEditBufferByte (id), c.expected) << "host " << c.host << " x " << c.x;
        EXPECT_GE (hostValue (p, c.host), 0.0f);
        EXPECT_LE (hostValue (p, c.host), 1.0f);
    }
}

TEST (ProcessorParameters, PitchBendHalfIsTheCentre)
{
    KorvexAudioProcessor p;
    setFromHost (p, kPitchBend, 0.5f);
    EXPECT_EQ (p.getParameterText (kPitchBend), "8192");
    // Pitch bend spans 0 to 16383, so 0.5 gives 8191.5, which rounds to the even 8192. The host
    // then reads back 8192 / 16383, which is not exactly 0.5.
    EXPECT_FLOAT_EQ (hostValue (p, kPitchBend), 8192.0f / 16383.0f);
}

TEST (ProcessorParameters, ProgramParameterRecordsTheLocationOnly)
{
    KorvexAudioProcessor p;
    const auto editBuffer = p.getHub().getEditBuffer();
    p.getHub().getMessageCodeQueue().drain();

    // The program parameter spans 400 locations, 0 to 399. A value of 1.0 gives 399, which is
    // group 9, slot 39 at 40 slots per group. The edit buffer is left as it was.
    setFromHost (p, kProgram, 1.0f);
    EXPECT_EQ (p.getHub().getCurrentGroup(), 9);
    EXPECT_EQ (p.getHub().getCurrentSlot(), 39);
    EXPECT_EQ (p.getParameterText (kProgram), "F:5  5  8");
    EXPECT_EQ (p.getHub().getEditBuffer(), editBuffer);
    // the editor hears only that the location moved
    EXPECT_EQ (p.getHub().getMessageCodeQueue().drain(), (std::vector<MessageCode::Word> { ExpectedCode::locationChanged }));
}

TEST (ProcessorParameters, ProgramParameterWithTheOptionLoadsTheSlot)
{
    KorvexAudioProcessor p;
    p.getHub().setProgramChangeOption (true);
    // 127 / 399 gives location 127, that is group 3 (127 / 40) and slot 7 (127 % 40). With the
    // program change option set, that slot is loaded into the edit buffer.
    setFromHost (p, kProgram, 127.0f / 399.0f);
    EXPECT_EQ (p.getHub().getCurrentLocation(), 127);
    EXPECT_EQ (p.getHub().getEditBuffer(), p.getHub().getGroupSlot (3, 7));
}

TEST (ProcessorParameters, AHostChangePostsTheParameterCode)
{
    KorvexAudioProcessor p;
    p.getHub().getMessageCodeQueue().drain();
    setFromHost (p, kFilterCutoff, 0.5f);
    // Setting the same value a second time posts nothing, so the queue holds only one
    // parameterChanged code, for id 17 with byte 60.
    setFromHost (p, kFilterCutoff, 0.5f);   // the same value again: nothing
    EXPECT_EQ (p.getHub().getMessageCodeQueue().drain(),
               (std::vector<MessageCode::Word> { ExpectedCode::parameterChanged (17, 60) }));
}

TEST (ProcessorParameters, Texts)
{
    KorvexAudioProcessor p;
    struct Case { int host; float x; const char* text; };
    const Case cases[] = {
        { 2, 48.0f / 120.0f, "C2" }, { 4, 0.0f, "-60" }, { kOscASaw, 1.0f, "ON" }, { 21, 1.0f, "FULL" },
        { 55, 3.0f / 6.0f, "4 Voices" }, { kProgram, 0.0f, "U: 1  1  1" }, { 100, 1.0f, "127" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (p.getParameters()[c.host]->getText (c.x, 64), c.text) << c.host;

    EXPECT_EQ (p.getParameterText (kFilterCutoff), "127");   // the edit buffer's "Basic Program"

    // A host typing a value text gets the value that shows it.
    EXPECT_FLOAT_EQ (p.getParameters()[2]->getValueForText ("C2"), 48.0f / 120.0f);
    EXPECT_FLOAT_EQ (p.getParameters()[kProgram]->getValueForText ("F:5  5  8"), 1.0f);
    // Text that matches no value gives back the parameter's current value.
    EXPECT_FLOAT_EQ (p.getParameters()[kOscASaw]->getValueForText ("gibberish"), p.getParameters()[kOscASaw]->getValue());
}

TEST (ProcessorGestures, PanelDragGivesOneGestureEndingAfterTheLastValue)
{
    KorvexAudioProcessor p;
    HostEventRecorder recorder (p);

    for (int value : { 60, 61, 62 })
    {
        p.getHub().setEditBufferByte (17, value);   // the panel writes the edit buffer first
        p.onSynthValue (17, value);
    }

    // Every value is reported, but only the first one opens a gesture. The summary lists b, v and
    // e events with their host index, here 19 for id 17.
    EXPECT_EQ (recorder.summary(), "b19 v19 v19 v19");
    EXPECT_TRUE (p.isTimerRunning());
    EXPECT_EQ (p.getTimerInterval(), 200);

    // The gesture ends only when the timer fires on the message loop, so the test pumps messages
    // until it closes, with a ceiling instead of a fixed sleep.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return ! p.isGestureOpen (kFilterCutoff); }, kWaitCeilingMs));
    EXPECT_EQ (recorder.summary(), "b19 v19 v19 v19 e19");
    // Event 3 is the last value, 62 out of the maximum 120.
    EXPECT_FLOAT_EQ (recorder.getEvents()[3].value, 62.0f / 120.0f);
    // With no gesture open the timer rests until the next value.
    EXPECT_FALSE (p.isTimerRunning());
    // A new value starts the resting timer again.
    p.onSynthValue (17, 63);
    EXPECT_TRUE (p.isTimerRunning());
}

TEST (ProcessorGestures, ProgramAndMidiValuesOpenAndEndAtOnce)
{
    KorvexAudioProcessor p;
    HostEventRecorder recorder (p);
    p.onSynthValue (100, 127);
    // Byte 100 reports at host 0. Id 159 + 7 reports at host 66, seven past the first controller's
    // 59. Each opens and ends its gesture at once.
    p.onSynthValue (159 + 7, 100);
    p.onSynthValue (120, 5);   // no host parameter
    EXPECT_EQ (recorder.summary(), "b0 v0 e0 b66 v66 e66");
    EXPECT_EQ (p.getHub().getCurrentLocation(), 127);
}

TEST (ProcessorGestures, ValuesFromOutsideAreClampedIntoTheRange)
{
    KorvexAudioProcessor p;
    HostEventRecorder recorder (p);
    p.onSynthValue (17, 16383);
    p.onSynthValue (3, 200);
    // MIDI ids sit 100 above their host indices (controller 7 is id 166 at host 66), so this is
    // the pitch bend id. Its 99999 is clamped to 16383.
    p.onSynthValue (kPitchBend + 100, 99999);
    p.onSynthValue (60, 5);   // "NOTE 6": no host parameter, nothing reported
    p.onSynthValue (63, 5);   // maximum 0: nothing

    for (const auto& e : recorder.getEvents())
    {
        if (e.kind == 'v')
        {
            EXPECT_LE (e.value, 1.0f) << e.index;
        }
    }
    // Out-of-range values are clamped to the byte's maximum: 16383 becomes 120, and 200 becomes
    // the switch's 1. Byte 60 keeps the basic program's 127.
    EXPECT_EQ (p.getHub().getEditBufferByte (17), 120);
    EXPECT_EQ (p.getHub().getEditBufferByte (3), 1);
    EXPECT_EQ (p.getHub().getEditBufferByte (60), 127);
    EXPECT_EQ (p.getParameterText (kPitchBend), "16383");
}

TEST (ProcessorGestures, QueuedSynthValuesReachTheHostInsideAGesture)
{
    KorvexAudioProcessor p;
    HostEventRecorder recorder (p);
    p.getHub().queueHostValue (17, 64);
    p.getHub().queueHostValue (5000, 1);   // beyond the id range: dropped

    // Queued values are delivered on the message loop, so the gesture opens only after pumping. It
    // then closes on the same timer as a panel drag.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return p.isGestureOpen (kFilterCutoff); }, kWaitCeilingMs));
    EXPECT_EQ (recorder.summary(), "b19 v19");
    EXPECT_EQ (p.getHub().getEditBufferByte (17), 64);

    ASSERT_TRUE (pumpMessagesUntil ([&] { return ! p.isGestureOpen (kFilterCutoff); }, kWaitCeilingMs));
    EXPECT_EQ (recorder.summary(), "b19 v19 e19");
}

TEST (ProcessorGestures, DestructionEndsOpenGestures)
{
    auto p = std::make_unique<KorvexAudioProcessor>();
    struct EndCounter : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { ++ends; }
        int ends = 0;
    } counter;
    p->addListener (&counter);
    // Two parameters each open their own gesture. Destroying the processor must end both, which
    // gives two end callbacks.
    p->onSynthValue (17, 10);
    p->onSynthValue (18, 10);
    p.reset();
    EXPECT_EQ (counter.ends, 2);
}
