/*
 * Holds one instance's library as a record block, with an origins vector kept index for index
 * beside it, plus a filtered list of visible rows, a selection and a block of pending import
 * records. Every change to the records goes through edited(), which marks them unsaved and counts
 * the edit. A change that adds or removes records then calls setFilter, which rebuilds the visible
 * rows. Records and origins must change together, because the merge reads each record's origin
 * from the same index.
 */
#include "library/LibraryModel.h"

#include "library/LibraryFile.h"
#include "synth/Bank_Program.h"
#include "synth/DSI_Program.h"
#include "synth/SysexMessages.h"

// Rebuilds the rows from nothing and drops the selection, so no row can point at a moved record.
// Categories [5, 2, 5] under a filter of category 5 give the visible records [0, 2].
void LibraryModel::setFilter (int mode)
{
    filterMode = mode;
    selectedRow = -1;
    selectedRecord = -1;
    visibleRecords.clearQuick();

    const int count = size();
    for (int i = 0; i < count; ++i)
        if (mode != kShowCategory || recordBlockGetCategory (library, i) == filterCategory)
            visibleRecords.add (i);

    countCategories();
}

void LibraryModel::countCategories()
{
    categoryCounts.fill (0);
    const int count = size();
    for (int i = 0; i < count; ++i)
    {
        const int category = recordBlockGetCategory (library, i);
        // Categories at or above kCountedCategories are skipped, so the counts array is never
        // indexed out of range.
        if (category < kCountedCategories)
            ++categoryCounts[(size_t) category];
    }
}

int LibraryModel::recordOfRow (int row) const
{
    return juce::isPositiveAndBelow (row, visibleRecords.size()) ? visibleRecords.getUnchecked (row) : -1;
}

bool LibraryModel::selectRow (int row)
{
    if (! juce::isPositiveAndBelow (row, visibleRecords.size()))
        return false;
    selectedRow = row;
    selectedRecord = visibleRecords.getUnchecked (row);
    return true;
}

bool LibraryModel::selectRecord (int record)
{
    // A record hidden by the filter has no row: indexOf gives -1, and selectRow refuses it.
    return record >= 0 && selectRow (visibleRecords.indexOf (record));
}

bool LibraryModel::hasSelectedRecord() const
{
    return getVisibleCount() > 0 && juce::isPositiveAndBelow (selectedRecord, size());
}

bool LibraryModel::addProgram (const juce::String& name, const ProgramRecord& record)
{
    DSI_Program named;
    named.setRecord (record);
    named.setName (name);
    const auto data = named.getData();

    // Nothing is appended when the library already holds kMostRecords.
    const bool appended = hasRoomFor (1) && recordBlockAppend (library, data.data(), data.size());
    if (appended)
    {
        origins.push_back (RecordOrigin::added);
        edited();
    }
    // Runs even when nothing was appended, so the selection is cleared either way.
    setFilter (filterMode);

    // True only if the record was added and passes the filter. Under a filter of category 3, a
    // record of category 1 is added but gives false.
    const bool shown = filterMode != kShowCategory || (int) data[(size_t) kCategoryByte] == filterCategory;
    return appended && shown;
}

void LibraryModel::removeSelected()
{
    if (! hasSelectedRecord())
        return;
    recordBlockRemove (library, selectedRecord);
    // The origin at the same index goes too, keeping origins in step with the records.
    origins.erase (origins.begin() + selectedRecord);
    edited();
    setFilter (filterMode);
}

bool LibraryModel::renameSelected (const juce::String& name, int category)
{
    if (name.isEmpty() || ! hasSelectedRecord())
        return false;
    // The visible rows are not rebuilt here, so the selection stays on the renamed record.
    recordBlockSetName (library, selectedRecord, name);
    recordBlockSetCategory (library, selectedRecord, category);
    edited();
    return true;
}

void LibraryModel::clear()
{
    // Clearing an empty library leaves it saved.
    if (size() > 0)
        edited();
    library.reset();
    origins.clear();
    setFilter (kShowAll);
}

void LibraryModel::parseRecords (const void* data, size_t numBytes, size_t start)
{
    pending.reset();
    // The guard stops numBytes - start from wrapping around as unsigned.
    if (data == nullptr || numBytes < start)
        return;
    pending = recordBlockDistinct (static_cast<const juce::uint8*> (data) + start, numBytes - start);
}

void LibraryModel::parseProgramDumps (const juce::MemoryBlock& dumps)
{
    const auto* bytes = static_cast<const juce::uint8*> (dumps.getData());
    // A dump cut short at the end is dropped: 3 dumps plus 10 bytes make 3 attempts.
    const size_t count = dumps.getSize() / (size_t) Sysex::kProgramDumpSize;

    juce::MemoryBlock records;
    for (size_t k = 0; k < count; ++k)
    {
        DSI_Program program;
        // Dumps that fail to load are skipped.
        if (program.loadFromBytes (bytes + k * (size_t) Sysex::kProgramDumpSize, (size_t) Sysex::kProgramDumpSize))
        {
            const auto record = program.getData();
            records.append (record.data(), record.size());
        }
    }
    parseRecords (records.getData(), records.getSize(), 0);
}

void LibraryModel::commitPending (bool append)
{
    if (getPendingCount() == 0 || ! pendingFits (append))
        return;
    if (! append)
    {
        library.reset();
        origins.clear();
    }
    library.append (pending.getData(), (size_t) getPendingCount() * kProgramBytes);
    // The new records take the imported origin. Appending 4 to 10 records marks origins 10 to 13.
    origins.resize ((size_t) size(), RecordOrigin::imported);
    edited();
    setFilter (kShowAll);
}

bool LibraryModel::hasRoomFor (int more) const
{
    // Computed in int64 so that a large `more` cannot overflow.
    return (juce::int64) size() + more <= LibraryFile::kMostRecords;
}

bool LibraryModel::pendingFits (bool append) const
{
    // A replacing import counts only the pending records.
    return (append ? (juce::int64) size() : 0) + getPendingCount() <= LibraryFile::kMostRecords;
}

void LibraryModel::replaceFromDefault (const ProgramRecordBlock& records)
{
    // Each record's origin is its own index, and unsaved is cleared because the library now
    // matches the file.
    auto version = LibraryVersion::asRead (records);
    version.records.setSize ((size_t) recordBlockCount (records) * kProgramBytes);
    library = std::move (version.records);
    origins = std::move (version.origins);
    unsaved = false;
    setFilter (kShowAll);
}

void LibraryModel::adoptVersion (LibraryVersion version, bool stillUnsaved)
{
    // Keeps the filter mode, though setFilter still clears the selection.
    library = std::move (version.records);
    setOrigins (std::move (version.origins), stillUnsaved);
    setFilter (filterMode);
}

void LibraryModel::setOrigins (RecordOrigins newOrigins, bool stillUnsaved)
{
    origins = std::move (newOrigins);
    unsaved = stillUnsaved;
}

void LibraryModel::edited()
{
    unsaved = true;
    ++editCount;
}

// Joins the first `count` slots of the group in order, record after record.
juce::MemoryBlock concatenatedSlots (const Bank_Program& group, int count)
{
    juce::MemoryBlock slots;
    for (int n = 0; n < count; ++n)
    {
        const auto record = group.getSlot (n);
        slots.append (record.data(), record.size());
    }
    return slots;
}
