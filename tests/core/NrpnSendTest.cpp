/*
 * Checks how MidiCntrState sends NRPNs and when it shortens them. Program parameters pass a cache
 * of what the synthesizer last received. A repeat sends nothing and a new value sends only the
 * changed controller bytes. Any event that may have moved the synthesizer's NRPN state makes the
 * next one complete. Global NRPNs always go out complete and are looked up by row through
 * globalNrpn.
 */
#include "support/SynthRig.h"
#include "synth/GlobalParameterTable.h"
#include "synth/SysexMessages.h"

#include <gtest/gtest.h>

#include <functional>

TEST (NrpnSend, TheCacheLeavesOutWhatTheSynthesizerHolds)
{
    struct Step { int id; int value; std::vector<Bytes> expected; };
    // A value splits into a high part on CC 6 and a low part on CC 38, seven bits each: 200 is 1 *
    // 128 + 72, so CC 6 carries 1 and CC 38 carries 72, and 201 then changes only the low part.
    const Step steps[] = {
        { 89, 100, fullNrpn (1, 89, 100) },
        { 89, 101, { { 0xB0, 38, 101 } } },                      // CC 38 alone
        { 89, 101, {} },                                         // nothing
        { 17, 5, fullNrpn (1, 17, 5) },                          // another number: complete
        { 17, 200, { { 0xB0, 6, 1 }, { 0xB0, 38, 72 } } },       // a new high part: CC 6 and 38
        { 17, 201, { { 0xB0, 38, 73 } } },
    };

    SynthRig rig;
    for (const auto& step : steps)
    {
        rig.hub.sendParameterNrpn (step.id, step.value);
        ASSERT_TRUE (rig.settle());
        EXPECT_EQ (rig.synth.takeReceived(), step.expected) << step.id << " = " << step.value;
        // The edit buffer keeps each value capped at 255, which none of these steps exceed.
        EXPECT_EQ (rig.synth.getEditBuffer()[(size_t) step.id], juce::jmin (step.value, 255));
    }
}

// Whatever may have moved the synthesizer's NRPN state makes the next
// program-parameter NRPN complete again; anything else keeps the short form.
TEST (NrpnSend, TheCacheForgetsWhatMayHaveMovedTheSynthesizer)
{
    using Event = std::function<void (SynthRig&)>;
    struct Case { const char* what; Event event; bool complete; int channel; };

    const auto sendRecord = [] (SynthRig& r) {
        const auto dump = packEditBufferDump (basicProgram());
        r.hub.getPorts().sendSysex (dump.data(), dump.size());
    };

    // complete says whether the second NRPN goes out whole, and channel where it goes, 2 only
    // after setMidiChannel (2). Controllers 6, 38, 96, 98 and 101 count as moving the NRPN state
    // even from another sender; volume and notes do not.
    const Case cases[] = {
        { "nothing between",          [] (SynthRig&) {},                                                 false, 1 },
        { "volume controller",        [] (SynthRig& r) { r.hub.getPorts().sendControlChange (1, 7, 9); },  false, 1 },
        { "note",                     [] (SynthRig& r) { r.hub.sendNoteOn (1, 60, 100); },                false, 1 },
        { "channel changed",          [] (SynthRig& r) { r.hub.setMidiChannel (2); },                    true, 2 },
        { "output closed and opened", [] (SynthRig& r) { r.hub.chooseOutputPort (0); r.hub.chooseOutputPort (1); }, true, 1 },
        { "output chosen again",      [] (SynthRig& r) { r.hub.chooseOutputPort (1); },                  true, 1 },
        { "CC 6 by another sender",   [] (SynthRig& r) { r.hub.getPorts().sendControlChange (1, 6, 0); },  true, 1 },
        { "CC 38 by another sender",  [] (SynthRig& r) { r.hub.getPorts().sendControlChange (1, 38, 0); }, true, 1 },
        { "CC 96",                    [] (SynthRig& r) { r.hub.getPorts().sendControlChange (1, 96, 0); }, true, 1 },
        { "CC 98",                    [] (SynthRig& r) { r.hub.getPorts().sendControlChange (1, 98, 3); }, true, 1 },
        { "CC 101",                   [] (SynthRig& r) { r.hub.getPorts().sendControlChange (1, 101, 0); }, true, 1 },
        { "program change sent",      [] (SynthRig& r) { r.hub.selectProgram (45, true, false); },        true, 1 },
        { "program change received",  [] (SynthRig& r) { r.synth.sendProgramChange (3); },                true, 1 },
        { "program selected here",    [] (SynthRig& r) { r.hub.selectProgram (12, false, false); },       true, 1 },
        { "edit buffer loaded",       sendRecord,                                                         true, 1 },
        { "dump request",             [] (SynthRig& r) { r.hub.sendDumpRequest (6, 0, 0); },              true, 1 },
        { "global NRPN",              [] (SynthRig& r) { r.hub.sendGlobalNrpn (1027, 5); },               true, 1 },
    };

    for (const auto& c : cases)
    {
        SynthRig rig;
        // The first NRPN fills the cache, then the event follows, and takeReceived discards both,
        // so only the second NRPN is compared.
        rig.hub.sendParameterNrpn (17, 64);
        c.event (rig);
        ASSERT_TRUE (rig.settle());
        rig.synth.takeReceived();

        rig.hub.sendParameterNrpn (17, 65);
        ASSERT_TRUE (rig.settle());
        // 65 differs from 64 only in the low part, so the short form is CC 38 alone.
        const auto expected = c.complete ? fullNrpn (c.channel, 17, 65) : std::vector<Bytes> { { 0xB0, 38, 65 } };
        EXPECT_EQ (rig.synth.received(), expected) << c.what;
    }
}

TEST (NrpnSend, GlobalNrpnIsAlwaysComplete)
{
    SynthRig rig;
    rig.hub.sendParameterNrpn (17, 5);
    rig.hub.sendGlobalNrpn (1027, 5);
    rig.hub.sendGlobalNrpn (1027, 5);
    rig.hub.sendParameterNrpn (17, 5);
    ASSERT_TRUE (rig.settle());

    const auto global = fullNrpn (1, 1027, 5);
    // The global NRPNs in between also make the last parameter NRPN complete again, though its
    // number and value match the cache.
    EXPECT_EQ (rig.synth.received(), join ({ fullNrpn (1, 17, 5), global, global, fullNrpn (1, 17, 5) }));
}

TEST (NrpnSend, GlobalRowsTravelUnderTheirNumbers)
{
    struct Case { int row; int nrpn; int value; };
    // Rows map to NRPN numbers with no fixed offset between them.
    const Case cases[] = {
        { 0, 1025, 12 }, { 1, 1024, 50 }, { 9, 1033, 3 }, { 10, 1035, 1 }, { 11, 1039, 2 },
        { 12, 1037, 1 }, { 16, 1043, 1 }, { 17, 1044, 16 },
        { 2, 1026, 5 },   // last: the synthesizer listens on channel 5 from here on
    };

    SynthRig rig;
    for (const auto& c : cases)
    {
        ASSERT_EQ (globalNrpn (c.row), c.nrpn) << c.row;
        rig.hub.sendGlobalNrpn (globalNrpn (c.row), c.value);
        ASSERT_TRUE (rig.settle());
        EXPECT_EQ (rig.synth.getGlobal (c.row), c.value) << c.row;
    }
    // Rows outside the table, past it or negative, give -1.
    EXPECT_EQ (globalNrpn (18), -1);
    EXPECT_EQ (globalNrpn (-1), -1);
}
