#pragma once

#include "storage/PlatformFolders.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <vector>

// A test whose settings and documents folders are a fresh scratch folder of
// its own; the folders the run had before come back afterwards.
class StorageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previousSettings = PlatformFolders::settingsFolder();
        previousDocuments = PlatformFolders::documentsFolder();
        scratch.pointPlatformFoldersHere();
    }

    void TearDown() override
    {
        PlatformFolders::overrideFolders (previousSettings, previousDocuments);
    }

    juce::File settingsFile (const char* name) const { return scratch.settingsFolder().getChildFile (name); }

    static void writeBytes (const juce::File& file, const std::vector<juce::uint8>& bytes)
    {
        file.getParentDirectory().createDirectory();
        if (bytes.empty())   // replaceWithData would delete the file
            ASSERT_TRUE (file.deleteFile() && file.create().wasOk());
        else
            ASSERT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
    }

    static std::vector<juce::uint8> readBytes (const juce::File& file)
    {
        juce::MemoryBlock block;
        file.loadFileAsData (block);
        const auto* data = static_cast<const juce::uint8*> (block.getData());
        return std::vector<juce::uint8> (data, data + block.getSize());
    }

    // Every file in the folder, hidden ones too (left-over temporaries).
    static juce::StringArray fileNamesIn (const juce::File& folder)
    {
        juce::StringArray names;
        for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
            names.add (entry.getFile().getFileName());
        names.sort (false);
        return names;
    }

    ScratchFolder scratch;

private:
    juce::File previousSettings, previousDocuments;
};
