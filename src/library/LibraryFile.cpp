#include "library/LibraryFile.h"

#include "storage/AtomicFile.h"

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

juce::Result write (const juce::File& file, const ProgramRecordBlock& records)
{
    return AtomicFile::write (file, buildImage (records));
}
} // namespace LibraryFile
