/*
 * Checks how the hub sends programs to a simulated synthesizer: one program to one memory
 * location, or whole groups one program per tick under a transmit mode. Each test builds a rig,
 * drives the hub, lets the rig settle, then compares the dumps the synthesizer received, its
 * memory, the hub's mirror of groups and slots, and the message codes the hub queued. Expected
 * dumps are rebuilt here from the location and the synthesizer's own packing. Random but seeded
 * records keep every program distinct and every run the same.
 */
#include "support/SynthRig.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
// F0 01 32 02 bank program, the record packed by the synthesizer's own rule, F7.
Bytes expectedDump (int bank, int prog, const ProgramRecord& record)
{
    // For bank 2, program 5 the header is F0 01 32 02 02 05; with the 152 packed bytes and the
    // closing F7 the dump is 159 bytes.
    return join<juce::uint8> ({ { 0xF0, 0x01, 0x32, 0x02, (juce::uint8) bank, (juce::uint8) prog },
                                SimulatedSynth::pack (record),
                                { 0xF7 } });
}

ProgramRecord randomRecord (juce::uint32 seed)
{
    // Each draw of the 32-bit generator is cut to its low byte, so a given seed always yields the
    // same record.
    std::mt19937 random (seed);
    ProgramRecord record;
    for (auto& byte : record)
        byte = (juce::uint8) random();
    return record;
}

// Ten groups of distinct programs in the mirror.
void fillMirror (MidiCntrState& hub)
{
    // Slots stay below 100, so every seed g*100+s is distinct; for example group 3, slot 7 uses
    // seed 307.
    for (int g = 0; g < kNumGroups; ++g)
        for (int s = 0; s < kSlotsPerGroup; ++s)
            hub.setGroupSlot (g, s, randomRecord ((juce::uint32) (g * 100 + s)));
}

// A hub whose synthesizer is listed but never chosen: no output is open.
struct UnconnectedRig
{
    // Members are built in declaration order, so this exists before the synth and hub and is
    // destroyed after them, and the hub below gets a synth that is already constructed.
    ScratchFolder firstRun;
    SimulatedSynth synth;
    MidiCntrState hub { synth };
};
} // namespace

TEST (ProgramWrite, GoesToTheLocationAndIntoTheMirror)
{
    SynthRig rig;
    const auto record = randomRecord (9);
    // A neighbouring slot is taken before the write so the test can show that only the target slot
    // changes.
    const auto otherSlot = rig.hub.getGroupSlot (2, 6);

    ASSERT_TRUE (rig.hub.writeProgram (2, 5, record));
    ASSERT_TRUE (rig.settle());

    EXPECT_EQ (rig.synth.received(), std::vector<Bytes> { expectedDump (2, 5, record) });
    EXPECT_EQ (rig.synth.received().front().size(), 159u);
    // The synthesizer numbers its memory flat at 40 programs per group, so group 2, slot 5 is
    // location 85.
    EXPECT_EQ (rig.synth.getProgram (2 * 40 + 5), record);
    EXPECT_EQ (rig.hub.getGroupSlot (2, 5), record);
    EXPECT_EQ (rig.hub.getGroupSlot (2, 6), otherSlot);
    // A single write queues exactly one code and no progress codes.
    EXPECT_EQ (rig.codes(), std::vector<MessageCode::Word> { 0x46000000 });
}

TEST (ProgramWrite, WithoutAnOutputNothingIsStored)
{
    UnconnectedRig rig;
    const auto before = rig.hub.getGroupSlot (2, 5);

    // Without an open output the write fails before touching the mirror, so the slot, the code
    // queue and the synthesizer stay as they were.
    EXPECT_FALSE (rig.hub.writeProgram (2, 5, randomRecord (9)));
    EXPECT_EQ (rig.hub.getGroupSlot (2, 5), before);
    EXPECT_TRUE (rig.hub.getMessageCodeQueue().drain().empty());
    EXPECT_TRUE (rig.synth.received().empty());
}

TEST (ProgramWrite, ALocationOutsideTheMemoryIsRefused)
{
    SynthRig rig;
    // Group 10 and slot 40 are one past the last valid value; -1 is one below the first.
    for (const auto& [group, slot] : { std::pair { 10, 0 }, { 0, 40 }, { -1, 0 }, { 0, -1 } })
        EXPECT_FALSE (rig.hub.writeProgram (group, slot, randomRecord (1))) << group << "/" << slot;
    ASSERT_TRUE (rig.settle());
    EXPECT_TRUE (rig.synth.received().empty());
}

// Each transmit mode, tick by tick: one dump per tick, each program to its
// own location (mode 100: the current group's programs to the chosen group),
// one progress code per dump, the end codes after the last; then nothing more.
TEST (GroupTransmit, EveryModeSendsOneDumpPerTickAndEndsByItself)
{
    struct Case { int mode; int group; int current; int firstSource; int firstDestination; int groups; };
    const Case cases[] = {
        { 107, 0, 0, 0, 0, 5 },   // user groups
        { 108, 0, 0, 5, 5, 5 },   // factory groups
        { 100, 2, 7, 7, 2, 1 },   // current group 7 to group 2
        { 100, 4, 4, 4, 4, 1 },   // a group to itself
    };

    for (const auto& c : cases)
    {
        SynthRig rig;
        fillMirror (rig.hub);
        rig.hub.setCurrentLocation (c.current, 3);
        const auto mirror = allSlots (rig.hub);

        ASSERT_TRUE (rig.hub.startGroupTransmit (c.mode, c.group)) << c.mode;
        EXPECT_TRUE (rig.hub.getGroupTransfer().active.load());
        // Modes 107 and 108 cover five groups, so 200 programs, and mode 100 covers one group, so
        // 40 programs.
        EXPECT_EQ (rig.hub.transferLength(), c.groups * 40);

        std::vector<Bytes> expectedDumps;
        std::vector<MessageCode::Word> expectedCodes;
        for (int k = 0; k < c.groups * 40; ++k)
        {
            ASSERT_TRUE (rig.hub.transmitNextProgram()) << "mode " << c.mode << " tick " << k;
            ASSERT_TRUE (rig.settle());
            EXPECT_EQ (rig.synth.received().size(), (size_t) k + 1) << "one dump per tick";

            // The group advances every 40 ticks; in mode 108, tick 45 sends source group 6, slot
            // 5, to destination group 6, slot 5.
            const int source = c.firstSource + k / 40, destination = c.firstDestination + k / 40, slot = k % 40;
            expectedDumps.push_back (expectedDump (destination, slot, mirror[(size_t) (source * 40 + slot)]));
            // The progress code adds destination*256+slot; destination 2, slot 5 gives 0x44000205.
            expectedCodes.push_back (0x44000000u + (MessageCode::Word) (destination * 256 + slot));
        }
        // These two codes follow only the last dump, after the call that finds nothing left to
        // send.
        expectedCodes.push_back (0x46000000);
        expectedCodes.push_back (0x43000000);

        EXPECT_FALSE (rig.hub.transmitNextProgram()) << "nothing after the last";
        ASSERT_TRUE (rig.settle());
        EXPECT_EQ (rig.synth.received(), expectedDumps) << "mode " << c.mode;
        EXPECT_EQ (rig.codes(), expectedCodes) << "mode " << c.mode;

        // The synthesizer's memory and the mirror agree on every location sent to.
        for (int g = c.firstDestination; g < c.firstDestination + c.groups; ++g)
            for (int s = 0; s < 40; ++s)
                EXPECT_EQ (rig.synth.getProgram (g * 40 + s), rig.hub.getGroupSlot (g, s)) << g << "/" << s;
    }
}

TEST (GroupTransmit, RefusedWithoutAnOutputOrForAnUnknownMode)
{
    UnconnectedRig unconnected;
    EXPECT_FALSE (unconnected.hub.startGroupTransmit (107, 0));
    EXPECT_FALSE (unconnected.hub.getGroupTransfer().active.load());
    EXPECT_FALSE (unconnected.hub.transmitNextProgram());

    SynthRig rig;
    // Modes 0, 9 and 101 are not transmit modes; mode 100 is refused when its target group is
    // outside 0 to 9.
    for (const auto& [mode, group] : { std::pair { 0, 0 }, { 9, 0 }, { 101, 0 }, { 100, 10 }, { 100, -1 } })
    {
        EXPECT_FALSE (rig.hub.startGroupTransmit (mode, group)) << mode << ", " << group;
        EXPECT_FALSE (rig.hub.getGroupTransfer().active.load());
    }
}

TEST (GroupTransmit, EndingItStopsTheDumps)
{
    SynthRig rig;
    ASSERT_TRUE (rig.hub.startGroupTransmit (107, 0));
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE (rig.hub.transmitNextProgram());

    rig.hub.endGroupTransfer();
    const auto& transfer = rig.hub.getGroupTransfer();
    EXPECT_FALSE (transfer.active.load());
    EXPECT_FALSE (transfer.transmitting.load());
    // Ending the transfer resets the state to 0 and the mode to -1, and the three dumps already
    // sent are the only ones the synthesizer gets.
    EXPECT_EQ (transfer.transmitState.load(), 0);
    EXPECT_EQ (transfer.mode.load(), -1);

    EXPECT_FALSE (rig.hub.transmitNextProgram());
    ASSERT_TRUE (rig.settle());
    EXPECT_EQ (rig.synth.received().size(), 3u);
}
