/*
 * Tells preset and bank files apart by size and leading header bytes before their bytes reach the
 * processor, and turns a program name into a default file name.
 */
#include "library/PresetFiles.h"

#include "plugin/StateBlocks.h"

#include <cstring>

namespace
{
bool startsWith (const juce::MemoryBlock& bytes, const char* header, int headerSize)
{
    // The size is checked first, so memcmp never reads past the end of a short block.
    return bytes.getSize() >= (size_t) headerSize && std::memcmp (bytes.getData(), header, (size_t) headerSize) == 0;
}
} // namespace

namespace PresetFiles
{
bool isPresetFile (const juce::MemoryBlock& bytes)
{
    return bytes.getSize() == (size_t) StateBlocks::kProgramBlockSize
           && startsWith (bytes, StateBlocks::kProgramHeader, StateBlocks::kProgramHeaderSize);
}

bool isBankFile (const juce::MemoryBlock& bytes)
{
    // Unlike a preset, a bank only needs a minimum size, so longer files with trailing records
    // pass.
    return bytes.getSize() >= (size_t) StateBlocks::kBankProgramsEnd
           && startsWith (bytes, StateBlocks::kBankHeader, StateBlocks::kBankHeaderSize);
}

juce::String defaultFileName (const juce::String& programName)
{
    const auto legal = juce::File::createLegalFileName (programName.trim());
    // An empty or all-space program name gives "Untitled".
    return legal.trim().isEmpty() ? juce::String ("Untitled") : legal.trim();
}
} // namespace PresetFiles
