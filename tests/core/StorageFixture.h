#pragma once

#include "support/Bytes.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

// A ports file as a first run writes it: no devices, the first SysEx size.
inline const std::string kFreshPortsFile = "NONE\x0F" "NONE\x10" "NONE\x11" "0\x12";

// A test of the plug-in's files. The test main gives every test a scratch
// folder of its own, which the settings and documents folders point at.
class StorageTest : public ::testing::Test
{
protected:
    juce::File settingsFile (const char* name) const { return scratch.settingsFolder().getChildFile (name); }

    static void writeBytes (const juce::File& file, const Bytes& bytes)
    {
        file.getParentDirectory().createDirectory();
        if (bytes.empty())   // replaceWithData would delete the file
            ASSERT_TRUE (file.deleteFile() && file.create().wasOk());
        else
            ASSERT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
    }

    static Bytes readBytes (const juce::File& file)
    {
        juce::MemoryBlock block;
        file.loadFileAsData (block);
        return bytesOf (block);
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

    const ScratchFolder& scratch = ScratchFolder::current();
};
