/*
 * Each test builds a ProcessorRig, which pairs the plug-in processor with a simulated synthesizer,
 * and adds a HostEventRecorder that logs what the processor reports to the host. A test feeds one
 * end (host parameters, or messages sent from the synthesizer) and checks the other after settle()
 * or a message-loop pump. The hub's edit buffer is checked too, since both directions pass through
 * it.
 */
#include "support/HostEventRecorder.h"
#include "support/MessagePump.h"
#include "support/SynthRig.h"

#include <gtest/gtest.h>

// The roads between host, plug-in and synthesizer, end to end through the
// processor and the simulated synthesizer.
namespace
{
// The same control has index 19 among the host parameters but 17 in the edit buffer and the NRPN
// numbering, so each test must pick the right one.
constexpr int kFilterCutoffHost = 19;
constexpr int kFilterCutoffId = 17;
// A ceiling for waits on the message loop, far above the gesture's 200 ms.
constexpr int kWaitCeilingMs = 5000;

struct RecordedRig : public ProcessorRig
{
    HostEventRecorder host { processor };
};
} // namespace

TEST (SynthRoads, HostAutomationOfFilterCutoffReachesTheSynthesizerAsNrpn17)
{
    RecordedRig rig;
    // Host values are normalised against the parameter's maximum of 120, so 64/120 comes back out
    // as the byte 64.
    rig.processor.setParameter (kFilterCutoffHost, 64.0f / 120.0f);
    ASSERT_TRUE (rig.settle());

    EXPECT_EQ (rig.synth.received(), fullNrpn (1, 17, 64));
    EXPECT_EQ (rig.synth.getEditBuffer()[kFilterCutoffId], 64);
    EXPECT_EQ (rig.processor.getHub().getEditBufferByte (kFilterCutoffId), 64);
}

TEST (SynthRoads, AnNrpnFromTheSynthesizerReachesTheHostInsideAGestureAndGoesBack)
{
    // The first pass drains the queued synthesizer values directly; the second lets the message
    // loop deliver them. Both must give the same host events.
    for (const bool throughChangeMessage : { false, true })
    {
        RecordedRig rig;
        rig.synth.sendNrpn (kFilterCutoffId, 90);

        if (throughChangeMessage)
        {
            ASSERT_TRUE (pumpMessagesUntil ([&] { return rig.processor.isGestureOpen (kFilterCutoffHost); }, kWaitCeilingMs));
        }
        else
        {
            rig.processor.flushSynthValues();
        }

        // A gesture begins on host parameter 19 and its value follows; the gesture stays open
        // after that.
        EXPECT_EQ (rig.host.summary(), "b19 v19");
        EXPECT_FLOAT_EQ (rig.host.getEvents().back().value, 90.0f / 120.0f);
        EXPECT_TRUE (rig.processor.isGestureOpen (kFilterCutoffHost));
        EXPECT_EQ (rig.processor.getHub().getEditBufferByte (kFilterCutoffId), 90);

        // ... and is sent back to the synthesizer.
        ASSERT_TRUE (rig.settle());
        EXPECT_EQ (rig.synth.received(), fullNrpn (1, 17, 90));

        // The gesture ends 200 ms after the last change.
        ASSERT_TRUE (pumpMessagesUntil ([&] { return ! rig.processor.isGestureOpen (kFilterCutoffHost); }, kWaitCeilingMs));
        EXPECT_EQ (rig.host.summary(), "b19 v19 e19");
    }
}

TEST (SynthRoads, NrpnValuesAboveAParametersMaximumAreClamped)
{
    RecordedRig rig;
    // 16383 is the largest 14-bit NRPN value. It is clamped to the cutoff's maximum of 120, and
    // the switch's 5 is clamped to 1.
    rig.synth.sendNrpn (kFilterCutoffId, 16383);
    rig.synth.sendNrpn (3, 5);   // a switch
    rig.processor.flushSynthValues();

    EXPECT_EQ (rig.processor.getHub().getEditBufferByte (kFilterCutoffId), 120);
    EXPECT_EQ (rig.processor.getHub().getEditBufferByte (3), 1);
}

TEST (SynthRoads, BankSelectThenProgramChangeMovesTheHostsProgramParameter)
{
    RecordedRig rig;
    auto& hub = rig.processor.getHub();
    hub.setProgramChangeOption (true);

    // Bank select (CC 32) picks bank 3 and program 7 follows, which gives location 3 * 40 + 7 =
    // 127. On the host's program parameter, which spans 0 to 399, that is 127/399.
    rig.synth.sendControlChange (32, 3);
    rig.synth.sendProgramChange (7);
    rig.processor.flushSynthValues();

    EXPECT_EQ (hub.getCurrentLocation(), 127);
    EXPECT_EQ (hub.getEditBuffer(), hub.getGroupSlot (3, 7));
    EXPECT_FLOAT_EQ (rig.processor.getParameter (0), 127.0f / 399.0f);
    EXPECT_EQ (rig.host.summary(), "b0 v0 e0");
    ASSERT_TRUE (rig.settle());
    // Nothing goes back, because the synthesizer already sits at that program.
    EXPECT_TRUE (rig.synth.received().empty());
}

TEST (SynthRoads, HostProgramAutomationSwitchesTheSynthesizer)
{
    RecordedRig rig;
    rig.synth.fillWithRandomPrograms (4);
    rig.processor.getHub().setProgramChangeOption (true);

    // 127/399 maps to location 127 and is sent as bank 3, program 7 on channel 1.
    rig.processor.setParameter (0, 127.0f / 399.0f);
    ASSERT_TRUE (rig.settle());

    EXPECT_EQ (rig.synth.received(), (std::vector<Bytes> { { 0xB0, 32, 3 }, { 0xC0, 7 } }));
    EXPECT_EQ (rig.synth.getEditBuffer(), rig.synth.getProgram (127));
}

TEST (SynthRoads, MidiHostParametersGoOutAtOnce)
{
    RecordedRig rig;
    // Host indices 59 onward are CCs and 187 onward are poly aftertouch. A full 1.0 becomes 127
    // and 0.5 becomes 64; pitch bend 0.5 is the centre, LSB 0 and MSB 64.
    rig.processor.setParameter (59 + 7, 1.0f);      // CC# 7
    rig.processor.setParameter (187 + 60, 0.5f);    // AT# 60
    rig.processor.setParameter (315, 0.5f);         // pitch bend
    rig.processor.setParameter (316, 1.0f);         // channel pressure
    rig.processor.setParameter (315, 0.5f);         // unchanged: nothing
    ASSERT_TRUE (rig.settle());

    EXPECT_EQ (rig.synth.received(), (std::vector<Bytes> { { 0xB0, 7, 127 }, { 0xA0, 60, 64 }, { 0xE0, 0, 64 }, { 0xD0, 127 } }));
}
