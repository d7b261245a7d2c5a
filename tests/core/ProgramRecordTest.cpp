/*
 * Tests the 128-byte program record: the basic program's bytes and name, the rules for writing and
 * reading names, how DSI_Program accepts input by length alone, and Bank_Program's forty-slot
 * store. For the store it covers bounds, dump import, reset and factory fill, the current program,
 * and export of a slot as an edit-buffer dump.
 */
#include "support/FactorySlots.h"
#include "support/SimulatedSynth.h"
#include "synth/Bank_Program.h"
#include "synth/DSI_Program.h"
#include "synth/SysexMessages.h"

#include <gtest/gtest.h>

namespace
{
// Reads the name bytes as characters without trimming, so blank padding shows in the result.
juce::String nameBytesOf (const ProgramRecord& record)
{
    juce::String text;
    for (int i = 0; i < kNameLength; ++i)
        text << juce::String::charToString ((juce::juce_wchar) record[(size_t) (kNameOffset + i)]);
    return text;
}

// Returns a group filled from factory bank 0, so writes can be checked against content that is not
// all zero.
Bank_Program filledGroup()
{
    Bank_Program group ("User Bank 0");
    group.loadFactoryBank (0);
    return group;
}
} // namespace

TEST (ProgramRecord, BasicProgramBytes)
{
    const auto& basic = basicProgram();
    struct Byte { int index; int value; };
    // Expected values of selected basic-program bytes. For example, byte 89, the volume in the
    // parameter table, is 0.
    const Byte bytes[] = { { 0, 48 }, { 3, 1 }, { 8, 63 }, { 17, 127 }, { 21, 86 }, { 47, 100 },
                           { 55, 127 }, { 62, 127 }, { 63, 127 }, { 86, 6 }, { 88, 127 }, { 89, 0 }, { 93, 0 } };
    for (const auto& b : bytes)
        EXPECT_EQ (basic[(size_t) b.index], b.value) << b.index;

    // The name takes 16 characters, padded with blanks. Bytes 81 to 84 after it are blanks as
    // well.
    EXPECT_EQ (nameBytesOf (basic), "Basic Program   ");
    for (int i = 81; i <= 84; ++i)
        EXPECT_EQ (basic[(size_t) i], ' ');
}

TEST (ProgramName, WritingRules)
{
    struct Case { juce::String written; juce::String stored; juce::String read; };
    // A stored name is cut at 16 characters and padded with blanks, and trailing blanks are
    // dropped when it is read back.
    const Case cases[] = {
        { "Twenty Characters!!", "Twenty Character", "Twenty Character" },
        { "Basic", "Basic           ", "Basic" },
        { "", "                ", "" },
    };

    for (const auto& c : cases)
    {
        auto group = filledGroup();
        group.setProgramName (3, c.written);
        EXPECT_EQ (nameBytesOf (group.getSlot (3)), c.stored);
        EXPECT_EQ (group.getProgramName (3), c.read);
    }
}

TEST (ProgramName, CharacterCodesOutside20To159BecomeBlanks)
{
    struct Case { juce::juce_wchar code; int stored; };
    // Codes from 20 to 159 are stored unchanged. Codes 19 and 160, and anything wider, become 32,
    // a blank.
    const Case cases[] = { { 19, 32 }, { 20, 20 }, { 65, 65 }, { 159, 159 }, { 160, 32 }, { 0x263A, 32 } };

    for (const auto& c : cases)
    {
        DSI_Program program;
        program.setName (juce::String::charToString (c.code));
        EXPECT_EQ (program.getData()[(size_t) kNameOffset], c.stored) << (int) c.code;
    }
}

TEST (ProgramName, BytesBeyondTheNameAreNotTouched)
{
    auto group = filledGroup();
    auto record = group.getSlot (0);
    record[81] = 'x';
    group.writeSlot (0, record);
    // The long name is cut at the end of the name field, so byte 81 keeps the value written into
    // it.
    group.setProgramName (0, "A long name that goes on");
    EXPECT_EQ (group.getSlot (0)[81], 'x');
}

TEST (ProgramName, AllZeroNameBytes)
{
    Bank_Program group ("Test");
    // All-zero name bytes read as empty from the group but as sixteen A's from DSI_Program, so the
    // two name readers differ on a zero byte.
    group.writeSlot (0, ProgramRecord {});
    EXPECT_EQ (group.getProgramName (0), "");

    DSI_Program program;
    program.setRecord (ProgramRecord {});
    EXPECT_EQ (program.getName(), "AAAAAAAAAAAAAAAA");
}

TEST (DSI_Program, LoadFromBytesDecidesByLengthOnly)
{
    ProgramRecord record = basicProgram();
    record[17] = 33;
    const auto programDump = Sysex::programDump (1, 2, record);
    const auto editDump = packEditBufferDump (record);

    struct Case { Bytes bytes; bool accepted; };
    // Three lengths are accepted: 128 raw bytes, a 157-byte edit-buffer dump and a 159-byte
    // program dump. Lengths 158, 160 and 0 are refused and leave the record as it was.
    const Case cases[] = {
        { Bytes (record.begin(), record.end()), true },
        { editDump, true },
        { programDump, true },
        { firstBytes (programDump, 158), false },
        { Bytes (160, 0), false },
        { {}, false },
    };

    for (const auto& c : cases)
    {
        DSI_Program program;
        program.setRecord (ProgramRecord {});
        EXPECT_EQ (program.loadFromBytes (c.bytes.data(), c.bytes.size()), c.accepted) << c.bytes.size();
        EXPECT_EQ (program.getData(), c.accepted ? record : ProgramRecord {}) << c.bytes.size();
    }

    // The content is not checked: 159 bytes of filler are accepted.
    DSI_Program anyContent;
    const Bytes junk (159, 0xAB);
    EXPECT_TRUE (anyContent.loadFromBytes (junk.data(), junk.size()));
}

TEST (DSI_Program, SetDataTakesOnlyWholeRecords)
{
    DSI_Program program;
    const ProgramRecord zeros {};
    // A 127-byte block is refused, so the default basic program stays. A full 128 zero bytes
    // replace it.
    program.setData (juce::MemoryBlock (zeros.data(), 127));
    EXPECT_EQ (program.getData(), basicProgram());
    program.setData (juce::MemoryBlock (zeros.data(), 128));
    EXPECT_EQ (program.getData(), zeros);
}

TEST (Bank_Program, ReadsBeyondTheStoreGiveZeros)
{
    Bank_Program empty ("Empty");
    // Reading an empty group or a negative slot gives an all-zero record, while getSlotArray gives
    // an empty array.
    EXPECT_EQ (empty.getSlot (0), ProgramRecord {});
    EXPECT_EQ (empty.getSlot (-1), ProgramRecord {});
    EXPECT_EQ (empty.getSlotArray (0).size(), 0);

    const auto group = filledGroup();
    // getSlotArray treats -1 as slot 0.
    EXPECT_EQ (group.getSlotArray (-1), group.getSlotArray (0));
    EXPECT_EQ (group.getSlotArray (39).size(), 128);
}

TEST (Bank_Program, NeverGrowsPastFortySlotsAndRefusesWritesOutsideThem)
{
    auto group = filledGroup();
    const auto before = group.getSlotStore();
    ProgramRecord marked {};
    marked.fill (7);

    // Writes to slots outside 0 to 39 are ignored, and the store stays unchanged.
    for (int slot : { -1, 40, 41, 1000 })
        group.writeSlot (slot, marked);
    EXPECT_EQ (group.getSlotStore(), before);

    // A write longer than the last slot stops at the fortieth slot.
    group.writeSlotBytes (39, juce::Array<juce::uint8> (Bytes (300, 9).data(), 300));
    // The store stays at kGroupBytes. Slot 39 takes the 300-byte write up to its byte 127, and the
    // rest is dropped.
    EXPECT_EQ ((int) group.getSlotStore().size(), kGroupBytes);
    EXPECT_EQ (group.getSlot (39)[127], 9);

    // Into an empty group, slot 5 lands at slot 5, not at the end of the store.
    Bank_Program empty ("Empty");
    empty.writeSlot (5, marked);
    EXPECT_EQ (empty.getSlot (5), marked);
    EXPECT_EQ (empty.getSlot (4), ProgramRecord {});
}

TEST (Bank_Program, ImportOfDumpBuffer)
{
    struct Case { size_t bytes; int slotsWritten; };
    // Each 159-byte dump fills one slot. So 500 bytes hold three whole dumps (477 bytes) plus part
    // of a fourth, 45 dumps still fill only forty slots, and 158 bytes fill none.
    const Case cases[] = { { 500, 3 }, { 159 * 40, 40 }, { 159 * 45, 40 }, { 158, 0 } };

    for (const auto& c : cases)
    {
        auto group = filledGroup();
        const auto before = group.getSlotStore();
        Bytes buffer;
        for (size_t n = 0; buffer.size() < c.bytes; ++n)
        {
            ProgramRecord record {};
            record[0] = (juce::uint8) (n % 100);
            const auto dump = Sysex::programDump (0, (int) n, record);
            buffer.insert (buffer.end(), dump.begin(), dump.end());
        }
        buffer.resize (c.bytes);

        juce::MemoryBlock block (buffer.data(), buffer.size());
        group.importSysexBank (block);

        // The import empties the block it is given. Slots that it does not reach keep their old
        // bytes.
        EXPECT_EQ (block.getSize(), 0u);
        EXPECT_EQ ((int) group.getSlotStore().size(), kGroupBytes);
        for (int slot = 0; slot < kSlotsPerGroup; ++slot)
        {
            if (slot < c.slotsWritten)
                EXPECT_EQ (group.getSlot (slot)[0], slot % 100) << c.bytes << " slot " << slot;
            else
                EXPECT_EQ (group.getSlotArray (slot), juce::Array<juce::uint8> (before.data() + slot * 128, 128)) << slot;
        }
    }
}

TEST (Bank_Program, ResetAndFactoryFill)
{
    Bank_Program group ("Program Group");
    // resetBank (false) fills every slot with the basic program, and resetBank (true) loads
    // factory group 0. Both leave the basic program as the current program.
    group.resetBank (false);
    for (int slot = 0; slot < kSlotsPerGroup; ++slot)
        EXPECT_EQ (group.getSlot (slot), basicProgram());
    EXPECT_EQ (group.getCurrent(), basicProgram());

    group.resetBank (true);
    EXPECT_EQ (group.getSlotStore(), factoryGroup (0));
    EXPECT_EQ (group.getCurrent(), basicProgram());
}

TEST (Bank_Program, PutAndStoreCurrent)
{
    auto group = filledGroup();
    ProgramRecord record {};
    record[17] = 99;
    // putProgram writes the slot and also makes that record current. storeCurrentInto copies the
    // current record into a slot and returns it.
    group.putProgram (4, record);
    EXPECT_EQ (group.getSlot (4), record);
    EXPECT_EQ (group.getCurrent(), record);

    group.setCurrentByte (17, 12);
    EXPECT_EQ (group.storeCurrentInto (6)[17], 12);
    EXPECT_EQ (group.getSlot (6)[17], 12);

    juce::Array<juce::uint8> shortBytes;
    shortBytes.add (5);
    // A one-byte array sets only byte 0 of the current record.
    group.setCurrent (shortBytes);
    EXPECT_EQ (group.getCurrentByte (0), 5);
    EXPECT_EQ (group.getCurrentByte (1), 0);
}

TEST (Bank_Program, SlotAsEditBufferDump)
{
    auto group = filledGroup();
    auto slot0 = group.getSlot (0);
    slot0[120] = 0xC5;   // a byte with its top bit set
    group.writeSlot (0, slot0);

    const auto dump = group.slotAsEditBufferDump (-1);   // below the first slot: the first
    ASSERT_EQ (dump.size(), 157u);
    EXPECT_EQ (firstBytes (dump, 4), (Bytes { 0xF0, 0x01, 0x32, 0x03 }));
    EXPECT_EQ (dump.back(), 0xF7);
    // Slot 0 holds 0xC5, a byte with its top bit set, and it survives the 7-bit packing. Unpacking
    // the 152 bytes after the 4-byte header gives slot 0 back exactly.
    EXPECT_EQ (SimulatedSynth::unpack (dump.data() + 4), slot0);
}
