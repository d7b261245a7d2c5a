/*
 * Checks how MidiCntrState keeps its ten program groups in the shared banks file. A first start
 * writes the built-in groups only when the state is destroyed. A load takes only complete groups
 * after the opening tag, and a file that is not whole is moved to a .bad name before a whole one
 * replaces it. An idle instance leaves another's file alone, and a shutdown that cannot open files
 * loses nothing. The helpers build files whose group g is filled with byte g + 1, so
 * groupsFromFile can tell a group read from the file apart from factory group g % 5.
 */
#include "StorageFixture.h"

#include "storage/BanksFile.h"
#include "storage/SettingsPaths.h"
#include "support/DescriptorLimit.h"
#include "support/FactorySlots.h"
#include "synth/Bank_Program.h"
#include "synth/MidiCntrState.h"

#include <cstring>

namespace
{
// "Ph5_data.dat": "Ruvar12 Data>", ten groups of forty 128-byte records,
// "<Ruvar12 Data".
constexpr size_t kTag = 13;
// Each group is forty 128-byte records, 5,120 bytes.
constexpr size_t kGroup = 40 * 128;
// This is the only size isWholeFile accepts.
constexpr size_t kWhole = kTag + 10 * kGroup + kTag;   // 51,226
constexpr const char* kOpeningTag = "Ruvar12 Data>";
constexpr const char* kClosingTag = "<Ruvar12 Data";

// Group 0 starts right after the 13-byte opening tag, and group 3 starts at 13 + 3 * 5120 =
// 15,373; groupAt (10) is where the closing tag begins.
constexpr size_t groupAt (int g)
{
    return kTag + (size_t) g * kGroup;
}

bool isWholeFile (const Bytes& file)
{
    // The size is checked first, so the compare against the closing tag never reads past a short
    // buffer.
    return file.size() == kWhole && std::memcmp (file.data(), kOpeningTag, kTag) == 0
        && std::memcmp (file.data() + kWhole - kTag, kClosingTag, kTag) == 0;
}

ProgramRecord filledWith (juce::uint8 value)
{
    ProgramRecord record;
    record.fill (value);
    return record;
}

// A banks file of `size` bytes whose group g holds records of bytes g + 1.
Bytes banksFile (size_t size, bool openingTag, bool closingTag)
{
    // The first 13 bytes stay zero. After them, byte i gets group (i - 13) / 5120 + 1, so a file
    // of 13 + 5120 bytes holds group 0 filled with 1s and nothing else, and bytes past group 9 in
    // an oversize file get 11 and up.
    Bytes bytes (size, 0);
    for (size_t i = kTag; i < size; ++i)
        bytes[i] = (juce::uint8) ((i - kTag) / kGroup + 1);
    // The size check keeps the tag copy inside the buffer; a shorter file simply carries no tag.
    if (openingTag && size >= kTag)
        std::memcpy (bytes.data(), kOpeningTag, kTag);
    // The closing tag is placed only at the whole size, so the oversize case carries no closing
    // tag even when one is asked for.
    if (closingTag && size == kWhole)
        std::memcpy (bytes.data() + kWhole - kTag, kClosingTag, kTag);
    return bytes;
}

// Slot 39 of each group must either match the file's fill value g + 1, which counts it, or equal
// factory group g % 5's slot 39; any other content fails the test.
int groupsFromFile (const MidiCntrState& hub)
{
    int count = 0;
    for (int g = 0; g < kNumGroups; ++g)
    {
        const auto slot = hub.getGroupSlot (g, 39);
        if (slot == filledWith ((juce::uint8) (g + 1)))
            ++count;
        else
            EXPECT_EQ (slot, factorySlot (g % 5, 39)) << "group " << g << " is neither from the file nor built in";
    }
    return count;
}
} // namespace

using BanksFileTest = StorageTest;

TEST_F (BanksFileTest, AFirstStartWritesTheBuiltInGroupsAtShutDown)
{
    {
        // The state lives only inside this block: while it exists there is no banks file, and the
        // file appears after destruction with groups 5 to 9 repeating factory groups 0 to 4.
        MidiCntrState hub;
        for (int g = 0; g < kNumGroups; ++g)
            EXPECT_EQ (hub.getGroupSlot (g, 7), factorySlot (g % 5, 7));
        EXPECT_FALSE (settingsFile ("Ph5_data.dat").exists());
    }

    const auto file = readBytes (settingsFile ("Ph5_data.dat"));
    ASSERT_EQ (file.size(), kWhole);
    EXPECT_TRUE (isWholeFile (file));
    for (int g = 0; g < kNumGroups; ++g)
        EXPECT_EQ (slice (file, groupAt (g), groupAt (g + 1)), factoryGroup (g % 5)) << g;
}

TEST_F (BanksFileTest, OnlyCompleteGroupsAfterTheTagAreTakenAndABadFileIsKept)
{
    struct Case
    {
        const char* what;
        size_t size;
        bool openingTag, closingTag;
        int groupsTaken;
    };
    // groupsTaken counts complete 5,120-byte groups after the 13 tag bytes: 1000 or 1001 bytes
    // hold none, 13 + 5120 holds one, and one byte short of ten groups holds nine. Without the
    // opening tag nothing is taken, while a wrong closing tag or extra bytes past the ten groups
    // still give all ten.
    const Case cases[] = {
        { "1000 bytes", 1000, true, true, 0 },
        { "1001 bytes", 1001, true, true, 0 },
        { "one group exactly", 13 + kGroup, true, true, 1 },
        { "one byte short of ten groups", 13 + 10 * kGroup - 1, true, true, 9 },
        { "whole size without tags", kWhole, false, false, 0 },
        { "whole size, closing tag wrong", kWhole, true, false, 10 },
        { "oversize", 60000, true, true, 10 },
        { "whole", kWhole, true, true, 10 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each case first deletes any .bad file left by the previous case, since an existing one
        // would send the kept copy to a numbered name.
        const auto path = banksFilePath();
        const auto bad = path.getSiblingFile ("Ph5_data.dat.bad");
        bad.deleteFile();
        const auto original = banksFile (c.size, c.openingTag, c.closingTag);
        writeBytes (path, original);
        // Only the last case is whole, so it is the only one left in place byte for byte; every
        // other original must turn up as Ph5_data.dat.bad, with a whole file written in its place.
        const bool whole = isWholeFile (original);

        {
            MidiCntrState hub;
            EXPECT_EQ (groupsFromFile (hub), c.groupsTaken);
        }

        const auto written = readBytes (path);
        EXPECT_TRUE (isWholeFile (written));
        if (whole)
        {
            EXPECT_FALSE (bad.exists());
            EXPECT_EQ (written, original);
        }
        else
        {
            EXPECT_EQ (readBytes (bad), original);
        }

        // A fresh state reading the rewritten file must find the same groups from the file,
        // showing the rewrite kept them and filled the rest with factory groups.
        MidiCntrState again;
        EXPECT_EQ (groupsFromFile (again), c.groupsTaken) << "read back from the new file";
    }
}

TEST_F (BanksFileTest, AnEarlierBadFileIsNotReplaced)
{
    const auto path = banksFilePath();
    // A .bad file already exists, so the broken two-byte banks file has to go to the numbered name
    // Ph5_data.dat(2).bad instead.
    writeBytes (path.getSiblingFile ("Ph5_data.dat.bad"), { 1 });
    writeBytes (path, { 2, 2 });

    { MidiCntrState hub; }

    EXPECT_EQ (readBytes (path.getSiblingFile ("Ph5_data.dat.bad")), Bytes ({ 1 }));
    EXPECT_EQ (readBytes (path.getSiblingFile ("Ph5_data.dat(2).bad")), Bytes ({ 2, 2 }));
}

TEST_F (BanksFileTest, AnIdleInstanceLeavesAnotherInstancesFileAlone)
{
    const auto path = banksFilePath();
    const auto theirs = banksFile (kWhole, true, true);

    // Started on a missing file, then another instance wrote its groups.
    {
        MidiCntrState idle;
        // The file is written while the state still lives; having changed nothing, the state must
        // not overwrite it when destroyed.
        writeBytes (path, theirs);
    }
    EXPECT_EQ (readBytes (path), theirs);

    // Started on an older whole file.
    auto older = theirs;
    // Byte 100 lies in group 0, so this gives a distinct whole file for the state to read at
    // start.
    older[100] = 99;
    writeBytes (path, older);
    {
        MidiCntrState idle;
        writeBytes (path, theirs);
    }
    EXPECT_EQ (readBytes (path), theirs);

    // A changed group is written, whoever wrote before.
    {
        MidiCntrState changed;
        // A changed slot makes the state write at shutdown even though the file on disk changed
        // meanwhile; group 3 slot 5 lies at groupAt (3) + 640.
        changed.setGroupSlot (3, 5, filledWith (42));
        writeBytes (path, older);
    }
    const auto written = readBytes (path);
    ASSERT_EQ (written.size(), kWhole);
    EXPECT_EQ (written[groupAt (3) + 5 * 128], 42);
}

TEST_F (BanksFileTest, AFileThatCannotBeOpenedAtShutDownIsNeitherKeptAsideNorLost)
{
    const auto path = banksFilePath();
    const auto original = banksFile (kWhole, true, true);
    writeBytes (path, original);

    {
        auto hub = std::make_unique<MidiCntrState>();
        hub->setGroupSlot (3, 5, filledWith (42));
        // The limit is in force when reset destroys the state, so opening files fails during the
        // shutdown write while a changed slot is pending; the original must stay and no .bad copy
        // may appear.
        const DescriptorLimit noFileOpens;
        hub.reset();
    }

    EXPECT_EQ (readBytes (path), original) << "the good file stays where it was";
    EXPECT_FALSE (path.getSiblingFile ("Ph5_data.dat.bad").exists());
}

TEST_F (BanksFileTest, AGroupShortOfFortySlotsStillTakesItsPlace)
{
    juce::OwnedArray<Bank_Program> groups;
    for (int g = 0; g < kNumGroups; ++g)
        groups.add (new Bank_Program ("g"))->loadFactoryBank (0);

    const auto tenSlots = filledWith (7);
    // After setSlotStore (nullptr, 0) group 2 holds only what writeSlot puts there. The built file
    // must still be whole: slot 9 holds the written record, slot 10 holds basicProgram, and group
    // 3 starts where factory group 0 does, so the short group still fills its 5,120 bytes.
    groups[2]->setSlotStore (nullptr, 0);
    groups[2]->writeSlot (9, tenSlots);

    const auto file = bytesOf (BanksFile::build (groups));
    ASSERT_TRUE (isWholeFile (file));
    // For example, group 2 slot 9 lies at 13 + 2 * 5120 + 9 * 128 = 11,405.
    const auto slotAt = [&] (int g, int slot) { return groupAt (g) + (size_t) slot * 128; };
    EXPECT_EQ (slice (file, slotAt (2, 9), slotAt (2, 10)), Bytes (tenSlots.begin(), tenSlots.end()));
    EXPECT_EQ (slice (file, slotAt (2, 10), slotAt (2, 11)), Bytes (basicProgram().begin(), basicProgram().end()));
    EXPECT_EQ (slice (file, slotAt (3, 0), slotAt (4, 0)), factoryGroup (0));
}
