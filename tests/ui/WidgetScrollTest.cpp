/*
 * Checks the horizontal scroll bar and the zoom corner under synthetic mouse input. The bar tests
 * use a 500 x 14 bar with a maximum of 1764. They cover track jumps, thumb grabs, drags, arrow
 * steps whose repeat is driven by calling timerCallback directly, limiting to 0 and 1764, and a
 * bar with nothing to scroll. The corner tests check the height and zoom reported by a vertical
 * drag from a 1000 x 344 base, and the event codes it passes through.
 */
#include "WidgetTestSupport.h"

#include "ui/controls/CorButton.h"
#include "ui/controls/HorScrollClass.h"

#include <gtest/gtest.h>

namespace
{
// A fresh bar at the panel's width, so each case starts at position 0 and not dragging.
std::unique_ptr<HorScrollClass> panelScrollBar()
{
    auto bar = std::make_unique<HorScrollClass> (1764);
    bar->setSize (500, 14);
    return bar;
}
} // namespace

TEST (WidgetHorScroll, TrackPressJumpsAndThumbPressOnlyGrabs)
{
    struct Case { int start; int pressX; int position; };
    const Case cases[] = {
        { 0, 260, 924 },      // int ((260 - 30 - 14) / ((500 - 60 - 28) / 1764))
        { 0, 40, 0 },         // on the thumb at the left end: stays
        { 0, 74, 0 },         // the thumb's right edge still counts as the thumb
        { 0, 485, 1764 },     // beyond the track's end: limited
        { 924, 20, 0 },       // left of the thumb, before the track start: limited to 0
    };
    for (const auto& c : cases)
    {
        auto bar = panelScrollBar();
        bar->setPosition (c.start);
        ChangeCounter changes (*bar);
        bar->mouseDown (mouseAt (*bar, c.pressX, 7));
        EXPECT_EQ (bar->getPosition(), c.position) << c.pressX;
        EXPECT_EQ (changes.count(), c.position != c.start ? 1 : 0) << c.pressX;
        // Even a jump leaves the bar dragging and not repeating, so a following drag moves the
        // thumb.
        EXPECT_TRUE (bar->isDragging());
        EXPECT_FALSE (bar->isRepeating());
    }
}

TEST (WidgetHorScroll, ThumbFollowsADrag)
{
    auto bar = panelScrollBar();
    bar->mouseDown (mouseAt (*bar, 40, 7));
    EXPECT_EQ (bar->getPosition(), 0);
    bar->mouseDrag (mouseAt (*bar, 260, 7));
    EXPECT_EQ (bar->getPosition(), 924);
    bar->mouseUp (mouseAt (*bar, 260, 7));
    bar->mouseDrag (mouseAt (*bar, 100, 7));   // released: no longer follows
    EXPECT_EQ (bar->getPosition(), 924);
}

TEST (WidgetHorScroll, ArrowsStepAndRepeatUntilReleasedEvenAtTheLimit)
{
    struct Case { int start; int pressX; int after; };
    // x 5 and 14 press the left arrow and x 486 and 499 the right one. From 0 going left, or from
    // 1764 going right, the step is limited away and no change is sent, yet the repeat still
    // starts.
    for (const auto& c : { Case { 0, 5, 0 }, Case { 10, 14, 9 }, Case { 10, 486, 11 }, Case { 1764, 499, 1764 } })
    {
        auto bar = panelScrollBar();
        bar->setPosition (c.start);
        ChangeCounter changes (*bar);
        bar->mouseDown (mouseAt (*bar, c.pressX, 7));
        EXPECT_EQ (bar->getPosition(), c.after) << c.pressX;
        EXPECT_EQ (changes.count(), c.after != c.start ? 1 : 0);
        EXPECT_TRUE (bar->isRepeating());
        EXPECT_TRUE (bar->isTimerRunning());

        // The timer callback is called directly rather than waited for. The step's sign follows
        // which half was pressed, and jlimit keeps the expected value inside 0..1764.
        bar->timerCallback();
        const int step = c.pressX < 250 ? -1 : 1;
        EXPECT_EQ (bar->getPosition(), juce::jlimit (0, 1764, c.after + step));
        bar->mouseUp (mouseAt (*bar, c.pressX, 7));
        EXPECT_FALSE (bar->isTimerRunning());
    }
}

TEST (WidgetHorScroll, SetPositionIsLimitedAndAnnouncesOnlyChanges)
{
    auto bar = panelScrollBar();
    ChangeCounter changes (*bar);
    // 5000 is limited to 1764 and sends the first change. Setting 1764 again and moving 1 past the
    // top change nothing, so the count stays at 1 until moveBy (-2000) limits to 0.
    bar->setPosition (5000);
    EXPECT_EQ (bar->getPosition(), 1764);
    bar->setPosition (1764);
    bar->moveBy (1);
    EXPECT_EQ (changes.count(), 1);
    bar->moveBy (-2000);
    EXPECT_EQ (bar->getPosition(), 0);
    EXPECT_EQ (changes.count(), 2);
}

// A bar with nothing to scroll must neither divide by its maximum nor show.
TEST (WidgetHorScroll, MaximumZeroStaysHiddenAndInert)
{
    HorScrollClass bar (0);
    bar.setSize (500, 14);
    ChangeCounter changes (bar);
    // Presses on both arrows and the middle of the track, each followed by a drag and a release.
    for (int x : { 5, 260, 495 })
    {
        bar.mouseDown (mouseAt (bar, x, 7));
        bar.mouseDrag (mouseAt (bar, x + 50, 7));
        bar.mouseUp (mouseAt (bar, x + 50, 7));
    }
    EXPECT_EQ (bar.getPosition(), 0);
    EXPECT_FALSE (bar.isTimerRunning());
    EXPECT_EQ (changes.count(), 0);

    const auto image = bar.createComponentSnapshot (bar.getLocalBounds());
    // Every 7th pixel of the middle row must be fully transparent, so nothing is painted.
    for (int x = 0; x < 500; x += 7)
        EXPECT_EQ (image.getPixelAt (x, 7).getAlpha(), 0) << x;
}

// Width 88 leaves the thumb no room to travel (88 - 60 - 28 = 0).
TEST (WidgetHorScroll, BarWithoutRoomForTheThumbDoesNotJump)
{
    HorScrollClass bar (1764);
    bar.setSize (88, 14);
    // A press in the middle of the track, then a drag, must leave the position at 0.
    bar.mouseDown (mouseAt (bar, 44, 7));
    bar.mouseDrag (mouseAt (bar, 70, 7));
    EXPECT_EQ (bar.getPosition(), 0);
}

TEST (WidgetCorButton, DragReportsHeightAndZoom)
{
    // The frame shows int (zoom x 100) percent.
    struct Case { int dy; int height; int percent; };
    // From the table, heights below 179 still give 50 percent and heights above 344 still give
    // 100. Heights 261 and 262 show the truncation to 74 and 75.
    const Case cases[] = {
        { -100, 244, 69 },   // zoom 230 / 330
        { 0, 344, 100 },
        { 56, 400, 100 },
        { -83, 261, 74 },
        { -82, 262, 75 },
        { -165, 179, 50 },
        { -300, 44, 50 },
    };
    for (const auto& c : cases)
    {
        CorButton corner;
        corner.setBaseSize (1000, 344);
        ChangeCounter changes (corner);
        corner.mouseDown (mouseAt (corner, 45, 7));
        EXPECT_EQ (corner.getEvent(), 320);   // pressed
        // The press alone reports the panel's own height: zoom stays 100%.
        EXPECT_EQ (corner.getHeightValue(), 344);
        EXPECT_EQ (corner.getWidthValue(), 1000);
        corner.mouseDrag (mouseAt (corner, 45, 7 + c.dy));
        EXPECT_EQ (corner.getEvent(), 321);   // dragging
        corner.mouseUp (mouseAt (corner, 45, 7 + c.dy));
        EXPECT_EQ (corner.getEvent(), 322);   // released
        EXPECT_EQ (corner.getHeightValue(), c.height) << c.dy;
        EXPECT_EQ (corner.getWidthValue(), 1000);
        EXPECT_EQ ((int) (CorButton::zoomForHeight (corner.getHeightValue()) * 100.0f), c.percent) << c.dy;
        // At least one message is required, because a drag may broadcast more than once.
        EXPECT_GE (changes.count(), 1);
    }
}

TEST (WidgetCorButton, PressLeftOfTheGripStartsNoDrag)
{
    CorButton corner;
    corner.setBaseSize (1000, 344);
    ChangeCounter changes (corner);
    corner.mouseDown (mouseAt (corner, 20, 7));
    corner.mouseDrag (mouseAt (corner, 20, -93));
    corner.mouseUp (mouseAt (corner, 20, -93));
    EXPECT_FALSE (corner.isZoomDragging());
    // Without a drag the height value is never set and stays 0.
    EXPECT_EQ (corner.getHeightValue(), 0);
    EXPECT_EQ (changes.count(), 0);
}
