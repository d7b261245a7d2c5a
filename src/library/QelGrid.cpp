/*
 * Builds a list of program cells from the processor's groups, and draws and scrolls it. setContent
 * fills two parallel vectors of group and slot indices, either every slot of one group or every
 * slot of the user groups whose category byte matches, and painting later reads each cell's name
 * and category from the hub under its program lock. Scrolling keeps topRow and scrollPosition
 * equal and clamped to the cells that overflow the visible rows; clicks select a cell and notify
 * listeners, who read the message code, group and slot back from the grid.
 */
#include "library/QelGrid.h"

#include "plugin/KorvexAudioProcessor.h"
#include "resources/PanelPictures.h"
#include "synth/LocationText.h"
#include "synth/ParameterTable.h"

namespace
{
constexpr int kUserGroups = 5;
constexpr int kTextX = 7;
constexpr int kCategoryX = 170;
constexpr int kRowPictureInset = 15;   // the row panel stops short of the scroll bar
constexpr int kSourceThumbWidth = 18;

// A zero background turns off both the unselected row fill and the scroll track fill.
const QelGrid::Colours kProgramGridColours {
    0x00000000, 0x22038FBE,               // row backgrounds: none; selected
    0xFFD6D6D6, 0xFFD6D6D6, 0xFF35C5F4,   // number, name, category
    0xFFFFFFFF, 0xFFFFFFFF, 0xFF76D8F8,   // the same, selected
};
} // namespace

void setUpProgramGrid (QelGrid& grid)
{
    // setColumnWidths sets the counted columns to the number of widths, so setCountedColumns must
    // come after it to leave two.
    grid.setColumnWidths ({ 50, 140, 100, 0 });
    grid.setRowHeight (46);
    grid.setFontHeight (14);
    grid.setCountedColumns (2);
    grid.setColours (kProgramGridColours);
    grid.setScrollBarWidth (32);
}

QelGrid::QelGrid (KorvexAudioProcessor& p)
    : processor (p), rowPicture (gridRowPicture()), thumbPicture (gridThumbPicture())
{
    // The key strip keeps the keys: the editor's up and down keys reach the
    // grid through selectCell.
    setMouseClickGrabsKeyboardFocus (false);
    setWantsKeyboardFocus (false);
    setContent (kGroupMode, 0);
}

void QelGrid::setColumnWidths (const std::vector<int>& widths)
{
    columnWidths = widths;
    countedColumns = (int) widths.size();
    selectedIndex = -1;
    topRow = 0;
    scrollPosition = 0;
    repaint();
}

void QelGrid::setModeAndValue (int newMode, int newValue)
{
    mode = newMode;
    modeValue = newValue;
}

void QelGrid::setContent (int newMode, int newValue)
{
    setModeAndValue (newMode, newValue);
    selectedIndex = -1;
    topRow = 0;
    scrollPosition = 0;
    cellSlots.clear();
    cellGroups.clear();

    auto& hub = processor.getHub();
    // A group value out of range, or a mode other than these two, leaves the grid with no cells.
    if (mode == kGroupMode && juce::isPositiveAndBelow (modeValue, kNumGroups))
    {
        for (int slot = 0; slot < kSlotsPerGroup; ++slot)
        {
            cellGroups.push_back (modeValue);
            cellSlots.push_back (slot);
        }
    }
    else if (mode == kCategoryMode)
    {
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        for (int group = 0; group < kUserGroups; ++group)
        {
            const auto& store = hub.getGroup (group)->getSlotStore();
            for (int slot = 0; slot < kSlotsPerGroup; ++slot)
            {
                // The category is read straight from the slot store's bytes; a slot beyond the
                // store's size counts as category 0.
                const size_t at = (size_t) (slot * kProgramBytes + kCategoryByte);
                const int category = at < store.size() ? store[at] : 0;
                if (category == modeValue)
                {
                    cellGroups.push_back (group);
                    cellSlots.push_back (slot);
                }
            }
        }
    }

    repaint();
}

void QelGrid::refresh()
{
    // Measured before the rebuild, since setContent clears the selection and scroll; the first
    // cell's group tells whether the cells still belong to modeValue's group.
    const bool sameGroup = mode == kGroupMode && getCellCount() > 0 && cellGroups.front() == modeValue;
    const int selected = selectedIndex, top = topRow;
    setContent (mode, modeValue);
    if (sameGroup)
    {
        selectedIndex = selected;
        topRow = scrollPosition = juce::jmin (top, maxTopRow());
    }
}

juce::Rectangle<int> QelGrid::rowBounds (int cellIndex) const
{
    const int row = cellIndex - topRow;
    if (cellIndex < 0 || row < 0 || row >= getVisibleRows())
        return {};
    // The extra 3 pixels match the selected fill in paintCell, which overlaps the next row; cells
    // out of view give an empty rectangle, so repainting them touches nothing.
    return { 0, row * rowHeight, getWidth() - scrollBarWidth, rowHeight + 3 };
}

void QelGrid::setSelected (int index)
{
    // Repainting the old row before the index changes clears its highlight; index must be a valid
    // cell, as selectCell checks.
    repaint (rowBounds (selectedIndex));
    selectedIndex = index;
    selectedSlot = cellSlots[(size_t) index];
    selectedGroup = cellGroups[(size_t) index];
    repaint (rowBounds (selectedIndex));
}

void QelGrid::selectCell (int index)
{
    if (! juce::isPositiveAndBelow (index, getCellCount()))
        return;

    setSelected (index);
    messageCode = kCellSelected;
    notifyListeners();
}

void QelGrid::showCellSelected (int index)
{
    selectedIndex = index;
    if (index >= 0)
    {
        // With 40 cells and 5 visible rows, index 38 gives top 38, then 35, so the last rows fill
        // the grid; a negative index leaves the scroll where it is.
        int top = juce::jmin (getCellCount() - 1, index);
        top = juce::jmin (top, getCellCount() - getVisibleRows());
        topRow = scrollPosition = juce::jmax (0, top);
    }
    repaint();
}

void QelGrid::notifyListeners()
{
    listeners.call ([this] (GridListener& l) { l.gridCellSelected (this); });
}

juce::String QelGrid::numberText (int group, int slot)
{
    return programNumberText (group * kSlotsPerGroup + slot);
}

int QelGrid::codeForRightClickAt (int x) const
{
    const auto width = [this] (int k) {
        return juce::isPositiveAndBelow (k, (int) columnWidths.size()) ? columnWidths[(size_t) k] : 0;
    };

    int i = 0;
    // With widths 50, 140, 100, 0 and two counted columns, x = 100 stops at i = 0 and x = 140 at i
    // = 1, both kProgramClicked; x = 200 passes both tests and leaves i at 2, giving
    // kCategoryClicked.
    for (int left = 0; i < countedColumns; left += width (i), ++i)
        if (left < x && x < left + width (i + 1))
            break;

    return i == 2 ? kCategoryClicked : kProgramClicked;
}

// ---- mouse ------------------------------------------------------------------------------

void QelGrid::mouseDown (const juce::MouseEvent& e)
{
    listDrag = scrollDrag = false;

    if (inListArea (e.x))
    {
        listDrag = true;
        if (getCellCount() == 0)
            return;   // nothing to select, nothing to open a menu on

        // selectCell notifies listeners, which may delete the grid; the safe pointer tells whether
        // it still exists before the second notification.
        const juce::Component::SafePointer<QelGrid> alive (this);
        // With 46-pixel rows and topRow 3, a press at y = 100 picks cell 2 + 3 = 5, clamped to the
        // last cell.
        selectCell (juce::jlimit (0, getCellCount() - 1, e.y / rowHeight + topRow));

        // A right click also says which part of the row it hit.
        if (alive != nullptr && e.mods.isPopupMenu())
        {
            messageCode = codeForRightClickAt (e.x);
            notifyListeners();
        }
    }
    else if (e.x > getWidth() - scrollBarWidth)
    {
        scrollDrag = true;
    }
}

void QelGrid::mouseDrag (const juce::MouseEvent& e)
{
    if (scrollDrag)
    {
        const int track = rowHeight * getVisibleRows() - thumbHeight;
        if (track <= 0)
            return;
        // Hidden rows per pixel of travel: 20 cells and 5 visible rows of 46 give a 199-pixel
        // track and 15 / 199, so e.y = 131 gives a = 100 and row 7.
        const float scale = (float) (getCellCount() - getVisibleRows()) / (float) track;
        int a = juce::jmax (0, e.y - thumbHeight);
        if (a > track)
            a = track + 1;
        scrollTo ((int) ((float) a * scale));
    }
    else if (listDrag)
    {
        // Dragging past an edge pulls the list along, one row per event.
        if (e.y > getHeight())
            scrollTo (topRow + 1);
        else if (e.y < 0 && topRow >= 1)
            scrollTo (topRow - 1);
    }
}

void QelGrid::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (e.y < 0 || wheel.deltaY == 0.0f)
        return;
    // Wheel up scrolls one row toward the top, wheel down one row further, whatever the delta's
    // size.
    scrollTo (scrollPosition + (wheel.deltaY > 0.0f ? -1 : 1));
}

void QelGrid::scrollTo (int position)
{
    const int p = juce::jlimit (0, maxTopRow(), position);
    if (p == topRow && p == scrollPosition)
        return;
    topRow = scrollPosition = p;
    repaint();
}

void QelGrid::resized()
{
    // A taller grid shows no empty rows below the last cell.
    topRow = scrollPosition = juce::jmin (topRow, maxTopRow());
}

// ---- painting ---------------------------------------------------------------------------

void QelGrid::paint (juce::Graphics& g)
{
    const int visibleRows = getVisibleRows();
    const int rowPictureWidth = getWidth() - scrollBarWidth - kRowPictureInset;

    g.setColour (juce::Colour (0x40000000));
    // Row pictures fill every visible row, even below the last cell, stopping kRowPictureInset
    // short of the scroll bar.
    for (int r = 0; r < visibleRows; ++r)
        g.drawImage (rowPicture, 0, r * rowHeight, rowPictureWidth, rowHeight,
                     0, 0, rowPicture.getWidth(), rowPicture.getHeight());

    const int shown = juce::jmin (getCellCount() - topRow, visibleRows);
    for (int j = 0; j < shown; ++j)
        paintCell (g, topRow + j, j * rowHeight);

    paintScrollBar (g);
}

void QelGrid::paintCell (juce::Graphics& g, int cell, int y)
{
    const int group = cellGroups[(size_t) cell];
    const int slot = cellSlots[(size_t) cell];

    juce::String name;
    int category = 0;
    {
        auto& hub = processor.getHub();
        // Each cell takes the program lock for its own read, so its name and category come from
        // the same state.
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        const auto* bank = hub.getGroup (group);
        name = bank->getProgramName (slot);
        category = bank->getSlot (slot)[kCategoryByte];
    }

    const bool selected = cell == selectedIndex;
    const float height = (float) fontHeight;
    if (selected)
    {
        if (colours.selectedRow != 0)
        {
            g.setColour (juce::Colour (colours.selectedRow));
            g.fillRect (0, y, getWidth() - scrollBarWidth - kRowPictureInset, rowHeight + 3);
        }
    }
    else if (colours.rowBackground != 0)
    {
        // The unselected fill covers only the first three columns plus 4 pixels, one pixel short
        // of the row.
        const int widths = (int) columnWidths.size() >= 3 ? columnWidths[0] + columnWidths[1] + columnWidths[2] : 0;
        g.setColour (juce::Colour (colours.rowBackground));
        g.fillRect (0, y, widths + 4, rowHeight - 1);
    }

    g.setFont (juce::Font ("Arial", height, selected ? juce::Font::bold : juce::Font::plain));
    g.setColour (juce::Colour (selected ? colours.selectedNumber : colours.number));
    // Baselines fall fontHeight + 4 and fontHeight + 22 below the row top: 18 and 36 pixels with
    // 14-pixel text in 46-pixel rows.
    g.drawSingleLineText (numberText (group, slot), kTextX, y + fontHeight + 4);
    g.setColour (juce::Colour (selected ? colours.selectedName : colours.name));
    g.drawSingleLineText (name, kTextX, y + fontHeight + 22);

    g.setFont (juce::Font ("Arial", height - 2.0f, juce::Font::plain));
    g.setColour (juce::Colour (selected ? colours.selectedCategory : colours.category));
    g.drawSingleLineText (categoryName (category), kCategoryX, y + fontHeight + 22);
}

void QelGrid::paintScrollBar (juce::Graphics& g)
{
    const int x0 = getWidth() - scrollBarWidth;
    const int visibleRows = getVisibleRows();
    const auto track = juce::Rectangle<int> (x0, 0, scrollBarWidth - 2, visibleRows * rowHeight).toFloat();

    if (colours.rowBackground != 0)
    {
        g.setColour (juce::Colour (colours.rowBackground));
        g.fillRect (track);
    }
    // Without overflow, or with a grid no taller than the thumb, only the background is drawn;
    // this also keeps the divisor below positive.
    if (getCellCount() <= visibleRows || getHeight() <= thumbHeight)
        return;

    g.setColour (juce::Colour (0xFF1F2224));
    g.fillRoundedRectangle (track, 2.0f);
    g.setColour (juce::Colour (0x55808040));
    g.drawRoundedRectangle (track, 2.0f, 1.0f);

    // The thumb's y is the scroll position divided by hidden rows per pixel: 20 cells, 5 visible
    // and a 230-pixel grid give 15 / 199, so position 15 puts the thumb at 199.
    const float scale = (float) (getCellCount() - visibleRows) / (float) (getHeight() - thumbHeight);
    g.setColour (juce::Colour (0xCC000000));
    // The x offset is scrollBarWidth / 18 in integers, 1 for a 32-pixel bar; the 18-pixel source
    // picture is stretched to the bar's width.
    g.drawImage (thumbPicture, x0 + scrollBarWidth / kSourceThumbWidth, (int) ((float) scrollPosition / scale),
                 scrollBarWidth, thumbHeight, 0, 0, kSourceThumbWidth, thumbHeight);
}
