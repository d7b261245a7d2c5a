/*
 * Checks and builds the banks file image. isWhole wants the exact size and both tags; countGroups,
 * given only the opening tag, counts the complete groups from group 0 on; build fills a zeroed
 * block and writes every slot of every group.
 */
#include "storage/BanksFile.h"

#include "synth/Bank_Program.h"

#include <cstring>

namespace
{
bool tagAt (const juce::uint8* bytes, size_t numBytes, size_t offset, const char* tag)
{
    // The bounds check comes first, so memcmp never reads past the end.
    return offset + BanksFile::kTagBytes <= numBytes && std::memcmp (bytes + offset, tag, BanksFile::kTagBytes) == 0;
}
} // namespace

namespace BanksFile
{
bool isWhole (const void* data, size_t numBytes)
{
    const auto* bytes = static_cast<const juce::uint8*> (data);
    return bytes != nullptr && numBytes == (size_t) kFileBytes
           && tagAt (bytes, numBytes, 0, kOpeningTag)
           && tagAt (bytes, numBytes, (size_t) kFileBytes - kTagBytes, kClosingTag);
}

int countGroups (const void* data, size_t numBytes)
{
    const auto* bytes = static_cast<const juce::uint8*> (data);
    if (bytes == nullptr || ! tagAt (bytes, numBytes, 0, kOpeningTag))
        return 0;

    int count = 0;
    while (count < kNumGroups && groupOffset (count) + kGroupBytes <= numBytes)
        ++count;
    return count;
}

juce::MemoryBlock build (const juce::OwnedArray<Bank_Program>& groups)
{
    juce::MemoryBlock file ((size_t) kFileBytes, true);
    auto* bytes = static_cast<juce::uint8*> (file.getData());

    std::memcpy (bytes, kOpeningTag, (size_t) kTagBytes);
    for (int g = 0; g < kNumGroups; ++g)
    {
        // An OwnedArray gives null for an index past its size, so missing groups come out all
        // default.
        const auto* group = groups[g];
        const size_t stored = group != nullptr ? group->getSlotStore().size() : 0;
        for (int n = 0; n < kSlotsPerGroup; ++n)
        {
            // stored counts bytes: slot n comes from the group only when n * 128 lies below it,
            // e.g. 640 bytes give slots 0-4 and the rest get the default program.
            const ProgramRecord record = (size_t) n * kProgramBytes < stored ? group->getSlot (n) : basicProgram();
            std::memcpy (bytes + groupOffset (g) + (size_t) n * kProgramBytes, record.data(), (size_t) kProgramBytes);
        }
    }
    std::memcpy (bytes + kFileBytes - kTagBytes, kClosingTag, (size_t) kTagBytes);
    return file;
}
}
