/*
 * Replays recorded library edits, in order, on a record block that may have changed since they
 * were made. A remove or rename looks for its record by its bytes rather than trusting its stored
 * index alone. An append cuts the block to its whole records before joining the new ones, and a
 * replace or clear ignores what the block held.
 */
#include "library/LibraryEdits.h"

#include <cstring>

namespace
{
// False for an index outside the block, so a stale index from an edit never reads past the
// records.
bool recordIs (const ProgramRecordBlock& records, int n, const ProgramRecord& record)
{
    return n >= 0 && n < recordBlockCount (records)
           && std::memcmp (static_cast<const juce::uint8*> (records.getData()) + (size_t) n * kProgramBytes,
                           record.data(), record.size()) == 0;
}

// Where the record is now: its old place when it is still there (twins from
// imports stay apart), else the first equal record; -1 when it is gone.
int findRecord (const ProgramRecordBlock& records, int oldIndex, const ProgramRecord& record)
{
    // Checking the old place first keeps twins apart: with equal records at 1 and 3 and an old
    // index of 3, the record at 3 is taken, not the one at 1.
    if (recordIs (records, oldIndex, record))
        return oldIndex;
    for (int n = 0; n < recordBlockCount (records); ++n)
        if (recordIs (records, n, record))
            return n;
    return -1;
}
} // namespace

void applyLibraryEdits (ProgramRecordBlock& records, const std::vector<LibraryEdit>& edits)
{
    using Kind = LibraryEdit::Kind;
    for (const auto& edit : edits)
    {
        switch (edit.kind)
        {
            case Kind::add:
                recordBlockAppend (records, edit.after.data(), edit.after.size());
                break;
            case Kind::remove:
                recordBlockRemove (records, findRecord (records, edit.index, edit.before));
                break;
            case Kind::rename:
                if (const int n = findRecord (records, edit.index, edit.before); n >= 0)
                    std::memcpy (static_cast<juce::uint8*> (records.getData()) + (size_t) n * kProgramBytes,
                                 edit.after.data(), edit.after.size());
                break;
            case Kind::clear:
                records.reset();
                break;
            case Kind::append:
                // Cuts the block to count * kProgramBytes, so the appended records start on a
                // record boundary.
                records.setSize ((size_t) recordBlockCount (records) * kProgramBytes);
                records.append (edit.records.getData(), edit.records.getSize());
                break;
            case Kind::replace:
                records = edit.records;
                break;
        }
    }
}
