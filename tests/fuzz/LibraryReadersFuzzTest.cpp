#include "FuzzMutator.h"
#include "library/LibraryFile.h"
#include "library/LibraryModel.h"
#include "library/PresetFiles.h"
#include "plugin/KorvexAudioProcessor.h"
#include "storage/ProgramFiles.h"
#include "synth/Bank_Program.h"

#include <gtest/gtest.h>

#include <cstring>

// The readers of library, preset and preset bank files on random and mutated
// files: nothing reads outside the file, and what is taken is whole.
namespace
{
Bytes libraryFile (int records)
{
    Bank_Program group ("g");
    group.loadFactoryBank (2);
    return bytesOf (LibraryFile::buildImage (concatenatedSlots (group, records)));
}

Bytes stateBlock (bool bank)
{
    KorvexAudioProcessor processor;
    juce::MemoryBlock block;
    if (bank)
        processor.getStateInformation (block);
    else
        processor.getCurrentProgramStateInformation (block);
    return bytesOf (block);
}
} // namespace

TEST (FuzzLibraryReaders, LibraryFiles)
{
    Mutator mutator (66);
    const auto valid = libraryFile (5);
    for (int run = 0; run < 5000; ++run)
    {
        auto bytes = mutator.input (valid, 1200);
        if (run % 3 == 0 && ! bytes.empty())   // keep the tag often, so the records are read
            std::memcpy (bytes.data(), LibraryFile::kLeadTag, std::min<size_t> (13, bytes.size()));

        const auto content = LibraryFile::classify (bytes.data(), bytes.size());
        const auto records = LibraryFile::recordsOf (bytes.data(), bytes.size());
        EXPECT_EQ (records.getSize() % 128, 0u);
        if (content == LibraryFile::Content::library)
        {
            EXPECT_EQ (records.getSize(), (bytes.size() - 13) / 128 * 128);
        }
        else
        {
            EXPECT_EQ (records.getSize(), 0u);
        }

        LibraryModel model;
        model.replaceFromDefault (records);
        model.parseRecords (bytes.data(), bytes.size(), mutator.below (bytes.size() + 40));
        EXPECT_LE (model.getPendingCount(), (int) (bytes.size() / 128));
        model.commitPending (run % 2 == 0);
        for (int n = 0; n < model.size(); ++n)
            EXPECT_EQ (recordBlockGetName (model.getRecords(), n).length(), 16);
        EXPECT_EQ (LibraryFile::buildImage (model.getRecords()).getSize(), (size_t) model.size() * 128 + 26);

        // The same bytes chosen as a library file that starts with F0: read as program dumps.
        const auto dumps = ProgramFiles::findProgramDumps (bytes.data(), bytes.size());
        model.parseProgramDumps (dumps);
        EXPECT_LE (model.getPendingCount() * 159, (int) dumps.getSize());
    }
}

// The duplicate scan of an import, against the plain one that compares each
// record with every record kept before it.
TEST (FuzzLibraryReaders, DistinctRecordsAsThePlainScanFindsThem)
{
    Mutator mutator (88);
    Bank_Program group ("g");
    group.loadFactoryBank (3);
    const auto slots = bytesOf (concatenatedSlots (group, 8));
    for (int run = 0; run < 2000; ++run)
    {
        // Records drawn from a few, so twins are common; some mutated in one byte.
        Bytes bytes;
        const int count = (int) mutator.below (60);
        for (int n = 0; n < count; ++n)
        {
            const size_t from = mutator.below (8) * 128;
            bytes.insert (bytes.end(), slots.begin() + (std::ptrdiff_t) from, slots.begin() + (std::ptrdiff_t) from + 128);
            if (mutator.below (4) == 0)
                bytes[bytes.size() - 1 - mutator.below (128)] ^= (juce::uint8) (1 + mutator.below (255));
        }
        bytes.resize (bytes.size() + mutator.below (128));

        ProgramRecordBlock plain;
        for (size_t at = 0; at + 128 <= bytes.size(); at += 128)
            recordBlockAppend (plain, bytes.data() + at, 128);
        EXPECT_EQ (bytesOf (recordBlockDistinct (bytes.data(), bytes.size())), bytesOf (plain));
    }
}

TEST (FuzzLibraryReaders, PresetAndBankFiles)
{
    Mutator mutator (77);
    KorvexAudioProcessor processor;
    const Bytes validFiles[] = { stateBlock (false), stateBlock (true) };
    for (int run = 0; run < 400; ++run)
    {
        const auto& valid = validFiles[run % 2];
        const auto bytes = mutator.input (valid, 6000);
        const juce::MemoryBlock block (bytes.data(), bytes.size());

        const bool preset = PresetFiles::isPresetFile (block);
        const bool bank = PresetFiles::isBankFile (block);
        EXPECT_FALSE (preset && bank);
        if (preset)
        {
            EXPECT_EQ (bytes.size(), 156u);
        }
        if (bank)
        {
            EXPECT_GE (bytes.size(), 5144u);
        }

        // The page hands only checked files on; the state calls themselves
        // take anything the host gives them.
        processor.setCurrentProgramStateInformation (bytes.data(), (int) bytes.size());
        processor.setStateInformation (bytes.data(), (int) bytes.size());
        EXPECT_EQ (processor.getHub().getProgramGroup().getNumStoredBytes(), kGroupBytes);
    }
}
