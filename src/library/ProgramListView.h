#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What the library list and the preset list share: rows of 34 pixels showing
// a number, a program name and its category, the selected row highlighted,
// and a scroll bar of their own once the rows do not all fit. The scroll
// position moves by the wheel, the thumb and presses on the track (repeated
// every 200 ms while held); the first visible row follows it.
class ProgramListView : public juce::Component,
                        private juce::Timer
{
public:
    static constexpr int kRowHeight = 34;
    static constexpr int kThumbHeight = 43;
    static constexpr int kScrollZoneWidth = 36;   // the track is 12 pixels narrower
    static constexpr int kRepeatMilliseconds = 200;

    ProgramListView();

    // The width of the rows; the scroll bar stands to their right.
    void setRowWidth (int width) { rowWidth = width; }
    int getRowWidth() const { return rowWidth; }

    // Whole rows that fit the list's height.
    int getCapacity() const { return getHeight() / kRowHeight; }
    bool rowsDoNotFit() const { return getCapacity() < getNumRows(); }
    int getFirstVisibleRow() const { return firstVisibleRow; }
    int getScrollPosition() const { return scrollPosition; }
    // The thumb's top, from the last paint.
    int getThumbY() const { return thumbY; }
    // Where the thumb is drawn, inside the scroll bar's track.
    juce::Rectangle<int> getThumbBounds() const { return { rowWidth + 2, thumbY, thumb.getWidth(), thumb.getHeight() }; }
    bool isRepeating() const { return isTimerRunning(); }

    // A scroll request: the position, kept within the rows, and the first
    // visible row with it. A request equal to the last one changes nothing.
    void setScroll (int position);

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent&) override { stopTimer(); }
    void mouseDoubleClick (const juce::MouseEvent&) override { doubleClicked(); }
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel) override;
    bool keyPressed (const juce::KeyPress&) override { return false; }

protected:
    struct RowContent
    {
        juce::String name;
        int category = 0;
    };

    virtual int getNumRows() const = 0;
    virtual RowContent getRowContent (int row) const = 0;
    virtual int getHighlightedRow() const = 0;
    // A press on the rows part; row is clamped to the rows, and the view has rows.
    virtual void rowPressed (int row, const juce::MouseEvent& e) = 0;
    virtual void doubleClicked() = 0;

    // The largest first visible row: the last rows fill the list.
    int getMaxFirstRow() const { return juce::jmax (0, getNumRows() - getCapacity()); }
    // The first visible row, kept within 0 ... getMaxFirstRow(); repaints.
    void setFirstVisibleRow (int row);
    // The first visible row and the scroll position with it (the thumb follows).
    void scrollRowToTop (int row);
    // Back to the top, as after the rows were rebuilt.
    void resetScroll() { scrollRowToTop (0); }

private:
    enum class Repeat { up, down };

    void paintRow (juce::Graphics& g, int row, int y, bool selected) const;
    void paintScrollBar (juce::Graphics& g);
    float scrollRatio() const;
    void timerCallback() override;

    juce::Image thumb;
    int rowWidth = 242;
    int firstVisibleRow = 0;
    int scrollPosition = 0;
    int lastRequestedPosition = 0;
    Repeat repeat = Repeat::down;
    int thumbY = 0;
    bool draggingRows = false;
    bool draggingThumb = false;
};
