#pragma once

#include "library/ProgramRecordBlock.h"
#include "storage/ProgramFiles.h"

#include <juce_core/juce_core.h>

// Library files ("*.p5_l", and the default library "default_Lib..p5_l" in the
// settings folder): a 13-byte lead tag, the records in order, a 13-byte trail
// tag. No count, version or checksum: N records make N * 128 + 26 bytes.
namespace LibraryFile
{
constexpr const char* kLeadTag = "PX______Libr>";
constexpr const char* kTrailTag = "<PX______Libr";
constexpr int kTagSize = 13;

// The most records a library file may hold: a larger one would be over the
// readers' size limit, so it is never written.
constexpr int kMostRecords = (int) ((ProgramFiles::kMaxBytes - 2 * (size_t) kTagSize) / (size_t) kProgramBytes);

// What a file chosen for import turns out to be.
enum class Content
{
    library,     // starts with the lead tag: records follow it
    groupFile,   // starts with F0: program dumps, read as a program-group file
    foreign      // anything else: nothing of it is imported
};
Content classify (const void* data, size_t size);

// The file image: both tags around the records. An empty library gives the
// 26 bytes of tags, so a library emptied on purpose stays empty.
juce::MemoryBlock buildImage (const ProgramRecordBlock& records);

// The whole records of a file with the lead tag (the trail tag is what is
// left over after the last whole record); empty for any other data.
ProgramRecordBlock recordsOf (const void* data, size_t size);

// A library file as found on the disk.
struct OnDisk
{
    enum class State
    {
        missing,      // no file there yet: a save makes one
        read,         // an empty file reads as an empty library
        damaged,      // its contents are not a library: no lead tag, over the
                      // size limit, or a record cut short
        cannotOpen    // it could not be read now (no descriptor left, no
                      // permission, an input error), or the path leads the
                      // system to no file (a folder, a loop of links, a
                      // ".." past a folder not made yet): nothing is
                      // known of it
    };
    State state = State::missing;
    juce::MemoryBlock bytes;     // the whole file, when read
    ProgramRecordBlock records;  // its whole records, when read
    juce::String error;          // why it could not be opened
};
OnDisk read (const juce::File& file);

// Writes the image through a temporary file renamed over the target.
juce::Result write (const juce::File& file, const ProgramRecordBlock& records);
}
