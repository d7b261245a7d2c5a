#include "storage/FileBytes.h"

namespace FileBytes
{
juce::MemoryBlock read (const juce::File& file, size_t maxBytes)
{
    return readTelling (file, maxBytes).bytes;
}

Found readTelling (const juce::File& file, size_t maxBytes)
{
    Found found;
    if (file == juce::File() || ! file.existsAsFile())
        return found;

    juce::FileInputStream in (file);
    if (in.failedToOpen())
    {
        found.unreadable = true;
        return found;
    }

    const auto length = in.getTotalLength();
    if (length <= 0 || (juce::uint64) length > (juce::uint64) maxBytes)
        return found;

    // A file that shrinks while it is read gives what was there.
    in.readIntoMemoryBlock (found.bytes, (ssize_t) length);
    found.unreadable = in.getStatus().failed();
    if (found.unreadable)
        found.bytes.reset();
    return found;
}
}
