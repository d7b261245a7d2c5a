#pragma once

#include "library/LibraryMerge.h"
#include "library/ProgramRecordBlock.h"

#include <array>
#include <vector>

class Bank_Program;

// The library in memory: the user's records in their order, the records
// parsed from an import waiting to join them, the category filter with the
// rows it shows, the selected row and the number of records per category.
// No drawing and no files: the list view and the page drive it on the
// message thread.
class LibraryModel
{
public:
    static constexpr int kCountedCategories = 30;
    static constexpr int kShowAll = 0;
    static constexpr int kShowCategory = 1;

    const ProgramRecordBlock& getRecords() const { return library; }
    int size() const { return recordBlockCount (library); }

    // ---- the view ------------------------------------------------------------
    // Rebuilds the rows: every record (kShowAll), or those whose category is
    // the filter category (kShowCategory); no row selected. Then recounts.
    void setFilter (int mode);
    int getFilterMode() const { return filterMode; }
    void setFilterCategory (int category) { filterCategory = category; }
    int getFilterCategory() const { return filterCategory; }

    int getVisibleCount() const { return visibleRecords.size(); }
    // The library index of a row; -1 when there is no such row.
    int recordOfRow (int row) const;

    // Records per category 0-29; a category byte of 30 or more counts nowhere.
    const std::array<int, kCountedCategories>& getCategoryCounts() const { return categoryCounts; }

    // ---- selection -------------------------------------------------------------
    // Only a row of the view is taken; returns whether it was.
    bool selectRow (int row);
    int getSelectedRow() const { return selectedRow; }
    int getSelectedRecord() const { return selectedRecord; }
    // The view has rows and the selected record is one of the library.
    bool hasSelectedRecord() const;
    // Selects the row showing the library record; false when no row does.
    bool selectRecord (int record);

    // ---- edits -------------------------------------------------------------------
    // Names a copy of the record and appends it unless the library holds an
    // equal record or is full; the view is rebuilt with its filter. Returns whether the
    // record was appended and the view shows it: then it is the last row.
    bool addProgram (const juce::String& name, const ProgramRecord& record);
    // The selected record leaves the library; the filter stays.
    void removeSelected();
    // An empty name changes nothing; returns whether the record changed.
    bool renameSelected (const juce::String& name, int category);
    // Empties the library and shows all.
    void clear();

    // ---- imports -------------------------------------------------------------------
    // The pending records become the whole records of data from `start` on,
    // each one once (a record already in the library may come again).
    void parseRecords (const void* data, size_t size, size_t start);
    // Each 159-byte program dump, in order, unpacked into a record.
    void parseProgramDumps (const juce::MemoryBlock& dumps);
    void clearPending() { pending.reset(); }
    int getPendingCount() const { return recordBlockCount (pending); }
    // The pending records join the library at its end (append) or replace it;
    // then all records are shown. Nothing pending, or no room for it, changes
    // nothing.
    void commitPending (bool append);
    // Whether the library still fits in a library file with `more` records
    // added, or with the pending ones: a library that would not is never made
    // (an add or import past it changes nothing).
    bool hasRoomFor (int more) const;
    bool pendingFits (bool append) const;

    // ---- the default library ----------------------------------------------------------
    // The records read from the default library file, no duplicate rule;
    // not an edit. All are shown.
    void replaceFromDefault (const ProgramRecordBlock& records);
    // The library as it now stands after the default library file was read or
    // written again, with the origins of its records, and whether changes of
    // this instance are still waiting for the disk. Not an edit. The filter
    // stays; no row is selected.
    void adoptVersion (LibraryVersion version, bool stillUnsaved);

    // Where each record came from, against the file as last read or written.
    const RecordOrigins& getOrigins() const { return origins; }
    void setOrigins (RecordOrigins newOrigins, bool stillUnsaved);

    // Changed since the library was last on the disk. An instance that changed
    // nothing never writes the file.
    bool hasUnsavedEdits() const { return unsaved; }
    // Counts the edits: it moves with each one that changed the library.
    int getEditCount() const { return editCount; }

private:
    void countCategories();
    void edited();

    int filterMode = kShowAll;
    std::array<int, kCountedCategories> categoryCounts {};
    int filterCategory = 0;
    ProgramRecordBlock library;
    ProgramRecordBlock pending;
    int selectedRow = -1;
    juce::Array<int> visibleRecords;
    int selectedRecord = -1;
    RecordOrigins origins;
    bool unsaved = false;
    int editCount = 0;
};

// The first `count` slots of a group one after another (a slot the group does
// not hold reads as 128 zero bytes). The caller holds the hub's program lock.
juce::MemoryBlock concatenatedSlots (const Bank_Program& group, int count);
