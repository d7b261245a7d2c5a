#pragma once

#include "library/LibraryEdits.h"
#include "library/LibraryFile.h"

#include <optional>

// The default library on the disk, which every instance of the plug-in
// shares: read when the LIBRARY page opens and written after every change.
// - A file that is there but cannot be read is never written over: it is
//   kept aside (KeepAside) and the library starts empty; when it cannot be
//   moved, nothing is written to the default library at all.
// - When the file changed on the disk since this instance read or wrote it
//   (another instance wrote it), this instance's own edits are made again on
//   what the file holds now, and that is written, instead of this instance's
//   older copy.
// No drawing: the library page shows what happened.
class LibraryStore
{
public:
    explicit LibraryStore (juce::File file);

    const juce::File& getFile() const { return file; }

    struct Opened
    {
        ProgramRecordBlock records;
        bool unreadable = false;
        juce::File keptAs;   // where an unreadable file went; empty when it could not be moved
    };
    Opened open();

    struct Saved
    {
        juce::Result result = juce::Result::ok();
        // When another instance had changed the file: what was written, the
        // library as it now stands.
        std::optional<ProgramRecordBlock> merged;
        juce::File keptAs;   // an unreadable file found there, moved aside before the write
    };
    // Writes the library, or the edits made on the file's newer contents.
    // On failure nothing on the disk changed; the caller keeps its edits for
    // the next try.
    Saved save (const ProgramRecordBlock& library, const std::vector<LibraryEdit>& edits);

private:
    // Moves an unreadable file aside (keptAs: where to, or empty); false
    // when it is still there, and so must not be written over.
    bool moveAside (juce::File& keptAs) const;
    juce::Result leftAsItIs() const;
    juce::Result writeImage (const juce::MemoryBlock& image);

    juce::File file;
    // The file's bytes as this instance last read or wrote them.
    juce::MemoryBlock lastKnown;
    // An unreadable file that could not be moved aside stays untouched.
    bool mustNotWrite = false;
};
