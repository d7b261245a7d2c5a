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
    if (! in.failedToOpen())
    {
        const auto length = (juce::uint64) in.getTotalLength();
        found.tooLarge = length > (juce::uint64) maxBytes;

        // Another writer may rename a new file over the name at any moment:
        // the file opened is read to its end, whatever size the name showed.
        // One that shrinks while it is read gives what was there.
        juce::MemoryOutputStream out (found.bytes, false);
        if (! found.tooLarge)
            out.preallocate ((size_t) length);
        char chunk[8192];
        for (int got; ! found.tooLarge && (got = in.read (chunk, (int) sizeof (chunk))) > 0;)
        {
            found.tooLarge = out.getDataSize() + (size_t) got > maxBytes;
            if (! found.tooLarge)
                out.write (chunk, (size_t) got);
        }
    }

    found.unreadable = in.getStatus().failed();
    if (found.unreadable)
        found.error = in.getStatus().getErrorMessage();
    if (found.unreadable || found.tooLarge)
        found.bytes.reset();
    return found;
}
}
