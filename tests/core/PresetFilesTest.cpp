/*
 * Checks how preset and bank files are told apart by their header text and exact length, and how a
 * program name becomes a default file name.
 */
#include "library/PresetFiles.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace
{
// Returns a zero-filled block of the given size with the header copied to its start. The header is
// cut short when the block is smaller than it.
juce::MemoryBlock blockOf (const std::string& header, size_t size)
{
    juce::MemoryBlock block (size, true);
    block.copyFrom (header.data(), 0, std::min (header.size(), size));
    return block;
}

const std::string kPreset = "Ph_5KorvexSettingsVersion100";
const std::string kBank = "Ph_5KorvexBankVersion100";
} // namespace

TEST (PresetFiles, HeaderAndLengthDecide)
{
    struct Case { const char* what; juce::MemoryBlock bytes; bool preset, bank; };
    // A preset is accepted only at exactly 156 bytes. A bank is accepted at 5,144, 5,272 or 5,273
    // bytes but not at 5,143. A matching header on any other length is refused.
    const Case cases[] = {
        { "preset, 156 bytes", blockOf (kPreset, 156), true, false },
        { "preset, 155 bytes", blockOf (kPreset, 155), false, false },
        { "preset, 157 bytes", blockOf (kPreset, 157), false, false },
        { "preset with another header", blockOf ("Ph_5KorvexSettingsVersion101", 156), false, false },
        { "bank, 5,273 bytes", blockOf (kBank, 5273), false, true },
        { "bank, 5,272 bytes: no index", blockOf (kBank, 5272), false, true },
        { "bank, 5,144 bytes: the forty programs only", blockOf (kBank, 5144), false, true },
        { "bank, 5,143 bytes", blockOf (kBank, 5143), false, false },
        { "bank with another header", blockOf ("Ph_5KorvexBankVersion200", 5273), false, false },
        { "a bank header on 156 bytes", blockOf (kBank, 156), false, false },
        { "empty", {}, false, false },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (PresetFiles::isPresetFile (c.bytes), c.preset) << c.what;
        EXPECT_EQ (PresetFiles::isBankFile (c.bytes), c.bank) << c.what;
    }
}

TEST (PresetFiles, DefaultFileNamesAreLegal)
{
    struct Case { const char* name; const char* file; };
    // Characters that are illegal in file names are dropped and surrounding blanks are trimmed. A
    // name left empty becomes Untitled.
    const Case cases[] = {
        { "Basic Program", "Basic Program" },
        { "Pad/Strings", "PadStrings" },
        { "A:B*C?", "ABC" },
        { "  Bass  ", "Bass" },
        { "", "Untitled" },
        { "////", "Untitled" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (PresetFiles::defaultFileName (c.name), c.file) << c.name;
}
