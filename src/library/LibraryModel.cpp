#include "library/LibraryModel.h"

#include "synth/Bank_Program.h"
#include "synth/DSI_Program.h"
#include "synth/SysexMessages.h"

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

    const bool appended = recordBlockAppend (library, data.data(), data.size());
    if (appended)
        logEdit ({ LibraryEdit::Kind::add, size() - 1, {}, data, {} });
    setFilter (filterMode);

    const bool shown = filterMode != kShowCategory || (int) data[(size_t) kCategoryByte] == filterCategory;
    return appended && shown;
}

void LibraryModel::removeSelected()
{
    if (! hasSelectedRecord())
        return;
    logEdit ({ LibraryEdit::Kind::remove, selectedRecord, recordBlockGetRecord (library, selectedRecord), {}, {} });
    recordBlockRemove (library, selectedRecord);
    setFilter (filterMode);
}

bool LibraryModel::renameSelected (const juce::String& name, int category)
{
    if (name.isEmpty() || ! hasSelectedRecord())
        return false;
    const auto before = recordBlockGetRecord (library, selectedRecord);
    recordBlockSetName (library, selectedRecord, name);
    recordBlockSetCategory (library, selectedRecord, category);
    logEdit ({ LibraryEdit::Kind::rename, selectedRecord, before, recordBlockGetRecord (library, selectedRecord), {} });
    return true;
}

void LibraryModel::clear()
{
    if (size() > 0)
        logEdit ({ LibraryEdit::Kind::clear, -1, {}, {}, {} });
    library.reset();
    setFilter (kShowAll);
}

void LibraryModel::parseRecords (const void* data, size_t numBytes, size_t start)
{
    pending.reset();
    if (data == nullptr || numBytes < start)
        return;
    pending = recordBlockDistinct (static_cast<const juce::uint8*> (data) + start, numBytes - start);
}

void LibraryModel::parseProgramDumps (const juce::MemoryBlock& dumps)
{
    const auto* bytes = static_cast<const juce::uint8*> (dumps.getData());
    const size_t count = dumps.getSize() / (size_t) Sysex::kProgramDumpSize;

    juce::MemoryBlock records;
    for (size_t k = 0; k < count; ++k)
    {
        DSI_Program program;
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
    if (getPendingCount() == 0)
        return;
    logEdit ({ append ? LibraryEdit::Kind::append : LibraryEdit::Kind::replace, -1, {}, {}, pending });
    if (! append)
        library.reset();
    library.append (pending.getData(), pending.getSize());
    setFilter (kShowAll);
}

void LibraryModel::replaceFromDefault (const ProgramRecordBlock& records)
{
    library = records;
    library.setSize ((size_t) recordBlockCount (records) * kProgramBytes);
    setFilter (kShowAll);
}

void LibraryModel::adoptRecords (const ProgramRecordBlock& records)
{
    library = records;
    library.setSize ((size_t) recordBlockCount (records) * kProgramBytes);
    setFilter (filterMode);
}

void LibraryModel::logEdit (LibraryEdit edit)
{
    unsavedEdits.push_back (std::move (edit));
}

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
