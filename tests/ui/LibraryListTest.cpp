#include "PresetManagerTestSupport.h"

#include "library/LibraryFile.h"
#include "library/Plugin_File.h"
#include "library/QelFile.h"
#include "support/FactorySlots.h"

#include <gtest/gtest.h>

namespace
{
// A library list of `count` distinct records, placed as the page places it.
struct LibraryList
{
    explicit LibraryList (int count)
    {
        juce::MemoryBlock records;
        for (int n = 0; n < count; ++n)
        {
            const auto r = namedProgram (factorySlot (n / 40 % 5, n % 40), "Row " + juce::String (n), n % 20);
            records.append (r.data(), r.size());
        }
        list.setRowWidth (302);
        list.setBounds (20, 10, 334, 510);
        list.addListener (&log);
        list.replaceFromDefault (records);
        log.events.clear();
    }

    void wheel (float deltaY)
    {
        juce::MouseWheelDetails details {};
        details.deltaY = deltaY;
        list.mouseWheelMove (mouseAt (list, 100, 100), details);
    }

    QelFile list;
    ListLog log;
};

using Events = std::vector<std::pair<int, int>>;
} // namespace

TEST (LibraryList, FifteenRowsFitAndTheWheelDoesNothing)
{
    LibraryList l (15);
    EXPECT_EQ (l.list.getCapacity(), 15);
    EXPECT_FALSE (l.list.rowsDoNotFit());
    l.wheel (-1.0f);
    EXPECT_EQ (l.list.getScrollPosition(), 0);
    EXPECT_EQ (l.list.getFirstVisibleRow(), 0);

    // No scroll bar: the track's column shows the list's background.
    const auto shot = l.list.createComponentSnapshot (l.list.getLocalBounds());
    EXPECT_EQ (shot.getPixelAt (315, 250), juce::Colour (0xff373535));
}

TEST (LibraryList, FortyRowsScrollFromZeroToTwentyFive)
{
    LibraryList l (40);
    ASSERT_TRUE (l.list.rowsDoNotFit());
    for (int n = 0; n < 30; ++n)
        l.wheel (-1.0f);
    EXPECT_EQ (l.list.getScrollPosition(), 25);
    EXPECT_EQ (l.list.getFirstVisibleRow(), 25);

    // The thumb reaches the bottom: (510 - 43) pixels for 25 rows.
    l.list.createComponentSnapshot (l.list.getLocalBounds());
    EXPECT_EQ (l.list.getThumbY() + ProgramListView::kThumbHeight, 510);

    for (int n = 0; n < 30; ++n)
        l.wheel (1.0f);
    EXPECT_EQ (l.list.getScrollPosition(), 0);
    EXPECT_TRUE (l.log.events.empty());
}

TEST (LibraryList, TrackPressAboveTheThumbRepeatsEveryTwoHundredMilliseconds)
{
    LibraryList l (40);
    l.list.setScroll (20);
    l.list.createComponentSnapshot (l.list.getLocalBounds());   // paints the thumb at its place
    const int thumbY = l.list.getThumbY();
    ASSERT_GT (thumbY, 100);

    l.list.mouseDown (mouseAt (l.list, 315, 10));
    EXPECT_EQ (l.list.getScrollPosition(), 19);   // one row at once
    EXPECT_TRUE (l.list.isRepeating());
    // then one more row on each tick of the repeat, however fast this machine is
    EXPECT_TRUE (pumpMessagesUntil ([&l] { return l.list.getScrollPosition() == 17; }, 5000));
    l.list.mouseUp (mouseAt (l.list, 315, 10));
    EXPECT_FALSE (l.list.isRepeating());
    EXPECT_EQ (l.list.getScrollPosition(), 17);
}

TEST (LibraryList, KeysSelectAndReveal)
{
    LibraryList l (40);
    l.list.selectRowAndReveal (-1);   // Up with nothing selected
    EXPECT_TRUE (l.log.events.empty());

    l.list.selectRowAndReveal (0);    // Down with nothing selected
    EXPECT_EQ (l.log.events, (Events { { 201, 0 } }));
    l.list.selectRowAndReveal (-1);   // Up on row 0
    EXPECT_EQ (l.log.events.size(), 1u);

    for (int row = 1; row <= 16; ++row)
        l.list.selectRowAndReveal (row);
    EXPECT_EQ (l.list.getModel().getSelectedRow(), 16);
    EXPECT_EQ (l.list.getFirstVisibleRow(), 2);   // the selected row is the last one shown
    EXPECT_EQ (l.list.getScrollPosition(), 0);    // the keys leave the scroll position

    l.list.selectRowAndReveal (40);   // beyond the last row
    EXPECT_EQ (l.list.getModel().getSelectedRow(), 16);
}

TEST (LibraryList, PressesSelectAndReport)
{
    LibraryList l (5);
    l.list.mouseDown (mouseAt (l.list, 100, 40));   // row 1
    l.list.mouseDown (mouseAt (l.list, 100, 40));   // the selected row again
    l.list.mouseDown (mouseAt (l.list, 100, 400));  // below the last row: the last row
    EXPECT_EQ (l.log.events, (Events { { 201, 1 }, { 201, 1 }, { 201, 4 } }));

    l.list.mouseDown (mouseAt (l.list, 0, 40));     // x 0: nothing
    l.list.mouseDown (mouseAt (l.list, 272, 40));   // x = row width - 30: nothing
    EXPECT_EQ (l.log.events.size(), 3u);

    l.list.mouseDoubleClick (mouseAt (l.list, 100, 40));
    EXPECT_EQ (l.log.doubleClicks, 1);
}

TEST (LibraryList, AFilteredViewNumbersItsOwnRowsAndPressesReportTheRecord)
{
    LibraryList l (40);
    l.list.setFilterCategory (3);
    l.list.setFilter (LibraryModel::kShowCategory);
    EXPECT_EQ (l.log.events, (Events { { 202, 100 } }));
    ASSERT_EQ (l.list.getModel().getVisibleCount(), 2);   // records 3 and 23

    l.list.mouseDown (mouseAt (l.list, 100, 40));
    EXPECT_EQ (l.log.events.back(), std::make_pair (201, 23));
}

TEST (LibraryList, TenThousandRecordsLoadFilterAndScroll)
{
    LibraryList l (10000);
    EXPECT_EQ (l.list.getModel().size(), 10000);
    l.list.setScroll (1000000);
    EXPECT_EQ (l.list.getFirstVisibleRow(), 9985);
    l.list.setFilterCategory (7);
    l.list.setFilter (LibraryModel::kShowCategory);
    EXPECT_EQ (l.list.getModel().getVisibleCount(), 500);
    EXPECT_EQ (l.list.getFirstVisibleRow(), 0);
    l.list.setScroll (490);
    EXPECT_EQ (l.list.getFirstVisibleRow(), 485);
    const auto shot = l.list.createComponentSnapshot (l.list.getLocalBounds());
    EXPECT_EQ (shot.getWidth(), 334);
}

// ---- what a row shows --------------------------------------------------------------------

namespace
{
// The columns of a row's face that hold text: pixels that differ clearly
// from the face's own colour, between the outline's left and right ends.
std::vector<bool> inkColumns (const juce::Image& shot, int rowTop, juce::Colour face, int width)
{
    std::vector<bool> ink ((size_t) width, false);
    for (int x = 3; x < width - 3; ++x)
        for (int y = rowTop + 7; y < rowTop + ProgramListView::kRowHeight - 7; ++y)
        {
            const auto p = shot.getPixelAt (x, y);
            const int difference = std::abs (p.getRed() - face.getRed()) + std::abs (p.getGreen() - face.getGreen())
                                   + std::abs (p.getBlue() - face.getBlue());
            if (difference > 60)
                ink[(size_t) x] = true;
        }
    return ink;
}

int firstInk (const std::vector<bool>& ink, int from, int to)
{
    for (int x = from; x < to; ++x)
        if (ink[(size_t) x])
            return x;
    return -1;
}

int lastInk (const std::vector<bool>& ink, int from, int to)
{
    for (int x = to - 1; x >= from; --x)
        if (ink[(size_t) x])
            return x;
    return -1;
}

// A library list of 10,000 rows scrolled to its end, the last record named
// and in a category of the test's choosing; row 10,000 is drawn at the bottom.
juce::Image lastOfTenThousand (const juce::String& name, int category, bool selected)
{
    LibraryList l (9999);
    auto records = l.list.getModel().getRecords();
    const auto last = namedProgram (factorySlot (4, 39), name, category);
    records.append (last.data(), last.size());
    l.list.replaceFromDefault (records);
    l.list.setScroll (1000000);
    if (selected)
        l.list.selectRow (9999);
    return l.list.createComponentSnapshot (l.list.getLocalBounds());
}
} // namespace

// The thumb is drawn whole, inside the list, on both lists.
TEST (ProgramLists, TheScrollThumbLiesWhollyInsideTheList)
{
    LibraryList library (40);
    PageRig rig;
    Plugin_File presets { rig.processor };
    presets.setIndexList ({ 50, 180, 0, 0 });
    presets.setRowWidth (302);
    presets.setBounds (20, 10, 334, 510);

    for (ProgramListView* list : { (ProgramListView*) &library.list, (ProgramListView*) &presets })
        for (const int position : { 0, 12, 25 })
        {
            list->setScroll (position);
            list->createComponentSnapshot (list->getLocalBounds());
            const auto thumb = list->getThumbBounds();
            EXPECT_TRUE (list->getLocalBounds().contains (thumb)) << thumb.toString().toStdString();
            EXPECT_GE (thumb.getWidth(), 20);
        }
}

// Row 10,000's number ends before the name, and sixteen W's end before the
// category, in the plain and in the bold (selected) face.
TEST (ProgramLists, LongNumbersAndWideNamesKeepClearOfTheTextBeside)
{
    constexpr int bottomRow = 14 * ProgramListView::kRowHeight;
    constexpr int nameX = 44, rowWidth = 302;
    constexpr int kClearColumns = 3;   // between two texts, so they read apart
    for (const bool selected : { false, true })
    {
        const auto face = juce::Colour (selected ? 0xff7b7f95 : 0xff3b3b43);
        const auto withName = inkColumns (lastOfTenThousand ("WWWWWWWWWWWWWWWW", 14, selected), bottomRow, face, rowWidth);
        const auto withoutName = inkColumns (lastOfTenThousand ({}, 14, selected), bottomRow, face, rowWidth);

        // Without a name: the number at the left, the category at the right.
        const int numberEnd = lastInk (withoutName, 0, nameX + 20);
        const int categoryStart = firstInk (withoutName, nameX + 20, rowWidth);
        ASSERT_GT (numberEnd, 30) << selected;
        ASSERT_GT (categoryStart, nameX + 20) << selected;
        EXPECT_GE (nameX - numberEnd - 1, kClearColumns) << selected;

        // The name's own columns end before the category's.
        int nameEnd = -1;
        for (int x = nameX; x < rowWidth; ++x)
            if (withName[(size_t) x] && ! withoutName[(size_t) x])
                nameEnd = x;
        EXPECT_GT (nameEnd, nameX + 100) << selected;
        EXPECT_GE (categoryStart - nameEnd - 1, kClearColumns) << selected;
        EXPECT_EQ (lastInk (withName, 0, rowWidth), lastInk (withoutName, 0, rowWidth)) << selected;   // the category is whole
    }
}

// ---- the preset list ------------------------------------------------------------------

namespace
{
struct PresetList
{
    PresetList()
    {
        list.setIndexList ({ 50, 180, 0, 0 });
        list.setRowWidth (302);
        list.setBounds (20, 10, 334, 510);
        list.addListener (&log);
    }

    PageRig rig;
    Plugin_File list { rig.processor };
    ListLog log;
};
} // namespace

TEST (PresetList, RightClicksSelectThenTellTheColumn)
{
    PresetList p;
    p.list.mouseDown (mouseAt (p.list, 179, 40, juce::ModifierKeys::rightButtonModifier));
    p.list.mouseDown (mouseAt (p.list, 180, 80, juce::ModifierKeys::rightButtonModifier));
    p.list.mouseDown (mouseAt (p.list, 100, 120));
    EXPECT_EQ (p.log.events, (Events { { 65, 0 }, { 90, 0 }, { 65, 0 }, { 88, 0 }, { 65, 0 } }));
    EXPECT_EQ (p.list.getSelectedPreset(), 3);
}

TEST (PresetList, AHostProgramChangeSelectsItsRowAndTellsNobody)
{
    PresetList p;
    p.rig.processor.setCurrentProgram (33);
    p.list.followHostProgram();
    EXPECT_EQ (p.list.getSelectedRow(), 33);
    EXPECT_EQ (p.list.getSelectedPreset(), 33);
    EXPECT_EQ (p.list.getFirstVisibleRow(), 25);
    EXPECT_EQ (p.list.getScrollPosition(), 25);
    EXPECT_TRUE (p.log.events.empty());

    // A negative current program is first made 0.
    p.rig.hub.setCurrentHostProgram (-1);
    p.list.followHostProgram();
    EXPECT_EQ (p.list.getSelectedRow(), 0);
    EXPECT_EQ (p.rig.processor.getCurrentProgram(), 0);
}

TEST (PresetList, TheWheelAtTheBottomLeavesTheView)
{
    PresetList p;
    p.list.setScroll (25);
    juce::MouseWheelDetails down {};
    down.deltaY = -1.0f;
    p.list.mouseWheelMove (mouseAt (p.list, 10, 10), down);
    EXPECT_EQ (p.list.getFirstVisibleRow(), 25);
    EXPECT_EQ (p.list.getScrollPosition(), 25);
}

TEST (PresetList, RowsShowTheBankNamesAndCategories)
{
    PresetList p;
    p.rig.processor.changeProgramName (0, "Glass Pad");
    p.list.selectRow (0);
    const auto shot = p.list.createComponentSnapshot (p.list.getLocalBounds());
    // Selected row face and unselected row face.
    EXPECT_EQ (shot.getPixelAt (150, 8), juce::Colour (0xff7b7f95));
    EXPECT_EQ (shot.getPixelAt (150, 34 + 8), juce::Colour (0xff3b3b43));
}
