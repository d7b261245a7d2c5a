/*
 * A horizontal scroll bar whose position runs from 0 to maximum. mouseDown sorts a press into the
 * left arrow zone, the right arrow zone or the track. An arrow press steps once and starts a timer
 * that repeats the step every kRepeatMilliseconds until mouseUp. A track press jumps the thumb
 * there, unless it hit the thumb, and drags then follow the mouse. Every position change goes
 * through setPosition, which limits it and announces it with a change message.
 */
#include "ui/controls/HorScrollClass.h"

#include "ui/controls/WidgetPictures.h"

HorScrollClass::HorScrollClass (int maximumPosition)
    : maximum (maximumPosition), picture (WidgetPictures::scrollPicture())
{
    setSize (40, 14);
}

void HorScrollClass::setMaximum (int newMaximum)
{
    if (newMaximum == maximum)
        return;
    maximum = newMaximum;
    // Clamped without a change message; jmax keeps the upper bound at 0 for a negative maximum.
    position = juce::jlimit (0, juce::jmax (0, maximum), position);
    repaint();
}

void HorScrollClass::setPosition (int newPosition)
{
    if (newPosition == position)
        return;
    // Checked again after limiting, so a step past either end (position 0, delta -1) sends no
    // message.
    const int limited = juce::jlimit (0, juce::jmax (0, maximum), newPosition);
    if (limited == position)
        return;
    position = limited;
    notifyPositionChanged();
}

void HorScrollClass::moveBy (int delta)
{
    setPosition (position + delta);
}

void HorScrollClass::notifyPositionChanged()
{
    sendChangeMessage();
    repaint();
}

float HorScrollClass::pixelsPerUnit() const
{
    // Thumb travel over range: a width of 200 with maximum 100 gives (200 - 60 - 28) / 100 = 1.12
    // pixels per unit; 0 without a range.
    return hasRange() ? (float) (getWidth() - kThumbWidth - 2 * kArrowZone) / (float) maximum : 0.0f;
}

int HorScrollClass::thumbLeft() const
{
    return (int) ((float) position * pixelsPerUnit() + (float) kArrowZone);
}

int HorScrollClass::positionForX (int x) const
{
    const float u = pixelsPerUnit();
    if (u <= 0.0f)   // no range, or no room for the thumb to travel
        return 0;
    // Centres the thumb on x: at 1.12 pixels per unit, x 100 gives (100 - 30 - 14) / 1.12 = 50.
    return (int) ((float) (x - kThumbWidth / 2 - kArrowZone) / u);
}

void HorScrollClass::jumpTo (int x)
{
    setPosition (positionForX (x));
}

void HorScrollClass::stopRepeat()
{
    repeating = false;
    stopTimer();
}

void HorScrollClass::mouseDown (const juce::MouseEvent& e)
{
    dragging = false;
    // A new press cancels any repeat still running from an earlier one.
    stopRepeat();
    if (! hasRange())
        return;

    const int w = getWidth();
    if (e.x <= kArrowZone)
    {
        moveBy (-1);
        repeatMode = 2;
    }
    else if (e.x >= w - kArrowZone)
    {
        moveBy (1);
        repeatMode = 1;
    }
    else
    {
        const int left = thumbLeft();
        // A press on the thumb keeps the position until the first drag step; a track press starts
        // no repeat timer.
        if (e.x < left || e.x > left + kThumbWidth)
            jumpTo (e.x);
        dragging = true;
        return;
    }
    repeating = true;
    startTimer (kRepeatMilliseconds);
}

void HorScrollClass::mouseDrag (const juce::MouseEvent& e)
{
    if (dragging)
        jumpTo (e.x);
}

void HorScrollClass::mouseUp (const juce::MouseEvent&)
{
    dragging = false;
    stopRepeat();
}

void HorScrollClass::timerCallback()
{
    // Keeps firing at a limit, doing nothing, until the mouse is released.
    moveBy (repeatMode == 1 ? 1 : -1);
}

void HorScrollClass::paint (juce::Graphics& g)
{
    if (! hasRange())
        return;

    const int w = getWidth();
    const int trackWidth = w - 2 * kArrowZone;
    const auto texture = [this] (juce::Graphics& gr, int x, int width) {
        gr.drawImage (picture, x, 0, width, 14, 5, 0, 2, picture.getHeight());
    };

    g.setColour (juce::Colour (0x05000000));
    texture (g, 0, w);

    if (trackWidth > 0)
    {
        // The track and its thumb are drawn together, then laid over the
        // bar at 0x55 opacity.
        juce::Graphics::ScopedSaveState state (g);
        g.setOrigin (kArrowZone, 0);
        g.reduceClipRegion (0, 0, trackWidth, 14);
        g.beginTransparencyLayer (0x55 / 255.0f);
        g.fillAll (juce::Colour (0xff808080));
        g.setColour (juce::Colour (0xff616161));
        g.drawRect (0, 0, trackWidth, 14, 1);

        // Not thumbLeft() - kArrowZone: that rounds differently, and at the
        // far end this one lies flush with the track's end.
        const int x = (int) ((float) position * (float) (trackWidth - kThumbWidth) / (float) maximum);
        g.setOpacity (1.0f);
        texture (g, x, kThumbWidth);
        g.setColour (juce::Colour (0xff808080));
        g.fillRect (x, 0, 1, 14);
        g.endTransparencyLayer();
    }

    g.setColour (juce::Colour (0xff808080));
    g.drawLine ((float) w, 0.0f, (float) w, 14.0f);
}
