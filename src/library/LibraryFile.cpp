#include "library/LibraryFile.h"

#include "storage/AtomicFile.h"
#include "storage/FileBytes.h"
#include "storage/LinkTarget.h"

#include <cstring>

namespace LibraryFile
{
Content classify (const void* data, size_t size)
{
    const auto* bytes = static_cast<const juce::uint8*> (data);
    if (bytes == nullptr || size == 0)
        return Content::foreign;
    if (size >= (size_t) kTagSize && std::memcmp (bytes, kLeadTag, (size_t) kTagSize) == 0)
        return Content::library;
    return bytes[0] == 0xF0 ? Content::groupFile : Content::foreign;
}

juce::MemoryBlock buildImage (const ProgramRecordBlock& records)
{
    juce::MemoryBlock image;
    image.append (kLeadTag, (size_t) kTagSize);
    image.append (records.getData(), (size_t) recordBlockCount (records) * kProgramBytes);
    image.append (kTrailTag, (size_t) kTagSize);
    return image;
}

ProgramRecordBlock recordsOf (const void* data, size_t size)
{
    if (classify (data, size) != Content::library)
        return {};

    const size_t count = (size - (size_t) kTagSize) / (size_t) kProgramBytes;
    return ProgramRecordBlock (static_cast<const juce::uint8*> (data) + kTagSize, count * (size_t) kProgramBytes);
}

OnDisk read (const juce::File& file)
{
    OnDisk found;
    if (file == juce::File())
        return found;
    if (! file.existsAsFile())
    {
        // Nothing there yet is an empty library, which a save makes; a path
        // no save can make a file at (a loop of links, a folder, a ".." past
        // a folder not made yet) is told, not shown as one.
        const auto followed = LinkTarget::follow (file);
        if (! followed.wasOk())
        {
            found.state = OnDisk::State::cannotOpen;
            found.error = std::strerror (followed.error);
        }
        return found;
    }

    // The tags around whole records; an empty file is an empty library.
    auto holdsWholeRecords = [] (juce::int64 size) {
        return size == 0 || (size >= 2 * kTagSize && (size - 2 * kTagSize) % kProgramBytes == 0);
    };
    const auto size = file.getSize();
    if (size > (juce::int64) ProgramFiles::kMaxBytes || ! holdsWholeRecords (size))
    {
        found.state = OnDisk::State::damaged;
        return found;
    }

    auto got = FileBytes::readTelling (file, ProgramFiles::kMaxBytes);
    if (got.unreadable)
    {
        found.state = OnDisk::State::cannotOpen;
        found.error = got.error;
        return found;
    }
    // The file read may be a newer one than the size above was of: what was read is judged.
    const auto& bytes = got.bytes;
    if (got.tooLarge || ! holdsWholeRecords ((juce::int64) bytes.getSize())
        || (bytes.getSize() > 0 && classify (bytes.getData(), bytes.getSize()) != Content::library))
    {
        found.state = OnDisk::State::damaged;
        return found;
    }

    found.state = OnDisk::State::read;
    found.bytes = std::move (got.bytes);
    found.records = recordsOf (found.bytes.getData(), found.bytes.getSize());
    return found;
}

juce::Result write (const juce::File& file, const ProgramRecordBlock& records)
{
    return AtomicFile::write (file, buildImage (records));
}
} // namespace LibraryFile
