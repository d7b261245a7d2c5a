#pragma once

#include "ui/controls/ListenerArray.h"
#include "ui/controls/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

class KorvexAudioProcessor;

// The scrolling list of program cells of the mirrored groups: the forty
// programs of one group (mode 0) or every program of the user groups that
// carries one category (mode 1). Each row shows number, name and category.
//
// A left click selects a cell and tells the listeners (code kCellSelected);
// a right click does the same, then tells them a second time which part of
// the row it hit (kCategoryClicked or kProgramClicked). A click on a grid
// without cells tells nobody. Listeners read the code, group and slot from
// the grid. The grid only reads the groups.
class QelGrid : public juce::Component,
                public juce::ChangeListener
{
public:
    // GridMessageCode: what the current notification is about.
    static constexpr int kCellSelected = 91;      // '['
    static constexpr int kCategoryClicked = 88;   // 'X'
    static constexpr int kProgramClicked = 90;    // 'Z'

    static constexpr int kGroupMode = 0;
    static constexpr int kCategoryMode = 1;

    explicit QelGrid (KorvexAudioProcessor& processor);

    void addListener (GridListener* listener) { listeners.add (listener); }
    void removeListener (GridListener* listener) { listeners.remove (listener); }

    // The widths the right-click test walks; also clears the selection and scrolls to the top.
    void setColumnWidths (const std::vector<int>& widths);
    void setCountedColumns (int count) { countedColumns = count; }

    // Rebuilds the cells for (mode, value); selection none, scrolled to the
    // top. The selected group and slot stay. Owners call it with the grid's
    // own mode and value after programs changed.
    void setContent (int mode, int value);
    // Rebuilds the cells with the grid's own mode and value, after programs
    // changed. While the cells are the same group's, the selection and the
    // scroll position stay.
    void refresh();
    // Sets what the next setContent (getMode(), getModeValue()) rebuilds, leaving the cells.
    void setModeAndValue (int mode, int value);

    // Selects a cell as a click would (notifies kCellSelected), without scrolling.
    // An index outside the cells does nothing.
    void selectCell (int index);
    // The cell `delta` cells from the selected one, as selectCell (the up and down keys).
    void selectCellFromSelection (int delta) { selectCell (selectedIndex + delta); }
    // Marks the cell selected and scrolls it into view, telling nobody; the
    // selected group and slot stay.
    void showCellSelected (int index);

    int getSelectedIndex() const { return selectedIndex; }
    int getSelectedGroup() const { return selectedGroup; }
    int getSelectedSlot() const { return selectedSlot; }
    int getMessageCode() const { return messageCode; }
    int getMode() const { return mode; }
    int getModeValue() const { return modeValue; }
    int getCellCount() const { return (int) cellSlots.size(); }
    int getCellGroup (int index) const { return cellGroups[(size_t) index]; }
    int getCellSlot (int index) const { return cellSlots[(size_t) index]; }
    int getTopRow() const { return topRow; }
    int getVisibleRows() const { return rowHeight > 0 ? getHeight() / rowHeight : 0; }
    int getScrollBarWidth() const { return scrollBarWidth; }

    // Look, set by the owner.
    struct Colours
    {
        juce::uint32 rowBackground, selectedRow;
        juce::uint32 number, name, category;
        juce::uint32 selectedNumber, selectedName, selectedCategory;
    };
    void setColours (const Colours& c) { colours = c; repaint(); }
    void setRowHeight (int height) { rowHeight = juce::jmax (1, height); repaint(); }
    void setFontHeight (int height) { fontHeight = height; repaint(); }
    void setScrollBarWidth (int width) { scrollBarWidth = width; repaint(); }

    // The row's area as the grid paints it (for repainting one row).
    juce::Rectangle<int> rowBounds (int cellIndex) const;

    // "U: 1  1  1" .. "F:5  5  8".
    static juce::String numberText (int group, int slot);
    // The right-click test: which code a right click at x gives.
    int codeForRightClickAt (int x) const;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

private:
    int maxTopRow() const { return juce::jmax (0, getCellCount() - getVisibleRows()); }
    bool inListArea (int x) const { return x > 0 && x < getWidth() - scrollBarWidth; }
    void notifyListeners();
    void scrollTo (int position);
    void setSelected (int index);
    void paintCell (juce::Graphics&, int cell, int y);
    void paintScrollBar (juce::Graphics&);

    KorvexAudioProcessor& processor;
    ListenerArray<GridListener> listeners;

    int selectedIndex = -1;
    int countedColumns = 0;
    int selectedSlot = 0;
    int selectedGroup = 0;
    int messageCode = 0;
    std::vector<int> cellSlots, cellGroups;
    int mode = kGroupMode;
    int modeValue = 0;

    const int thumbHeight = 31;
    int scrollBarWidth = 18;
    juce::Image rowPicture, thumbPicture;
    Colours colours {};
    int topRow = 0;
    int rowHeight = 46;
    int scrollPosition = 0;
    int fontHeight = 14;
    std::vector<int> columnWidths;
    bool listDrag = false;
    bool scrollDrag = false;
};

// The bank view's and the write window's common grid set-up: column widths
// 50, 140, 100, 0 (two counted), 46-pixel rows, 14-pixel text, the program
// list's colours, a 32-pixel scroll bar.
void setUpProgramGrid (QelGrid& grid);
