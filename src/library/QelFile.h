#pragma once

#include "library/LibraryModel.h"
#include "library/ProgramListView.h"
#include "ui/controls/ListenerArray.h"
#include "ui/controls/ListenerInterfaces.h"

class Bank_Program;

// The library list of the LIBRARY page: the library model, shown one row per
// record of the current view. Rebuilding the view returns to the top with no
// row selected and reports the recount (202); selecting a row reports the
// selected record (201).
class QelFile : public ProgramListView
{
public:
    static constexpr int kRowSelected = 201;
    static constexpr int kCountsChanged = 202;
    static constexpr int kAllCounters = 100;

    QelFile() = default;

    void addListener (QelFileListener* listener) { listeners.add (listener); }
    const LibraryModel& getModel() const { return model; }

    // ---- the view -------------------------------------------------------------------
    void setFilter (int mode);
    void setFilterCategory (int category) { model.setFilterCategory (category); }
    // A row of the view, without scrolling; reports 201. Other rows: nothing.
    void selectRow (int row);
    // The Up and Down keys: as selectRow, scrolling the row into view.
    void selectRowAndReveal (int row);

    // ---- edits (each rebuilds the view) ----------------------------------------------
    // Each one that changed the library calls onEdited afterwards.
    void addProgram (const juce::String& name, const ProgramRecord& record);
    void removeSelected();
    void renameSelected (const juce::String& name, int category);
    void clear();
    void commitPending (bool append);
    std::function<void()> onEdited;

    // ---- the default library (not edits) ------------------------------------------------
    void replaceFromDefault (const ProgramRecordBlock& records);
    // The library as the default library file now holds it, with this
    // instance's waiting changes made on it (LibraryStore::sync). The view is
    // rebuilt only when the records changed; the selected record stays
    // selected while it is there, without being applied again.
    void adoptVersion (LibraryVersion version, const std::vector<int>& fromBefore, bool unsaved);

    // ---- imports into the pending records ----------------------------------------------
    void parseRecords (const void* data, size_t size, size_t start) { model.parseRecords (data, size, start); }
    void parseProgramDumps (const juce::MemoryBlock& dumps) { model.parseProgramDumps (dumps); }
    // The first `count` slots of the group; takes the hub's program lock itself.
    void importGroup (const Bank_Program& group, int count, juce::SpinLock& programLock);
    void clearPending() { model.clearPending(); }

protected:
    int getNumRows() const override { return model.getVisibleCount(); }
    RowContent getRowContent (int row) const override;
    int getHighlightedRow() const override { return model.getSelectedRow(); }
    void rowPressed (int row, const juce::MouseEvent&) override { selectRow (row); }
    void doubleClicked() override;

private:
    void viewRebuilt();
    void notify (int code, int value);
    // Runs an edit; tells onEdited when it changed the library.
    template <typename Edit>
    void editing (Edit&& edit);

    ListenerArray<QelFileListener> listeners;
    LibraryModel model;
};
