/*
 * Tests the program grid (QelGrid), built by a rig the way the bank view builds it, with a log of
 * what it reports to its listener. Each case drives the grid through setContent, clicks, the
 * wheel, drags or selectCell, then checks the cells, top row, selection and log entries. Content
 * is picked by mode and value: mode 0 lists the forty slots of one group, mode 1 the user programs
 * of one category. Rows are 46 pixels high, seven in the 322-pixel height, and the cells end at x
 * 268.
 */
#include "LibraryTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using Entry = GridLog::Entry;

// A grid set up as the bank view's, seven rows high.
struct GridRig
{
    GridRig()
    {
        setUpProgramGrid (grid);
        grid.setBounds (0, 0, 300, 322);
        grid.addListener (&log);
    }

    // Must stay above grid, which is built from rig.processor: members are initialised in
    // declaration order.
    ProcessorRig rig;
    QelGrid grid { rig.processor };
    GridLog log;
};

// Records the areas a component asks to repaint.
struct RepaintRecorder : juce::CachedComponentImage
{
    void paint (juce::Graphics&) override {}
    // A whole repaint is logged as a negative-sized rectangle, which isEmpty() treats as empty, so
    // the repaint test drops it. Returning false ends the repaint at the cache.
    bool invalidateAll() override { areas.push_back ({ -1, -1, -1, -1 }); return false; }
    bool invalidate (const juce::Rectangle<int>& area) override { areas.push_back (area); return false; }
    void releaseResources() override {}
    std::vector<juce::Rectangle<int>> areas;
};

// Every field is zeroed except deltaY. A negative deltaY scrolls the grid down one row.
juce::MouseWheelDetails wheel (float deltaY)
{
    juce::MouseWheelDetails details {};
    details.deltaY = deltaY;
    return details;
}
} // namespace

TEST (ProgramGrid, NumberTextNamesGroupBankAndProgram)
{
    // The texts follow a rule. The first digit is group % 5 + 1, the second is slot / 8 + 1 and
    // the third is slot % 8 + 1. Groups 0 to 4 print "U: " and groups 5 to 9 print "F:". For
    // example, slot 39 gives 4 and 7, which shows as "5  8".
    struct Case { int group, slot; const char* text; };
    const Case cases[] = {
        { 0, 0, "U: 1  1  1" }, { 7, 39, "F:3  5  8" }, { 1, 17, "U: 2  3  2" },
        { 4, 8, "U: 5  2  1" }, { 5, 0, "F:1  1  1" },  { 9, 39, "F:5  5  8" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (QelGrid::numberText (c.group, c.slot), c.text);
}

TEST (ProgramGrid, StartsWithTheFortyProgramsOfGroupZero)
{
    GridRig r;
    // A fresh grid is in mode 0 with value 0, so it lists group 0 with nothing selected.
    EXPECT_EQ (r.grid.getCellCount(), 40);
    EXPECT_EQ (r.grid.getMode(), 0);
    EXPECT_EQ (r.grid.getModeValue(), 0);
    EXPECT_EQ (r.grid.getSelectedIndex(), -1);
    EXPECT_EQ (r.grid.getVisibleRows(), 7);

    r.grid.setContent (0, 7);
    for (int i : { 0, 17, 39 })
    {
        EXPECT_EQ (r.grid.getCellGroup (i), 7);
        EXPECT_EQ (r.grid.getCellSlot (i), i);
    }
}

TEST (ProgramGrid, ALeftClickSelectsTheCellUnderItAndTellsOnce)
{
    GridRig r;
    r.grid.setContent (0, 3);
    // y = 2 * 46 + 5 lies in row 2. With top row 0 this is cell 2, logged once as { 91, group 3,
    // slot 2 }.
    clickAt (r.grid, 100, 2 * 46 + 5);
    EXPECT_EQ (r.log.entries, (std::vector<Entry> { { 91, 3, 2 } }));
    EXPECT_EQ (r.grid.getSelectedIndex(), 2);

    // Scrolled down by three rows, the same place is cell 5.
    for (int i = 0; i < 3; ++i)
        r.grid.mouseWheelMove (mouseAt (r.grid, 100, 10), wheel (-1.0f));
    // Three wheel steps make row 3 the top row, so the same y now hits cell 3 + 2 = 5.
    clickAt (r.grid, 100, 2 * 46 + 5);
    EXPECT_EQ (r.log.entries.back(), (Entry { 91, 3, 5 }));
}

// The right-click test: the program part up to x 149, the category part from x 150.
TEST (ProgramGrid, ARightClickSelectsThenSaysWhichPartOfTheRowItHit)
{
    struct Case { int x; int code; };
    // For x from 1 to 149 the part code is 90, and from 150 to 267 it is 88.
    const Case cases[] = { { 1, 90 }, { 50, 90 }, { 149, 90 }, { 150, 88 }, { 200, 88 }, { 267, 88 } };
    for (const auto& c : cases)
    {
        GridRig r;
        r.grid.setContent (0, 6);
        // y 56 lies in row 1. The selection entry 91 is logged before the part code.
        rightClickAt (r.grid, c.x, 46 + 10);
        EXPECT_EQ (r.log.entries, (std::vector<Entry> { { 91, 6, 1 }, { c.code, 6, 1 } })) << "x " << c.x;
    }
}

TEST (ProgramGrid, ClicksOnTheScrollBarOrTheLeftEdgeSelectNothing)
{
    GridRig r;
    // x 0 and x from 268 to 299 lie outside the cells.
    for (int x : { 0, 268, 280, 299 })
        rightClickAt (r.grid, x, 10);
    EXPECT_TRUE (r.log.entries.empty());
    EXPECT_EQ (r.grid.getSelectedIndex(), -1);
}

TEST (ProgramGrid, ACategoryListsTheUserGroupsInGroupThenSlotOrder)
{
    GridRig r;
    auto& hub = r.rig.hub;
    clearUserCategories (hub);
    // Groups 6 and 9 are factory groups, so they must not be listed.
    for (const auto& [g, s] : { std::pair { 4, 39 }, { 1, 17 }, { 0, 5 }, { 1, 2 }, { 6, 1 }, { 9, 0 } })
        setCategory (hub, g, s, 3);

    // Cells are sorted by group, then slot, so (1, 2) comes before (1, 17).
    r.grid.setContent (1, 3);
    ASSERT_EQ (r.grid.getCellCount(), 4) << "factory groups never appear";
    const std::pair<int, int> expected[] = { { 0, 5 }, { 1, 2 }, { 1, 17 }, { 4, 39 } };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (std::pair (r.grid.getCellGroup (i), r.grid.getCellSlot (i)), expected[i]);
    EXPECT_EQ (QelGrid::numberText (r.grid.getCellGroup (2), r.grid.getCellSlot (2)), "U: 2  3  2");

    // "-----" lists the rest of the user programs; a click below the last cell selects the last.
    r.grid.setContent (1, 0);
    // Value 0 lists the user programs with no category: 5 user groups of 40 make 200, less the 4
    // in category 3.
    EXPECT_EQ (r.grid.getCellCount(), 200 - 4);
    r.grid.setContent (1, 3);
    // y 300 lies in row 6, below the fourth and last cell, so the click selects group 4, slot 39.
    clickAt (r.grid, 100, 300);
    EXPECT_EQ (r.log.entries.back(), (Entry { 91, 4, 39 }));
}

// No menu opens on a program that is not there: an empty grid reports no click.
TEST (ProgramGrid, AnEmptyCategoryGivesNoCellsAndReportsNoClick)
{
    GridRig r;
    clearUserCategories (r.rig.hub);
    r.grid.selectCell (12);   // group 0, slot 12
    r.log.entries.clear();

    // Every category was cleared, so category 15 has no cells.
    r.grid.setContent (1, 15);
    EXPECT_EQ (r.grid.getCellCount(), 0);
    r.grid.mouseWheelMove (mouseAt (r.grid, 100, 10), wheel (-1.0f));
    EXPECT_EQ (r.grid.getTopRow(), 0);

    // On an empty grid no click reports anything. The earlier selection of group 0, slot 12 is
    // kept.
    rightClickAt (r.grid, 200, 10);
    rightClickAt (r.grid, 20, 10);
    clickAt (r.grid, 20, 10);
    EXPECT_TRUE (r.log.entries.empty());
    EXPECT_EQ (r.grid.getSelectedGroup(), 0);
    EXPECT_EQ (r.grid.getSelectedSlot(), 12);
}

TEST (ProgramGrid, TheWheelStepsOneRowAndStopsAtBothEnds)
{
    GridRig r;
    // A positive delta scrolls up, but nothing lies above row 0.
    r.grid.mouseWheelMove (mouseAt (r.grid, 100, 10), wheel (0.5f));
    EXPECT_EQ (r.grid.getTopRow(), 0);
    r.grid.mouseWheelMove (mouseAt (r.grid, 100, 10), wheel (-5.0f));
    EXPECT_EQ (r.grid.getTopRow(), 1) << "one step per event, whatever its size";
    // y -1 is above the grid, so this event is ignored.
    r.grid.mouseWheelMove (mouseAt (r.grid, 100, -1), wheel (-1.0f));
    EXPECT_EQ (r.grid.getTopRow(), 1) << "not above the grid";

    for (int i = 0; i < 50; ++i)
        r.grid.mouseWheelMove (mouseAt (r.grid, 100, 10), wheel (-1.0f));
    // The top row stops at 40 - 7 = 33.
    EXPECT_EQ (r.grid.getTopRow(), 33);   // 40 cells, 7 rows

    // Fewer cells than rows: nothing scrolls.
    clearUserCategories (r.rig.hub);
    // A single cell fills less than one screen, so neither the wheel nor a drag past the bottom
    // scrolls.
    setCategory (r.rig.hub, 2, 2, 5);
    r.grid.setContent (1, 5);
    r.grid.mouseWheelMove (mouseAt (r.grid, 100, 10), wheel (-1.0f));
    r.grid.mouseDown (mouseAt (r.grid, 100, 10));
    r.grid.mouseDrag (mouseAt (r.grid, 100, 400));
    EXPECT_EQ (r.grid.getTopRow(), 0);
}

TEST (ProgramGrid, DraggingTheThumbOrPastTheEdgeScrolls)
{
    GridRig r;
    // x 285 is on the scroll bar. Dragging the thumb to y 1000 clamps to top row 33, and dragging
    // to y 0 clamps to top row 0.
    r.grid.mouseDown (mouseAt (r.grid, 285, 10));
    r.grid.mouseDrag (mouseAt (r.grid, 285, 1000));
    EXPECT_EQ (r.grid.getTopRow(), 33);
    r.grid.mouseDrag (mouseAt (r.grid, 285, 0));
    EXPECT_EQ (r.grid.getTopRow(), 0);

    r.grid.mouseDown (mouseAt (r.grid, 100, 10));
    // Past the bottom edge (322), each drag event steps one row, so two events give top row 2.
    // Past the top edge, one event steps back to row 1.
    r.grid.mouseDrag (mouseAt (r.grid, 100, 330));
    r.grid.mouseDrag (mouseAt (r.grid, 100, 330));
    EXPECT_EQ (r.grid.getTopRow(), 2);
    r.grid.mouseDrag (mouseAt (r.grid, 100, -3));
    EXPECT_EQ (r.grid.getTopRow(), 1);
}

TEST (ProgramGrid, SelectingByIndexActsAsAClickWithoutScrolling)
{
    GridRig r;
    r.grid.setContent (0, 8);
    // Indexes below 0, or at or past the cell count, are ignored without logging.
    for (int index : { -1, 40, 1000 })
        r.grid.selectCell (index);
    EXPECT_TRUE (r.log.entries.empty());

    // Cell 39 lies below the visible rows, yet it is selected and logged without scrolling.
    r.grid.selectCell (39);
    EXPECT_EQ (r.log.entries, (std::vector<Entry> { { 91, 8, 39 } }));
    EXPECT_EQ (r.grid.getSelectedIndex(), 39);
    EXPECT_EQ (r.grid.getTopRow(), 0);
}

TEST (ProgramGrid, ShowingACellSelectedScrollsItIntoViewAndTellsNobody)
{
    struct Case { int index; int topRow; };
    // The top row becomes the index, capped at 33.
    const Case cases[] = { { 0, 0 }, { 17, 17 }, { 33, 33 }, { 39, 33 } };
    for (const auto& c : cases)
    {
        GridRig r;
        // This gives the only log entry. showCellSelected adds none and leaves the selected slot
        // at 4.
        r.grid.selectCell (4);
        r.grid.showCellSelected (c.index);
        EXPECT_EQ (r.grid.getSelectedIndex(), c.index);
        EXPECT_EQ (r.grid.getTopRow(), c.topRow) << c.index;
        EXPECT_EQ (r.grid.getSelectedSlot(), 4) << "the last selection's slot stays";
        EXPECT_EQ (r.log.entries.size(), 1u);
    }
}

TEST (ProgramGrid, ARefreshOfTheSameGroupKeepsSelectionAndScrolling)
{
    GridRig r;
    r.grid.setContent (0, 2);
    r.grid.showCellSelected (20);
    r.grid.refresh();
    EXPECT_EQ (r.grid.getSelectedIndex(), 20);
    EXPECT_EQ (r.grid.getTopRow(), 20);

    // Switching to group 3 makes the next refresh drop the selection and scroll back to the top.
    r.grid.setModeAndValue (0, 3);
    r.grid.refresh();
    EXPECT_EQ (r.grid.getSelectedIndex(), -1);
    EXPECT_EQ (r.grid.getTopRow(), 0);
    EXPECT_EQ (r.grid.getCellGroup (0), 3);
}

// A new selection repaints the row that was selected and the row now selected, nothing else.
TEST (ProgramGrid, ASelectionRepaintsOnlyTheOldAndTheNewRow)
{
    GridRig r;
    // Repaints of a hidden component never reach the cached image.
    r.grid.setVisible (true);
    r.grid.selectCell (1);
    auto* recorder = new RepaintRecorder();
    // The component takes ownership of the recorder. Setting nullptr at the end deletes it.
    r.grid.setCachedComponentImage (recorder);

    r.grid.selectCell (4);
    std::vector<juce::Rectangle<int>> nonEmpty;
    for (const auto& area : recorder->areas)
        if (! area.isEmpty())
            nonEmpty.push_back (area);
    // Rows 1 and 4 start at 46 and 4 * 46 = 184. Both are 268 wide, the width of the cells.
    EXPECT_EQ (nonEmpty, (std::vector<juce::Rectangle<int>> { { 0, 46, 268, 49 }, { 0, 184, 268, 49 } }));
    r.grid.setCachedComponentImage (nullptr);
}
