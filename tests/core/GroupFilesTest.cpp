/*
 * Exercises saving and loading a group of forty program slots through group files, with dumps
 * built the way the synthesizer sends them. A saved group file is forty dumps back to back, 159
 * bytes each. Loading scans a file for well-formed dumps of this synthesizer and fills one group's
 * slots from 0, leaving every other group as it was. The message and file-name helpers are checked
 * for how they name User and Factory groups.
 */
#include "library/GroupFiles.h"
#include "storage/ProgramFiles.h"
#include "support/SynthRig.h"
#include "ui/frame/FileMan.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
ProgramRecord randomRecord (std::mt19937& random)
{
    ProgramRecord record;
    for (auto& byte : record)
        byte = (juce::uint8) random();
    return record;
}

// A program dump as the synthesizer sends it: F0 01 32 02 bank program, packed, F7.
Bytes dump (int bank, int prog, const ProgramRecord& record)
{
    // Six header bytes, the packed record and F7 make each dump 159 bytes, the size the tests
    // slice by.
    return join<juce::uint8> ({ { 0xF0, 0x01, 0x32, 0x02, (juce::uint8) bank, (juce::uint8) prog },
                                SimulatedSynth::pack (record),
                                { 0xF7 } });
}

juce::File writeFile (const juce::String& name, const Bytes& bytes)
{
    const auto file = ScratchFolder::current().documentsFolder().getChildFile (name);
    // The parent folder is created first so that replaceWithData has somewhere to write.
    file.getParentDirectory().createDirectory();
    file.replaceWithData (bytes.data(), bytes.size());
    return file;
}

struct FilesRig
{
    SynthRig rig;
    FileMan files;
    // The fixed seed makes the random records the same on every run.
    std::mt19937 random { 3 };
};
} // namespace

// A group saved and loaded back is the same file, byte for byte: forty dumps, 6,360 bytes.
TEST (GroupFiles, ASavedGroupLoadsBackByteForByte)
{
    FilesRig r;
    auto& hub = r.rig.hub;
    for (int s = 0; s < 40; ++s)
        hub.setGroupSlot (3, s, randomRecord (r.random));
    // allSlots lists every group's slots in order, 40 per group, so group 3 starts at index 120.
    const auto saved = allSlots (hub);

    const auto file = ScratchFolder::current().documentsFolder().getChildFile ("User 4.p5_b");
    file.getParentDirectory().createDirectory();
    ASSERT_TRUE (ProgramFiles::writeProgramGroupFile (file, 3, *hub.getGroup (3)).wasOk());
    juce::MemoryBlock first;
    file.loadFileAsData (first);
    EXPECT_EQ (first.getSize(), 6360u);
    // The file starts with dumps carrying bank byte 3 and programs 0 and 1, holding slots 120 and
    // 121.
    EXPECT_EQ (firstBytes (bytesOf (first), 2 * 159), join<juce::uint8> ({ dump (3, 0, saved[120]), dump (3, 1, saved[121]) }));

    // The slots are overwritten first, so the comparison shows the load itself brought the records
    // back.
    for (int s = 0; s < 40; ++s)
        hub.setGroupSlot (3, s, basicProgram());
    EXPECT_EQ (GroupFiles::loadIntoGroup (hub, r.files, 3, file.getFullPathName()), 40);
    EXPECT_TRUE (allSlots (hub) == saved);

    // Writing the loaded group again must reproduce the first file exactly.
    ASSERT_TRUE (ProgramFiles::writeProgramGroupFile (file, 3, *hub.getGroup (3)).wasOk());
    juce::MemoryBlock second;
    file.loadFileAsData (second);
    EXPECT_EQ (second, first);
}

// What a file holds besides whole dumps of this synthesizer is skipped; the
// dumps found fill slots from 0 and the rest of the group stays.
TEST (GroupFiles, OnlyWellFormedDumpsOfThisSynthesizerFillSlotsFromZero)
{
    FilesRig r;
    std::vector<ProgramRecord> records;
    for (int i = 0; i < 200; ++i)
        records.push_back (randomRecord (r.random));
    const auto wholeMemory = [&] {
        std::vector<Bytes> dumps;
        for (int i = 0; i < 200; ++i)
            dumps.push_back (dump (i / 40, i % 40, records[(size_t) i]));
        return join (dumps);
    }();

    auto otherModel = dump (0, 0, records[7]);
    // Changing byte 2 from 0x32 makes a dump of another model. Cutting the dump at 100 bytes drops
    // its F7.
    otherModel[2] = 0x2F;
    auto truncated = dump (0, 0, records[8]);
    truncated.resize (100);
    const Bytes foreign = { 0xF0, 0x43, 0x10, 0x4C, 0x00, 0xF7 };

    struct Case { const char* what; Bytes file; int found; std::vector<int> recordsInSlots; };
    const std::vector<Case> cases = {
        { "39 dumps keep slot 39", join<juce::uint8> ({ slice (wholeMemory, 0, 39 * 159) }), 39, {} },
        { "a whole memory: its first forty", wholeMemory, 200, {} },
        { "foreign, truncated and another model's dumps between",
          join<juce::uint8> ({ foreign, dump (4, 4, records[0]), truncated, otherModel, dump (9, 39, records[1]), foreign }),
          2, { 0, 1 } },
    };

    for (const auto& c : cases)
    {
        FilesRig fresh;
        auto& hub = fresh.rig.hub;
        const auto before = allSlots (hub);
        const auto file = writeFile ("group.syx", c.file);

        EXPECT_EQ (GroupFiles::loadIntoGroup (hub, fresh.files, 1, file.getFullPathName()), c.found) << c.what;

        // A group has forty slots, so a file of 200 dumps fills them all and the rest go unused.
        // Slots past the number found keep group 1's earlier records, at 40 + s in before.
        const int filled = std::min (c.found, 40);
        for (int s = 0; s < 40; ++s)
        {
            // When recordsInSlots is set, slot s must hold that record. This shows a dump's bank
            // and program bytes do not decide where it lands: the dumps tagged 4/4 and 9/39 fill
            // slots 0 and 1.
            const auto expected = s >= filled ? before[(size_t) (40 + s)]
                                  : c.recordsInSlots.empty() ? records[(size_t) s]
                                                             : records[(size_t) c.recordsInSlots[(size_t) s]];
            EXPECT_EQ (hub.getGroupSlot (1, s), expected) << c.what << ", slot " << s;
        }
        // Every slot outside group 1 is compared with its state before the load.
        for (int i = 0; i < 400; ++i)
            if (i / 40 != 1)
                ASSERT_EQ (hub.getGroupSlot (i / 40, i % 40), before[(size_t) i]) << c.what << ": only group 1 changes";
    }
}

TEST (GroupFiles, NothingUsableChangesNothing)
{
    FilesRig r;
    const auto before = allSlots (r.rig.hub);
    const Bytes foreign = { 0xF0, 0x43, 0x10, 0x4C, 0x00, 0xF7, 0x01, 0x02, 0x03, 0x04, 0x05 };
    // An empty file, a foreign message with trailing bytes, a missing file and an empty path each
    // find nothing.
    for (const auto& path : { writeFile ("empty.syx", {}).getFullPathName(), writeFile ("foreign.syx", foreign).getFullPathName(),
                              ScratchFolder::current().getFolder().getChildFile ("missing.p5_b").getFullPathName(), juce::String() })
        EXPECT_EQ (GroupFiles::loadIntoGroup (r.rig.hub, r.files, 0, path), 0) << path;
    EXPECT_TRUE (allSlots (r.rig.hub) == before);
}

TEST (GroupFiles, TheUserIsToldHowManyProgramsWereRead)
{
    // Group 0 reads as User 1, 1 as User 2 and 9 as Factory 5. One program takes the singular. A
    // count above forty reports the forty loaded and the total in the file.
    EXPECT_EQ (GroupFiles::loadedMessage (40, 1), "Loaded 40 programs into User 2");
    EXPECT_EQ (GroupFiles::loadedMessage (39, 9), "Loaded 39 programs into Factory 5");
    EXPECT_EQ (GroupFiles::loadedMessage (1, 0), "Loaded 1 program into User 1");
    EXPECT_EQ (GroupFiles::loadedMessage (200, 2), "Loaded 40 programs of the 200 in the file into User 3");
}

TEST (GroupFiles, TheSaveDialogSuggestsALegalName)
{
    // An index past the groups, such as 10, gives Untitled.
    EXPECT_EQ (GroupFiles::defaultFileName (0), "User 1");
    EXPECT_EQ (GroupFiles::defaultFileName (9), "Factory 5");
    EXPECT_EQ (GroupFiles::defaultFileName (10), "Untitled");
}
