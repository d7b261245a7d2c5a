/*
 * Keeps one row per host program: rowMap maps row n to program n, and each row's name comes from
 * the processor while its category byte comes from the hub's program group under the program lock.
 * The selection is held both as a row and as a preset index and changes in three ways:
 * setIndexList clears it, selectRow and rowPressed set it and tell the listeners, and
 * followHostProgram sets it and scrolls to it without telling anyone. A right-button press first
 * reports the selection, then the column code.
 */
#include "library/Plugin_File.h"

#include "plugin/KorvexAudioProcessor.h"

Plugin_File::Plugin_File (KorvexAudioProcessor& p) : processor (p)
{
}

void Plugin_File::setIndexList (const std::array<int, 4>& widths)
{
    columnWidths = widths;
    // Rebuilt from scratch on each call; the map is the identity, 0 to getNumPrograms() - 1, and
    // rowCount caches its size.
    rowMap.clearQuick();
    for (int i = 0; i < processor.getNumPrograms(); ++i)
        rowMap.add (i);
    rowCount = rowMap.size();
    selectedRow = -1;
    selectedPreset = -1;
    resetScroll();
    repaint();
}

ProgramListView::RowContent Plugin_File::getRowContent (int row) const
{
    const int preset = rowMap[row];
    auto& hub = processor.getHub();
    ProgramRecord record;
    {
        // The lock covers only the assignment to the local record, so the category byte and the
        // name are read after it is released.
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        record = hub.getProgramGroup().getSlot (preset);
    }
    return { processor.getProgramName (preset), (int) record[(size_t) kCategoryByte] };
}

void Plugin_File::notify (int code)
{
    listeners.call ([code] (PlugFileListener& l) { l.plugFileEvent (code, 0); });
}

void Plugin_File::selectRow (int row)
{
    // Rows outside 0 to rowCount - 1, such as -1 or 40 with forty rows, leave the selection
    // unchanged and send nothing.
    if (! juce::isPositiveAndBelow (row, rowCount))
        return;
    selectedRow = row;
    selectedPreset = rowMap[row];
    repaint();
    notify (kRowSelected);
}

void Plugin_File::followHostProgram()
{
    const int index = processor.getCurrentProgram();   // a negative index becomes 0 there
    // When the current program is already the selected row, this returns without scrolling.
    if (! juce::isPositiveAndBelow (index, rowCount) || index == selectedRow)
        return;
    selectedRow = index;
    selectedPreset = rowMap[index];
    scrollRowToTop (juce::jmin (rowCount - 1, index));
}

int Plugin_File::rightClickCode (int x) const
{
    // Each counted column is measured with the next one's width: with widths
    // 50 and 180, x below 180 is the number and name, from 180 on the category.
    int column = 0;
    // The loop stops at the first counted column whose open interval holds x, which gives 90;
    // running through both counted columns gives 88.
    for (int left = 0; column < kCountedColumns; left += columnWidths[(size_t) column], ++column)
        if (left < x && x < left + columnWidths[(size_t) column + 1])
            break;
    return column == kCountedColumns ? kRightClickCategory : kRightClickElsewhere;
}

void Plugin_File::rowPressed (int row, const juce::MouseEvent& e)
{
    // Selecting first means listeners always receive 65 before any right-click code for the same
    // press.
    selectRow (row);
    if (e.mods.isRightButtonDown())
        notify (rightClickCode (e.x));
}

void Plugin_File::doubleClicked()
{
    listeners.call ([] (PlugFileListener& l) { l.plugFileDoubleClicked (0, 0); });
}
