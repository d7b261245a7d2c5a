/*
 * Runs the settings, ports, banks, program group and single program readers on Mutator inputs
 * derived from one valid sample each, with fixed seeds. Each check asserts that the reader's
 * result stays within its format's limits (sizes, ranges, round trips) whatever bytes it was
 * given.
 */
#include "FuzzMutator.h"
#include "storage/BanksFile.h"
#include "storage/PortsFile.h"
#include "storage/ProgramFiles.h"
#include "storage/SettingsBlock.h"
#include "support/Bytes.h"
#include "synth/Bank_Program.h"
#include "synth/DSI_Program.h"
#include "synth/MidiCntrState.h"
#include "synth/SysexMessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

// Every reader of the plug-in's files on random and mutated inputs. Each
// input lives in a buffer of exactly its size, so a read past its end is
// caught by AddressSanitizer.
namespace
{
// Valid sample for ProgramGroupFile, built from factory bank 1.
Bytes groupFile()
{
    Bank_Program group ("g");
    group.loadFactoryBank (1);
    return bytesOf (ProgramFiles::groupFileBytes (4, group));
}
} // namespace

TEST (FuzzStorageReaders, SettingsBlock)
{
    Mutator mutator (11);
    // Valid sample: 400 bytes of 0x41.
    const Bytes valid (400, 0x41);
    for (int run = 0; run < 3000; ++run)
    {
        const auto bytes = mutator.input (valid, 900);
        SettingsBlock block;
        block.loadFrom (bytes.data(), bytes.size());
        // Whatever input size is loaded, the block is at least kSize and its zoom stays within
        // [kMinZoom, kMaxZoom].
        EXPECT_GE (block.getSize(), SettingsBlock::kSize);
        EXPECT_LE (block.getByte (SettingsBlock::kVelocity), 127);   // 0-127: what the selector sets
        EXPECT_GE (block.getZoom(), SettingsBlock::kMinZoom);
        EXPECT_LE (block.getZoom(), SettingsBlock::kMaxZoom);
    }
}

TEST (FuzzStorageReaders, PortsFile)
{
    Mutator mutator (22);
    // The non-ASCII input name puts a multibyte UTF-8 sequence in the sample, so mutations also
    // cut through one.
    const auto validBlock = PortsFile::build ({ juce::CharPointer_UTF8 ("Ger\xc3\xa4t In"), "Out", "NONE", "1" }, 1);
    const auto valid = bytesOf (validBlock);
    for (int run = 0; run < 20000; ++run)
    {
        const auto bytes = mutator.input (valid, 80);
        auto stored = PortsFile::defaultNames();
        const int choice = PortsFile::parse (bytes.data(), bytes.size(), stored);
        // parse always leaves four names, and the fourth is the returned choice written as text.
        ASSERT_EQ (stored.size(), 4);
        EXPECT_GE (choice, 0);
        EXPECT_EQ (stored[3], juce::String (choice));

        // What was read is written back and read again unchanged (marks
        // inside a name and an empty input name, whose mark then stands at
        // position 0, are the file format's own limits).
        const auto rewritten = PortsFile::build (stored, choice);
        auto again = PortsFile::defaultNames();
        PortsFile::parse (rewritten.getData(), rewritten.getSize(), again);
        if (stored[0].isNotEmpty() && ! stored.joinIntoString ("").containsAnyOf ("\x0F\x10\x11\x12"))
            EXPECT_EQ (again, stored);
    }
}

TEST (FuzzStorageReaders, BanksFile)
{
    Mutator mutator (33);
    MidiCntrState hub;
    // Valid sample: kFileBytes of 0x22 framed by the 13-byte opening and closing tags.
    Bytes valid (BanksFile::kFileBytes, 0x22);
    std::memcpy (valid.data(), BanksFile::kOpeningTag, 13);
    std::memcpy (valid.data() + BanksFile::kFileBytes - 13, BanksFile::kClosingTag, 13);

    for (int run = 0; run < 300; ++run)
    {
        auto bytes = mutator.input (valid, 60000);
        if (run % 3 == 0)   // keep the tag often, so the groups are read
            std::memcpy (bytes.data(), BanksFile::kOpeningTag, std::min<size_t> (13, bytes.size()));

        const int groups = BanksFile::countGroups (bytes.data(), bytes.size());
        // The offset of the last counted group may lie at most one tag length past the end of the
        // input.
        EXPECT_LE (BanksFile::groupOffset (groups), bytes.size() + 13);
        if (BanksFile::isWhole (bytes.data(), bytes.size()))
            EXPECT_EQ (groups, kNumGroups);

        juce::MemoryBlock block (bytes.data(), bytes.size());
        // One hub serves every run, so each fill must leave all groups at kGroupBytes even after
        // earlier bad inputs.
        hub.fillGroupsFromBanksFile (block);
        for (int g = 0; g < kNumGroups; ++g)
            EXPECT_EQ (hub.getGroup (g)->getNumStoredBytes(), kGroupBytes);
    }
}

TEST (FuzzStorageReaders, ProgramGroupFile)
{
    Mutator mutator (44);
    const auto valid = groupFile();
    for (int run = 0; run < 3000; ++run)
    {
        const auto bytes = mutator.input (valid, 2000);
        auto dumps = ProgramFiles::findProgramDumps (bytes.data(), bytes.size());
        // Found dumps are concatenated, 159 bytes each.
        ASSERT_EQ (dumps.getSize() % 159, 0u);

        const auto* data = static_cast<const juce::uint8*> (dumps.getData());
        for (size_t at = 0; at < dumps.getSize(); at += 159)
            EXPECT_EQ (ProgramFiles::dumpLengthAt (data, dumps.getSize(), at), 159);

        Bank_Program group ("g");
        group.resetBank (false);
        group.importSysexBank (dumps);
        EXPECT_EQ (group.getNumStoredBytes(), kGroupBytes);
    }
}

TEST (FuzzStorageReaders, SingleProgramFile)
{
    Mutator mutator (55);
    const auto edit = packEditBufferDump (basicProgram());
    const Bytes valid (edit.begin(), edit.end());
    for (int run = 0; run < 5000; ++run)
    {
        const auto bytes = mutator.input (valid, 600);
        // Copied into a buffer of the exact size, so the loader's reads are checked against the
        // dump's own bounds.
        const auto dump = ProgramFiles::findFirstProgram (bytes.data(), bytes.size());
        if (dump.isEmpty())
            continue;

        const Bytes exact = bytesOf (dump);
        ASSERT_TRUE (exact.size() == 157 || exact.size() == 159);
        DSI_Program program;
        EXPECT_TRUE (program.loadFromBytes (exact.data(), exact.size()));
    }
}
