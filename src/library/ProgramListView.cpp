/*
 * Draws a scrolling list by hand; subclasses supply the row count, each row's content and the
 * highlighted row, and they receive row presses. Each row is painted as a rounded face holding its
 * number, name and category, and a track with a thumb picture is drawn only when the rows do not
 * fit. firstVisibleRow decides what is drawn, scrollPosition is where the scroll bar stands, and
 * lastRequestedPosition lets setScroll skip repeated requests. Presses left of the scroll zone go
 * to the rows; presses in the zone either grab the thumb or start a timer that steps one row per
 * tick, and the wheel also steps one row.
 */
#include "library/ProgramListView.h"

#include "resources/PanelPictures.h"
#include "synth/ParameterTable.h"

namespace
{
const juce::Colour kBackground { 0xff373535 };

struct RowLook
{
    juce::Colour face, number, name, category;
    int fontStyle;
};
const RowLook kPlainRow { juce::Colour (0xff3b3b43), juce::Colour (0xffaaaaaa), juce::Colour (0xffcccccc),
                          juce::Colour (0xffbbbbbb), juce::Font::plain };
const RowLook kSelectedRow { juce::Colour (0xff7b7f95), juce::Colour (0xffeeeeee), juce::Colour (0xffffffff),
                             juce::Colour (0xffffffff), juce::Font::bold };

constexpr int kNumberFontHeight = 14, kNameFontHeight = 15, kCategoryFontHeight = 12;
constexpr int kNumberX = 7, kNameX = 44;
// Space kept clear between the number, the name and the category.
constexpr float kTextGap = 4.0f;
// A text too long for its place is squeezed down to this much, then cut.
constexpr float kNarrowest = 0.6f;

// Text left aligned at x on the baseline, ending before `right`: a long row
// number or a wide name is squeezed, and cut with an ellipsis when even that
// is not enough, so it never runs into the text beside it.
void drawBefore (juce::Graphics& g, const juce::String& text, const juce::Font& font, float x, float baseline, float right)
{
    // Trailing spaces are trimmed so they do not count toward the width.
    const auto shown = text.trimEnd();
    const float room = right - x;
    // When the space has closed up, for example because a name would start past the category's
    // left edge, nothing is drawn.
    if (room <= 0.0f)
        return;
    g.setFont (font);
    if (font.getStringWidthFloat (shown) <= room)
    {
        g.drawSingleLineText (shown, juce::roundToInt (x), juce::roundToInt (baseline));
        return;
    }
    juce::GlyphArrangement glyphs;
    // The top is placed at baseline minus ascent, so squeezed text shares its baseline with text
    // drawn the plain way.
    glyphs.addFittedText (font, shown, x, baseline - font.getAscent(), room, font.getHeight(),
                          juce::Justification::topLeft, 1, kNarrowest);
    glyphs.draw (g);
}
// Presses left of this many pixels before the rows' right edge belong to the scroll bar.
constexpr int kScrollZoneReach = 30;
} // namespace

ProgramListView::ProgramListView() : thumb (listThumbPicture())
{
    setOpaque (true);
}

void ProgramListView::setFirstVisibleRow (int row)
{
    // Every scroll path ends here, so the first visible row always stays between 0 and
    // getMaxFirstRow().
    firstVisibleRow = juce::jlimit (0, getMaxFirstRow(), row);
    repaint();
}

void ProgramListView::scrollRowToTop (int row)
{
    setFirstVisibleRow (row);
    // All three positions are set to the clamped row, so a later setScroll to that same row does
    // nothing.
    scrollPosition = firstVisibleRow;
    lastRequestedPosition = firstVisibleRow;
}

void ProgramListView::setScroll (int position)
{
    // At a last first row of 30, stepping down requests 31: scrollPosition stays 30 and 31 is
    // remembered. The next step asks for 31 again and returns here, so holding the button past the
    // end does not repaint.
    if (position == lastRequestedPosition)
        return;
    lastRequestedPosition = position;
    scrollPosition = juce::jlimit (0, getMaxFirstRow(), position);
    setFirstVisibleRow (scrollPosition);
}

// ---- painting --------------------------------------------------------------------

void ProgramListView::paint (juce::Graphics& g)
{
    g.fillAll (kBackground);

    const int rows = juce::jmin (getNumRows(), getCapacity());
    for (int i = 0; i < rows; ++i)
    {
        const int row = firstVisibleRow + i;
        // A row past the end is skipped when fewer rows than the capacity remain below
        // firstVisibleRow.
        if (row < getNumRows())
            paintRow (g, row, i * kRowHeight, row == getHighlightedRow());
    }

    if (rowsDoNotFit())
        paintScrollBar (g);
}

void ProgramListView::paintRow (juce::Graphics& g, int row, int y, bool selected) const
{
    const auto& look = selected ? kSelectedRow : kPlainRow;
    const auto content = getRowContent (row);
    // The face is 4 pixels narrower than rowWidth, which leaves a gap before the scroll zone.
    const int width = rowWidth - 4;

    // Each row is drawn inside its own rectangle, as if it were its own picture.
    juce::Graphics::ScopedSaveState saved (g);
    // The origin moves to the row's top and the clip to its bounds; the saved state puts both back
    // after each row.
    g.setOrigin (0, y);
    g.reduceClipRegion (0, 0, width, kRowHeight);
    g.fillAll (kBackground);

    const juce::Rectangle<float> face (0.0f, 4.0f, (float) width, (float) (kRowHeight - 8));
    g.setColour (look.face);
    g.fillRoundedRectangle (face, 4.0f);
    g.setColour (juce::Colours::black);
    g.drawRoundedRectangle (face, 4.0f, 2.0f);

    g.setColour (look.number);
    // The number's baseline is at 18, and it must end by x 40, 4 pixels before the name starts at
    // 44.
    drawBefore (g, juce::String (row + 1), juce::Font ("Arial", (float) kNumberFontHeight, look.fontStyle),
                (float) kNumberX, (float) (kNumberFontHeight + 4), (float) kNameX - kTextGap);

    // The category keeps its whole text; the name ends before it.
    const auto category = categoryName (content.category);
    const juce::Font categoryFont ("Arial", (float) kCategoryFontHeight, look.fontStyle);
    const int categoryRight = rowWidth - 20;
    // The category ends 20 pixels inside rowWidth and its left edge comes from its measured width,
    // so the name is cut 4 pixels before that edge and not the category.
    const float categoryLeft = (float) categoryRight - categoryFont.getStringWidthFloat (category);

    g.setColour (look.name);
    drawBefore (g, content.name, juce::Font ("Arial", (float) kNameFontHeight, look.fontStyle),
                (float) kNameX, (float) (kNumberFontHeight + 8), categoryLeft - kTextGap);

    g.setColour (look.category);
    g.setFont (categoryFont);
    g.drawText (category, 0, kNumberFontHeight - 8, categoryRight, 20, juce::Justification::bottomRight, true);
}

float ProgramListView::scrollRatio() const
{
    // This is rows per pixel of thumb travel. With a height of 300, a thumb of 30 and 40 rows in a
    // capacity of 10, it is 30 / 270 = 1/9, so scroll position 9 puts the thumb 81 pixels down.
    const int travel = getHeight() - kThumbHeight;
    return travel > 0 ? (float) (getNumRows() - getCapacity()) / (float) travel : 0.0f;
}

void ProgramListView::paintScrollBar (juce::Graphics& g)
{
    const juce::Rectangle<float> track ((float) (rowWidth + 3), 0.0f, (float) (kScrollZoneWidth - 12), (float) getHeight());
    g.setColour (juce::Colour (0x50323030));
    g.fillRoundedRectangle (track, 3.0f);
    g.setColour (juce::Colour (0x5a4b4f57));
    g.drawRoundedRectangle (track, 3.0f, 2.1f);

    const float ratio = scrollRatio();
    // thumbY is stored while painting, and mouseDown tests presses against it, so hit tests use
    // the last painted position.
    thumbY = ratio > 0.0f ? (int) ((float) scrollPosition / ratio) : 0;
    g.setOpacity (1.0f);
    g.drawImageAt (thumb, getThumbBounds().getX(), thumbY);
}

// ---- mouse -----------------------------------------------------------------------

void ProgramListView::mouseDown (const juce::MouseEvent& e)
{
    draggingRows = false;
    draggingThumb = false;
    grabKeyboardFocus();

    const int x = e.x, y = e.y;
    const int scrollZoneStart = rowWidth - kScrollZoneReach;
    if (x > 0 && x < scrollZoneStart)
    {
        draggingRows = true;
        if (getNumRows() > 0)
            rowPressed (juce::jlimit (0, getNumRows() - 1, y / kRowHeight + firstVisibleRow), e);
        repaint();
        return;
    }

    // Outside the row area, presses do something only while the scroll bar is shown.
    if (x <= scrollZoneStart || ! rowsDoNotFit())
        return;

    if (y > thumbY && y < thumbY + kThumbHeight)
    {
        draggingThumb = true;
        return;
    }
    if (y < thumbY)
        repeat = Repeat::up;
    else if (y > thumbY + kThumbHeight)
        repeat = Repeat::down;
    else
        return;   // on the thumb's very edge
    // One step happens at once, then one more on every timer tick.
    timerCallback();
    startTimer (kRepeatMilliseconds);
}

void ProgramListView::timerCallback()
{
    setScroll (scrollPosition + (repeat == Repeat::up ? -1 : 1));
}

void ProgramListView::mouseDrag (const juce::MouseEvent& e)
{
    if (draggingThumb)
    {
        const int travel = kRowHeight * getCapacity() - kThumbHeight;
        if (travel <= 0)
            return;
        const float ratio = (float) (getNumRows() - getCapacity()) / (float) travel;
        // The pointer's y less the thumb height plus 20 is kept at 0 or above; past the travel it
        // counts as travel + 1, and the rows-per-pixel ratio turns it into a position that
        // setScroll clamps.
        const int a = juce::jmax (0, e.y - kThumbHeight + 20);
        setScroll ((int) ((float) (a <= travel ? a : travel + 1) * ratio));
    }
    else if (draggingRows)
    {
        // Dragging past the bottom or top edge moves the rows one at a time.
        if (e.y > getHeight())
            setFirstVisibleRow (firstVisibleRow + 1);
        else if (e.y < 0)
            setFirstVisibleRow (firstVisibleRow - 1);
    }
}

void ProgramListView::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (! rowsDoNotFit())
        return;
    // Only the wheel's direction counts: a negative deltaY moves one row down and a positive one
    // moves one row up, whatever the size.
    const int step = wheel.deltaY < 0.0f ? 1 : (wheel.deltaY > 0.0f ? -1 : 0);
    setScroll (scrollPosition + step);
}
