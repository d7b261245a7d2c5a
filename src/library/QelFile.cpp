/*
 * Connects the library model to the shared list view: rows map to model records, and each change
 * to the records is followed by a rebuild that scrolls to the top, repaints and tells listeners
 * the counts changed. Selections report the selected record, and library edits run inside a
 * wrapper that compares the model's edit count before and after to decide whether onEdited fires.
 */
#include "library/QelFile.h"

#include "synth/Bank_Program.h"

ProgramListView::RowContent QelFile::getRowContent (int row) const
{
    const int record = model.recordOfRow (row);
    return { recordBlockGetName (model.getRecords(), record), recordBlockGetCategory (model.getRecords(), record) };
}

void QelFile::notify (int code, int value)
{
    listeners.call ([code, value] (QelFileListener& l) { l.qelFileEvent (code, value); });
}

void QelFile::doubleClicked()
{
    listeners.call ([] (QelFileListener& l) { l.qelFileDoubleClicked (0, 0); });
}

void QelFile::viewRebuilt()
{
    resetScroll();
    repaint();
    notify (kCountsChanged, kAllCounters);
}

void QelFile::setFilter (int mode)
{
    model.setFilter (mode);
    viewRebuilt();
}

void QelFile::selectRow (int row)
{
    if (! model.selectRow (row))
        return;
    repaint();
    notify (kRowSelected, model.getSelectedRecord());
}

void QelFile::selectRowAndReveal (int row)
{
    if (! model.selectRow (row))
        return;

    // Steps of one row, as the Up and Down keys make them: the view moves
    // only when the row would leave it.
    const int capacity = getCapacity();
    const int count = getNumRows();
    int first = getFirstVisibleRow();
    if (row < first)
        first = juce::jmax (0, juce::jmin (count - capacity, row < capacity - 1 ? 0 : juce::jmin (count - 1, row)));
    if (row > first + capacity - 1)
        first = row < capacity - 1 ? 0 : juce::jmin (count - capacity, juce::jmin (count - 1, first + 1));
    setFirstVisibleRow (first);

    notify (kRowSelected, model.getSelectedRecord());
}

template <typename Edit>
void QelFile::editing (Edit&& edit)
{
    const auto before = model.getEditCount();
    edit();
    // onEdited may be empty; it fires only when the model counted an edit, so an edit the model
    // declined calls nobody.
    if (model.getEditCount() != before && onEdited)
        onEdited();
}

void QelFile::addProgram (const juce::String& name, const ProgramRecord& record)
{
    editing ([&] {
        const bool shown = model.addProgram (name, record);
        viewRebuilt();
        // Selecting after the rebuild, since the rebuild reset the scroll; the new record is taken
        // to be the view's last row.
        if (shown)
            selectRow (getNumRows() - 1);
    });
}

void QelFile::removeSelected()
{
    if (! model.hasSelectedRecord())
        return;
    editing ([this] {
        model.removeSelected();
        viewRebuilt();
    });
}

void QelFile::renameSelected (const juce::String& name, int category)
{
    editing ([&] {
        if (model.renameSelected (name, category))
            repaint();
    });
}

void QelFile::clear()
{
    editing ([this] {
        model.clear();
        viewRebuilt();
    });
}

void QelFile::commitPending (bool append)
{
    if (model.getPendingCount() == 0)
        return;
    editing ([&] {
        model.commitPending (append);
        viewRebuilt();
    });
}

void QelFile::replaceFromDefault (const ProgramRecordBlock& records)
{
    model.replaceFromDefault (records);
    viewRebuilt();
}

void QelFile::adoptVersion (LibraryVersion version, const std::vector<int>& fromBefore, bool unsaved)
{
    // Same records: only the origins change, so the view, scroll and selection stay as they are.
    if (version.records == model.getRecords())
    {
        model.setOrigins (std::move (version.origins), unsaved);
        return;
    }

    // fromBefore maps the old selected record to its index in the new records; no selection, or an
    // index past its end, gives -1.
    const int selected = model.hasSelectedRecord() && (size_t) model.getSelectedRecord() < fromBefore.size()
                             ? fromBefore[(size_t) model.getSelectedRecord()]
                             : -1;
    model.adoptVersion (std::move (version), unsaved);
    viewRebuilt();
    // Restored without notify, so listeners do not apply the record again.
    if (model.selectRecord (selected))
        repaint();
}

void QelFile::importGroup (const Bank_Program& group, int count, juce::SpinLock& programLock)
{
    juce::MemoryBlock slots;
    {
        const juce::SpinLock::ScopedLockType sl (programLock);
        slots = concatenatedSlots (group, count);
    }
    model.parseRecords (slots.getData(), slots.getSize(), 0);
}
