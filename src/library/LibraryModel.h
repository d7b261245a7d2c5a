#pragma once

#include "library/LibraryEdits.h"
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

    // ---- edits -------------------------------------------------------------------
    // Names a copy of the record and appends it unless the library holds an
    // equal record; the view is rebuilt with its filter. Returns whether the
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
    // then all records are shown. Nothing pending changes nothing.
    void commitPending (bool append);

    // ---- the default library ----------------------------------------------------------
    // The records read from the default library file, no duplicate rule;
    // not an edit.
    void replaceFromDefault (const ProgramRecordBlock& records);
    // The records the default library file holds after another instance's
    // changes and this one's own were put together; not an edit. The filter
    // stays; no row is selected.
    void adoptRecords (const ProgramRecordBlock& records);

    // The edits made since the library was last on the disk, in order; an
    // instance that changed nothing never writes another's file.
    const std::vector<LibraryEdit>& getUnsavedEdits() const { return unsavedEdits; }
    bool hasUnsavedEdits() const { return ! unsavedEdits.empty(); }
    // The library as it is now is on the disk.
    void markSaved() { unsavedEdits.clear(); }

private:
    void countCategories();
    void logEdit (LibraryEdit edit);

    int filterMode = kShowAll;
    std::array<int, kCountedCategories> categoryCounts {};
    int filterCategory = 0;
    ProgramRecordBlock library;
    ProgramRecordBlock pending;
    int selectedRow = -1;
    juce::Array<int> visibleRecords;
    int selectedRecord = -1;
    std::vector<LibraryEdit> unsavedEdits;
};

// The first `count` slots of a group one after another (a slot the group does
// not hold reads as 128 zero bytes). The caller holds the hub's program lock.
juce::MemoryBlock concatenatedSlots (const Bank_Program& group, int count);
