#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Horizontal scroll bar, 14 pixels high: arrow zones at both ends that
// repeat every 500 ms while held, a track that jumps and a thumb that drags.
// The owner reads getPosition() in its change callback.
// A bar whose maximum is 0 or less has nothing to scroll: it draws nothing
// and ignores the mouse.
class HorScrollClass : public juce::Component,
                       public juce::Timer,
                       public juce::ChangeBroadcaster,
                       public juce::SettableTooltipClient
{
public:
    static constexpr int kThumbWidth = 60;
    static constexpr int kArrowZone = 14;
    static constexpr int kRepeatMilliseconds = 500;

    explicit HorScrollClass (int maximum);

    int getPosition() const { return position; }
    int getMaximum() const { return maximum; }
    bool isDragging() const { return dragging; }
    bool isRepeating() const { return repeating; }

    // A new range, for an owner whose content changed size; a position
    // beyond it comes back to the new maximum without an announcement.
    void setMaximum (int newMaximum);

    // Limited to 0..maximum; announces a change.
    void setPosition (int newPosition);
    // Steps by delta; nothing when the position already sits at that limit.
    void moveBy (int delta);
    // Change message and repaint.
    void notifyPositionChanged();

    // Thumb left edge in this bar's coordinates, and the position a mouse x
    // stands for (not yet limited); both need a maximum above 0 and room for
    // the thumb.
    int thumbLeft() const;
    int positionForX (int x) const;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}
    void paint (juce::Graphics&) override;
    void resized() override {}
    void timerCallback() override;

private:
    bool hasRange() const { return maximum > 0; }
    float pixelsPerUnit() const;
    void jumpTo (int x);
    void stopRepeat();

    int maximum;
    int position = 0;
    bool dragging = false;
    bool repeating = false;
    int repeatMode = 0;   // 1 step +1, 2 step -1
    juce::Image picture;
};
