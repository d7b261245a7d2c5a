/*
 * Tests reading and writing program files. A group file is a run of 159-byte program dumps, and a
 * single-program file holds one program dump or edit-buffer dump. The reader scans for well-formed
 * dumps among stray bytes, counts them and keeps their bytes for a group import. Files written by
 * ProgramFiles are checked by reading them back through the same reader.
 */
#include "StorageFixture.h"

#include "storage/ProgramFiles.h"
#include "synth/Bank_Program.h"
#include "synth/SysexMessages.h"
#include "ui/frame/FileMan.h"

namespace
{
// Byte 0 carries the number, so each dump found can be traced back to the slot it came from.
ProgramRecord numberedRecord (int n)
{
    ProgramRecord record = basicProgram();
    record[0] = (juce::uint8) n;
    record[100] = 200;   // a byte with its top bit set, packed into 7-bit data
    return record;
}

Bytes programDump (int slot)
{
    return Sysex::programDump (2, slot, numberedRecord (slot));
}

Bytes editBufferDump (int n)
{
    return packEditBufferDump (numberedRecord (n));
}

// Builds forty program dumps in slot order, each preceded by the given stray bytes. With no stray
// bytes the result is 40 × 159 = 6,360 bytes.
Bytes forty (const Bytes& strayBefore)
{
    Bytes all;
    for (int slot = 0; slot < 40; ++slot)
        all = join ({ all, strayBefore, programDump (slot) });
    return all;
}
} // namespace

using ProgramFilesTest = StorageTest;

TEST_F (ProgramFilesTest, GroupFileReaderTakesOnlyWellFormedProgramDumps)
{
    // The stray run includes an F0 byte, so the scanner must not treat every F0 as the start of a
    // dump.
    const Bytes stray { 0x00, 0xF0, 0x7F };
    struct Case
    {
        const char* what;
        Bytes file;
        std::vector<int> slots;   // record byte 0 of each dump found
    };
    std::vector<int> all40;
    for (int slot = 0; slot < 40; ++slot)
        all40.push_back (slot);

    const Case cases[] = {
        { "forty dumps in 6,360 bytes", forty ({}), all40 },
        { "three stray bytes before each dump", forty (stray), all40 },
        { "byte 158 is not F7: skipped, the next dump found", join ({ withByte (programDump (0), 158, 0x00), programDump (1) }), { 1 } },
        { "a byte of 0x80 inside", join ({ withByte (programDump (0), 80, 0x80), programDump (1) }), { 1 } },
        { "an F7 inside", join ({ withByte (programDump (0), 80, 0xF7), programDump (1) }), { 1 } },
        { "another maker", join ({ withByte (programDump (0), 1, 0x02), programDump (1) }), { 1 } },
        { "an edit-buffer dump is no group member", join ({ editBufferDump (0), programDump (1) }), { 1 } },
        { "a truncated last dump", join ({ programDump (0), firstBytes (programDump (1), 158) }), { 0 } },
        { "nothing but noise", Bytes (500, 0xF0), {} },
        { "nine bytes", firstBytes (programDump (0), 9), {} },
        { "empty", {}, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto path = scratch.getFolder().getChildFile ("group.p5_b");
        writeBytes (path, c.file);

        FileMan files;
        // The reader reports success only when it found at least one dump.
        EXPECT_EQ (files.readProgramGroupFile (path.getFullPathName()), ! c.slots.empty());
        ASSERT_EQ (files.getDumpCount(), (int) c.slots.size());

        auto dumps = files.getFileBytes();
        // Each accepted dump is kept whole at 159 bytes, and importSysexBank consumes the block
        // one dump per slot.
        ASSERT_EQ (dumps.getSize(), c.slots.size() * 159);
        Bank_Program group ("g");
        group.resetBank (false);
        group.importSysexBank (dumps);
        for (size_t k = 0; k < c.slots.size(); ++k)
            EXPECT_EQ (group.getSlot ((int) k), numberedRecord (c.slots[k]));
    }
}

TEST_F (ProgramFilesTest, SingleProgramReaderTakesTheFirstProgramOrEditBufferDump)
{
    Bytes raw128 (128, 0x10);
    raw128.front() = 0xF0;
    raw128.back() = 0xF7;

    struct Case
    {
        const char* what;
        Bytes file;
        int program;   // record byte 0 of the program read; -1 none
    };
    // A program dump is 159 bytes and an edit-buffer dump is 157. A header of one kind on the
    // other kind's length is refused.
    const Case cases[] = {
        { "an edit-buffer dump (157 bytes)", editBufferDump (7), 7 },
        { "a program dump (159 bytes)", programDump (9), 9 },
        { "a 128-byte span is no dump", raw128, -1 },
        { "bytes around the dump", join ({ Bytes { 1, 2, 0xF7 }, raw128, editBufferDump (3), Bytes { 0xF0, 5 } }), 3 },
        { "an edit-buffer header on 159 bytes", withByte (programDump (4), 3, 0x03), -1 },
        { "a program header on 157 bytes", withByte (editBufferDump (4), 3, 0x02), -1 },
        { "no F0", Bytes (300, 0x11), -1 },
        { "nine bytes", firstBytes (editBufferDump (1), 9), -1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto path = scratch.getFolder().getChildFile ("one.p5_p");
        writeBytes (path, c.file);

        FileMan files;
        ASSERT_EQ (files.readProgramFile (path.getFullPathName()), c.program >= 0);
        if (c.program >= 0)
        {
            EXPECT_EQ (files.getProgram().getData(), numberedRecord (c.program));
            // The raw data keeps the full length of whichever kind of dump was read.
            EXPECT_TRUE (files.getProgramData().getSize() == 157 || files.getProgramData().getSize() == 159);
        }
    }

    FileMan files;
    // An empty path, a missing file and a folder each make the read return false.
    EXPECT_FALSE (files.readProgramFile ({}));
    EXPECT_FALSE (files.readProgramFile (scratch.getFolder().getChildFile ("missing.p5_p").getFullPathName()));
    EXPECT_FALSE (files.readProgramGroupFile (scratch.getFolder().getFullPathName()));
}

TEST_F (ProgramFilesTest, WrittenFilesReadBack)
{
    const auto programPath = scratch.getFolder().getChildFile ("Pads.p5_p");
    ASSERT_TRUE (ProgramFiles::writeProgramFile (programPath, numberedRecord (33)).wasOk());
    // A single program is written as a 157-byte edit-buffer dump.
    EXPECT_EQ (readBytes (programPath), editBufferDump (33));

    Bank_Program group ("User Bank 3");
    group.resetBank (false);
    for (int slot = 0; slot < 40; ++slot)
        group.writeSlot (slot, numberedRecord (slot));

    const auto groupPath = scratch.getFolder().getChildFile ("Group.p5_b");
    ASSERT_TRUE (ProgramFiles::writeProgramGroupFile (groupPath, 3, group).wasOk());
    const auto file = readBytes (groupPath);
    // The file holds forty 159-byte program dumps. Header bytes 4 and 5 of each carry the group
    // number and the slot.
    ASSERT_EQ (file.size(), 6360u);
    for (int slot = 0; slot < 40; ++slot)
    {
        EXPECT_EQ (file[(size_t) slot * 159 + 4], 3) << "group number in the header";
        EXPECT_EQ (file[(size_t) slot * 159 + 5], slot) << "slot in the header";
    }

    FileMan files;
    ASSERT_TRUE (files.readProgramGroupFile (groupPath.getFullPathName()));
    EXPECT_EQ (files.getDumpCount(), 40);
}
