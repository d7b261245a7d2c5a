/*
 * Feeds raw MIDI from a simulated synthesizer into the hub, through a SynthRig or a ProcessorRig
 * that adds a processor with host parameters, and checks the event words posted, the host values
 * queued and the program that each bank select and program change loads. Each case builds a fresh
 * rig, so nothing from an earlier message carries over. rig.codes() is called with its result
 * dropped to clear the codes that setup posted before the step under test.
 */
#include "support/ExpectedCodes.h"
#include "support/SynthRig.h"

#include <gtest/gtest.h>

TEST (IncomingMidi, ReceivedEventWords)
{
    struct Case { Bytes message; std::vector<MessageCode::Word> words; };
    // Each word is the status byte shifted left by 20 plus a 14-bit data field. Note on and
    // control change put the first data byte times 128 plus the second (60 * 128 + 100 = 0x1E64; 1
    // * 128 + 5 = 0x85). Pitch bend puts the second times 128 plus the first (64 * 128 = 0x2000).
    // Note off, including note on with velocity 0 turned to status 0x8F, carries only the note
    // number. Controller 7 gives no word; the volume case below turns it into a host value.
    const Case cases[] = {
        { { 0x9F, 60, 100 }, { 0x09F01E64 } },   // note on, channel 16
        { { 0x9F, 60, 0 },   { 0x08F0003C } },   // velocity 0: note off
        { { 0x80, 60, 64 },  { 0x0800003C } },
        { { 0xE0, 0, 64 },   { 0x0E002000 } },   // pitch bend centre
        { { 0xE5, 127, 127 }, { 0x0E503FFF } },
        { { 0xB3, 1, 5 },    { 0x0B300085 } },   // modulation wheel
        { { 0xB0, 7, 5 },    {} },
        { { 0xA0, 60, 16 },  {} },               // pressure is not reported
        { { 0xD0, 16 },      {} },
        { { 0x90, 60 },      {} },               // too short
        { { 0x90, 0x90, 64 }, {} },              // a status byte as data
        { { 0xF8 },          {} },
    };

    for (const auto& c : cases)
    {
        SynthRig rig;
        rig.synth.sendBytes (c.message);
        EXPECT_EQ (midiEvents (rig.codes()), c.words) << juce::String::toHexString (c.message.data(), (int) c.message.size());
    }
}

TEST (IncomingMidi, NrpnAndVolumeBecomeHostValues)
{
    using Pairs = std::vector<HostValueQueue::Pair>;
    struct Case { const char* what; std::vector<Bytes> messages; Pairs values; };
    // A complete NRPN queues its number and value for the host, while numbers 120 and 1027 queue
    // nothing. A CC 38 with no NRPN before it is dropped, but one that follows a complete NRPN
    // resends the last number with its new value, so 17 gets 64 and then 65. Values can exceed
    // 127, as 130 does, and volume on controller 7 queues under id 89.
    const Case cases[] = {
        { "complete NRPN",          fullNrpn (1, 17, 64), { { 17, 64 } } },
        { "lone LSB after start",   { { 0xB0, 38, 0 } }, {} },
        { "number 120",             fullNrpn (1, 120, 5), {} },
        { "global number",          fullNrpn (1, 1027, 5), {} },
        { "LSB repeats the number", join ({ fullNrpn (1, 17, 64), std::vector<Bytes> { { 0xB0, 38, 65 } } }), { { 17, 64 }, { 17, 65 } } },
        { "high value part",        fullNrpn (6, 99, 130), { { 99, 130 } } },
        { "volume",                 { { 0xB0, 7, 100 } }, { { 89, 100 } } },
    };

    for (const auto& c : cases)
    {
        SynthRig rig;
        for (const auto& m : c.messages)
            rig.synth.sendBytes (m);
        EXPECT_EQ (rig.hub.getHostValueQueue().drain(), c.values) << c.what;
        EXPECT_EQ (rig.hub.getEditBuffer(), basicProgram()) << c.what;   // only through the host
    }
}

TEST (IncomingMidi, BankSelectThenProgramChangeSelectsThatLocation)
{
    // Bank times 40 plus program gives the location: bank 3 program 7 is 127, bank 9 program 39 is
    // 399, and bank 0 program 45 is 45, that is group 1 slot 5. The host gets id 100 with the
    // location only when the option is on.
    struct Case { bool option; int bank; int program; int location; bool hostValue; };
    const Case cases[] = {
        { true, 3, 7, 127, true },
        { false, 3, 7, 127, false },
        { false, 0, 45, 45, false },   // program numbers reach into the next group
        { true, 9, 39, 399, true },
    };

    for (const auto& c : cases)
    {
        SynthRig rig;
        rig.hub.setProgramChangeOption (c.option);
        rig.synth.sendControlChange (32, c.bank);
        rig.synth.sendProgramChange (c.program);
        ASSERT_TRUE (rig.settle());

        EXPECT_EQ (rig.hub.getCurrentLocation(), c.location);
        EXPECT_EQ (rig.hub.getEditBuffer(), rig.hub.getGroupSlot (c.location / 40, c.location % 40));
        EXPECT_EQ (rig.codes(), (std::vector<MessageCode::Word> { ExpectedCode::editBufferLoaded }));
        const std::vector<HostValueQueue::Pair> program { { 100, c.location } };
        EXPECT_EQ (rig.hub.getHostValueQueue().drain(), c.hostValue ? program : std::vector<HostValueQueue::Pair>());
        EXPECT_TRUE (rig.synth.received().empty());   // nothing goes back
    }
}

TEST (IncomingMidi, AProgramChangeToTheCurrentLocationDoesNothing)
{
    SynthRig rig;
    // Location 85 is group 2 slot 5; with no bank select sent, program change 5 names that same
    // location, so nothing reloads and the edit at byte 17 survives.
    rig.hub.selectProgram (2 * 40 + 5, false, false);
    rig.codes();
    rig.hub.setEditBufferByte (17, 3);

    rig.synth.sendProgramChange (5);

    EXPECT_TRUE (rig.codes().empty());
    EXPECT_EQ (rig.hub.getEditBufferByte (17), 3);
}

TEST (IncomingMidi, ABankSelectKeepingTheProgramNumberLoadsTheNewGroup)
{
    // Group 0 slot 7 loaded; the synthesizer switches to group 3 slot 7.
    SynthRig rig;
    rig.hub.setProgramChangeOption (true);
    rig.hub.selectProgram (7, false, false);
    rig.codes();
    rig.hub.getHostValueQueue().drain();

    rig.synth.sendControlChange (32, 3);
    EXPECT_EQ (rig.hub.getCurrentLocation(), 7) << "a bank select alone moves nothing";
    EXPECT_TRUE (rig.codes().empty());

    // The program change acts on the bank received before it: location 3 * 40 + 7 = 127 is loaded
    // and, with the option on, sent to the host as id 100.
    rig.synth.sendProgramChange (7);
    EXPECT_EQ (rig.hub.getCurrentLocation(), 127);
    EXPECT_EQ (rig.hub.getEditBuffer(), rig.hub.getGroupSlot (3, 7));
    EXPECT_EQ (rig.codes(), (std::vector<MessageCode::Word> { ExpectedCode::editBufferLoaded }));
    EXPECT_EQ (rig.hub.getHostValueQueue().drain(), (std::vector<HostValueQueue::Pair> { { 100, 127 } }));

    // The synthesizer repeating it changes nothing.
    rig.synth.sendControlChange (32, 3);
    rig.synth.sendProgramChange (7);
    EXPECT_TRUE (rig.codes().empty());
}

TEST (IncomingMidi, ALocationTheHostOnlyRecordedIsLoadedWhenTheSynthesizerSelectsIt)
{
    // With the program-change option off, the host's PROGRAM only records
    // group 3 slot 7; the edit buffer still holds group 0 slot 7.
    ProcessorRig rig;
    rig.hub.selectProgram (7, false, false);
    rig.hub.getMessageCodeQueue().drain();
    // The parameter spans locations 0 to 399, so 127 / 399 selects location 127; with the option
    // off, this only records the location and posts locationChanged.
    rig.processor.getParameters()[0]->setValue (127.0f / 399.0f);
    EXPECT_EQ (rig.hub.getCurrentLocation(), 127);
    EXPECT_EQ (rig.hub.getEditBuffer(), rig.hub.getGroupSlot (0, 7));
    EXPECT_EQ (rig.hub.getMessageCodeQueue().drain(), (std::vector<MessageCode::Word> { ExpectedCode::locationChanged }));

    // The edit buffer still holds group 0 slot 7, so the synthesizer naming location 127 loads it,
    // unlike a program change to a location already loaded.
    rig.synth.sendControlChange (32, 3);
    rig.synth.sendProgramChange (7);
    EXPECT_EQ (rig.hub.getEditBuffer(), rig.hub.getGroupSlot (3, 7));
    EXPECT_EQ (rig.hub.getMessageCodeQueue().drain(), (std::vector<MessageCode::Word> { ExpectedCode::editBufferLoaded }));
}

TEST (IncomingMidi, AProgramChangeLoadsAgainOnceTheEditBufferHoldsSomethingElse)
{
    SynthRig rig;
    rig.hub.selectProgram (2 * 40 + 5, false, false);
    rig.hub.reloadEditBuffer();   // the host's program replaced it
    rig.codes();

    // After the reload the edit buffer no longer holds location 85, so naming it again loads group
    // 2 slot 5 anew.
    rig.synth.sendProgramChange (5);
    EXPECT_EQ (rig.hub.getEditBuffer(), rig.hub.getGroupSlot (2, 5));
    EXPECT_EQ (rig.codes(), (std::vector<MessageCode::Word> { ExpectedCode::editBufferLoaded }));
}

TEST (IncomingMidi, AProgramChangeToTheProgramJustDumpedChangesNothing)
{
    // A single dump loads its location; the synthesizer then names it again.
    SynthRig rig;
    rig.synth.fillWithRandomPrograms (5);
    rig.synth.sendBytes (rig.synth.programDump (6, 13));
    rig.codes();
    rig.hub.setEditBufferByte (17, 3);   // an edit since

    // Program change 13 names the location the dump just loaded, so the later edit at byte 17 is
    // kept.
    rig.synth.sendProgramChange (13);
    EXPECT_TRUE (rig.codes().empty());
    EXPECT_EQ (rig.hub.getEditBufferByte (17), 3);
}

TEST (IncomingMidi, ADumpInTwoPartsIsHandledWhenTheSecondArrives)
{
    SynthRig rig;
    rig.synth.fillWithRandomPrograms (21);
    // The dump for group 1 slot 2 carries synth program 1 * 40 + 2 = 42. Its first 100 bytes alone
    // post nothing; the rest completes it, and it is stored and then loaded.
    const auto dump = rig.synth.programDump (1, 2);

    rig.synth.sendBytes (firstBytes (dump, 100));
    EXPECT_TRUE (rig.codes().empty());
    rig.synth.sendBytes (slice (dump, 100, dump.size()));

    EXPECT_EQ (rig.hub.getGroupSlot (1, 2), rig.synth.getProgram (42));
    EXPECT_EQ (rig.codes(), (std::vector<MessageCode::Word> { ExpectedCode::programStored, ExpectedCode::editBufferLoaded }));
}

TEST (IncomingMidi, AnUnfinishedDumpIsDroppedByThePartialReport)
{
    SynthRig rig;
    rig.synth.fillWithRandomPrograms (21);
    const auto dump = rig.synth.programDump (1, 2);
    const auto slotBefore = rig.hub.getGroupSlot (1, 2);

    rig.synth.sendBytes (firstBytes (dump, 100));
    // An empty partial report drops the buffered first part, so the remaining bytes form no dump:
    // the slot keeps its bytes and no code is posted.
    rig.hub.handlePartialSysexMessage (nullptr, nullptr, 0, 0.0);
    rig.synth.sendBytes (slice (dump, 100, dump.size()));

    EXPECT_EQ (rig.hub.getGroupSlot (1, 2), slotBefore);
    EXPECT_TRUE (rig.codes().empty());
}
