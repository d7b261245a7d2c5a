#include "storage/FileBytes.h"

namespace FileBytes
{
juce::MemoryBlock read (const juce::File& file, size_t maxBytes)
{
    if (file == juce::File() || ! file.existsAsFile())
        return {};

    juce::FileInputStream in (file);
    if (in.failedToOpen())
        return {};

    const auto length = in.getTotalLength();
    if (length <= 0 || (juce::uint64) length > (juce::uint64) maxBytes)
        return {};

    juce::MemoryBlock bytes;
    // A file that shrinks while it is read gives what was there.
    in.readIntoMemoryBlock (bytes, (ssize_t) length);
    return bytes;
}
}
