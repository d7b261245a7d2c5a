#include "support/ExpectedCodes.h"
#include "support/SynthRig.h"
#include "synth/SysexMessages.h"

#include <gtest/gtest.h>

namespace
{
Bytes programRequest (int bank, int prog)
{
    return { 0xF0, 0x01, 0x32, 0x05, (juce::uint8) bank, (juce::uint8) prog, 0xF7 };
}
} // namespace

// Every receive mode, against a synthesizer that answers at once: the groups
// of the mode become its memory byte for byte, with one progress code per
// program and the end codes after the last one; nothing else changes.
TEST (SysexConversation, GroupReceivesMirrorTheSynthesizer)
{
    struct Case { int mode; int group; int firstGroup; int lastGroup; };
    const Case cases[] = {
        { 9, 0, 0, 9 },   // all groups
        { 7, 0, 0, 4 },   // user groups
        { 8, 0, 5, 9 },   // factory groups
        { 0, 2, 2, 2 },   // one group
        { 0, 9, 9, 9 },
    };

    for (const auto& c : cases)
    {
        SynthRig rig;
        rig.synth.fillWithRandomPrograms (77);
        const auto before = allSlots (rig.hub);
        const auto editBuffer = rig.hub.getEditBuffer();

        rig.hub.startGroupReceive (c.mode, c.group);
        ASSERT_TRUE (rig.settle());

        std::vector<MessageCode::Word> expectedCodes;
        std::vector<Bytes> expectedRequests;
        for (int g = c.firstGroup; g <= c.lastGroup; ++g)
            for (int s = 0; s < kSlotsPerGroup; ++s)
            {
                expectedRequests.push_back (programRequest (g, s));
                expectedCodes.push_back (ExpectedCode::bulkProgramReceived (g, s));
            }
        expectedCodes.push_back (ExpectedCode::programStored);
        expectedCodes.push_back (ExpectedCode::bulkReceiveDone);

        EXPECT_EQ (rig.codes(), expectedCodes) << "mode " << c.mode;
        EXPECT_EQ (rig.synth.received(), expectedRequests) << "mode " << c.mode;

        const auto after = allSlots (rig.hub);
        for (int g = 0; g < kNumGroups; ++g)
            for (int s = 0; s < kSlotsPerGroup; ++s)
            {
                const auto i = (size_t) (g * kSlotsPerGroup + s);
                const bool received = g >= c.firstGroup && g <= c.lastGroup;
                EXPECT_EQ (after[i], received ? rig.synth.getProgram ((int) i) : before[i])
                    << "mode " << c.mode << " group " << g << " slot " << s;
            }

        EXPECT_EQ (rig.hub.getEditBuffer(), editBuffer);
        EXPECT_EQ (rig.hub.getCurrentLocation(), 0);
    }
}

// Pumped answers: each dump brings exactly the next request; after CANCEL a
// late dump is a single program dump.
TEST (SysexConversation, AReceiveGoesOneRequestAtATimeAndEndsOnCancel)
{
    SynthRig rig;
    rig.synth.fillWithRandomPrograms (5);
    rig.synth.setAnswer (SimulatedSynth::Answer::whenPumped);

    rig.hub.startGroupReceive (7, 0);
    ASSERT_TRUE (rig.settle());
    EXPECT_EQ (rig.synth.numPendingAnswers(), 1);

    // Up to the end of group 3: the next request is group 4, slot 0.
    for (int i = 0; i < 4 * kSlotsPerGroup; ++i)
    {
        ASSERT_EQ (rig.synth.pumpAnswers (1), 1) << i;
        ASSERT_TRUE (rig.settle());
    }
    EXPECT_EQ (rig.synth.received().back(), programRequest (4, 0));
    EXPECT_EQ (rig.hub.getGroupTransfer().group.load(), 4);
    EXPECT_EQ (rig.codes().back(), ExpectedCode::bulkProgramReceived (3, 39));

    rig.hub.endGroupTransfer();
    rig.synth.pumpAnswers();
    ASSERT_TRUE (rig.settle());

    EXPECT_EQ (rig.codes(), (std::vector<MessageCode::Word> { ExpectedCode::programStored, ExpectedCode::editBufferLoaded }));
    EXPECT_EQ (rig.hub.getCurrentGroup(), 4);
    EXPECT_EQ (rig.hub.getCurrentSlot(), 0);
    EXPECT_EQ (rig.hub.getEditBuffer(), rig.synth.getProgram (160));
    EXPECT_EQ (rig.synth.received().back(), programRequest (4, 0));   // nothing further
}

TEST (SysexConversation, EditBufferRequest)
{
    SynthRig rig;
    rig.synth.fillWithRandomPrograms (9);
    rig.hub.sendDumpRequest (6, 0, 0);
    ASSERT_TRUE (rig.settle());

    EXPECT_EQ (rig.synth.received(), (std::vector<Bytes> { { 0xF0, 0x01, 0x32, 0x06, 0xF7 } }));
    EXPECT_EQ (rig.hub.getEditBuffer(), rig.synth.getEditBuffer());
    EXPECT_EQ (rig.codes(), (std::vector<MessageCode::Word> { ExpectedCode::editBufferLoaded }));
}

TEST (SysexConversation, TheGlobalDumpSetsTheChannelAndBringsTheSynthesizerOnLine)
{
    struct Case { int global2; int channel; bool changed; };
    const Case cases[] = { { 0, 1, false }, { 1, 1, false }, { 5, 5, true }, { 16, 16, true }, { 17, 1, false }, { 20, 1, false } };

    for (const auto& c : cases)
    {
        SynthRig rig;
        for (int row = 0; row < SimulatedSynth::kDefaultGlobalBytes; ++row)
            rig.synth.setGlobal (row, row + 1);
        rig.synth.setGlobal (2, c.global2);

        rig.hub.requestGlobals();
        ASSERT_TRUE (rig.settle());

        EXPECT_EQ (rig.synth.received(), (std::vector<Bytes> { { 0xF0, 0x01, 0x32, 0x0E, 0xF7 } }));
        EXPECT_EQ (rig.hub.getMidiChannel(), c.channel) << c.global2;
        EXPECT_EQ (rig.hub.getSettingsByte (SettingsBlock::kMidiChannel), c.channel) << c.global2;
        for (int row = 0; row < SimulatedSynth::kDefaultGlobalBytes; ++row)
            EXPECT_EQ (rig.hub.getGlobal (row), rig.synth.getGlobal (row)) << row;

        std::vector<MessageCode::Word> expected { ExpectedCode::globalsRequested };
        if (c.changed)
            expected.push_back (ExpectedCode::midiChannelChanged);
        expected.push_back (ExpectedCode::synthOnline);
        EXPECT_EQ (rig.codes(), expected) << c.global2;
    }
}

TEST (SysexConversation, ALongGlobalDumpFillsTheHundredGlobals)
{
    SynthRig rig (130);
    for (int row = 0; row < 130; ++row)
        rig.synth.setGlobal (row, row % 100);
    rig.synth.setGlobal (2, 0);
    rig.synth.sendGlobalDump();

    for (int row = 3; row < MidiCntrState::kNumGlobals; ++row)
        EXPECT_EQ (rig.hub.getGlobal (row), row % 100);
    EXPECT_EQ (rig.hub.getGlobal (MidiCntrState::kNumGlobals), 0);
}

TEST (SysexConversation, ASingleProgramDumpBecomesTheCurrentProgram)
{
    struct Case { int extraBytes; bool accepted; };
    const Case cases[] = { { -1, false }, { 0, true }, { 1, true } };

    for (const auto& c : cases)
    {
        SynthRig rig;
        rig.synth.fillWithRandomPrograms (3);
        auto dump = rig.synth.programDump (6, 13);
        if (c.extraBytes < 0)
            dump.erase (dump.end() - 2);
        else
            dump.insert (dump.end() - 1, (size_t) c.extraBytes, 0x11);

        rig.synth.sendBytes (dump);

        const auto program = rig.synth.getProgram (6 * 40 + 13);
        EXPECT_EQ (rig.hub.getGroupSlot (6, 13) == program, c.accepted) << dump.size();
        EXPECT_EQ (rig.hub.getEditBuffer() == program, c.accepted) << dump.size();
        EXPECT_EQ (rig.hub.getCurrentLocation(), c.accepted ? 6 * 40 + 13 : 0);
        const std::vector<MessageCode::Word> codes { ExpectedCode::programStored, ExpectedCode::editBufferLoaded };
        EXPECT_EQ (rig.codes(), c.accepted ? codes : std::vector<MessageCode::Word>()) << dump.size();
    }
}

TEST (SysexConversation, EditBufferDumpsTravelBothWays)
{
    SynthRig rig;
    rig.synth.fillWithRandomPrograms (11);

    rig.synth.sendEditBufferDump();
    EXPECT_EQ (rig.hub.getEditBuffer(), rig.synth.getEditBuffer());

    // And back: the plug-in's own dump loads the synthesizer's edit buffer.
    const auto record = rig.synth.getProgram (321);
    const auto dump = packEditBufferDump (record);
    rig.hub.getPorts().sendSysex (dump.data(), dump.size());
    ASSERT_TRUE (rig.settle());
    EXPECT_EQ (rig.synth.getEditBuffer(), record);
}
