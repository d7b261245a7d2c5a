#include "ui/controls/CorButton.h"

#include "ui/controls/WidgetPictures.h"

CorButton::CorButton()
    : widePicture (WidgetPictures::cornerWide()), smallPicture (WidgetPictures::cornerSmall())
{
    setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    setSize (52, 14);
}

void CorButton::setBaseSize (int width, int height)
{
    baseWidth = width;
    baseHeight = height;
}

float CorButton::zoomForHeight (int height)
{
    return juce::jmin (1.0f, (float) juce::jlimit (165, 330, height - 14) / 330.0f);
}

void CorButton::mouseMove (const juce::MouseEvent& e)
{
    setMouseCursor (e.x < kGripX ? juce::MouseCursor::NormalCursor : juce::MouseCursor::UpDownResizeCursor);
}

void CorButton::mouseDown (const juce::MouseEvent& e)
{
    if (e.x < kGripX)
    {
        mode = kNoDrag;
        return;
    }
    mode = kZoomDrag;
    event = kPressed;
    pressX = e.x;
    pressY = e.y;
    lastDx = lastDy = 0;
    // The frame reads the height on the press too: it is the panel's own
    // until the first drag step moves it.
    widthValue = baseWidth;
    heightValue = baseHeight;
    sendChangeMessage();
}

void CorButton::mouseDrag (const juce::MouseEvent& e)
{
    if (mode != kZoomDrag)
        return;
    lastDx = e.x - pressX;
    lastDy = e.y - pressY;
    event = kDragging;
    const int previousHeight = heightValue;
    heightValue = lastDy + baseHeight;
    widthValue = baseWidth - lastDx;
    if (heightValue != previousHeight)
        sendChangeMessage();
}

void CorButton::mouseUp (const juce::MouseEvent& e)
{
    if (mode != kZoomDrag)
        return;
    // Measured where the mouse is let go: a layout since the last drag step
    // may have moved the corner with the panel's bottom and given it the
    // panel's new height, so that step's distance would count twice.
    lastDx = e.x - pressX;
    lastDy = e.y - pressY;
    widthValue = baseWidth - lastDx;
    heightValue = lastDy + baseHeight;
    event = kReleased;
    mode = 0;
    sendChangeMessage();
}

void CorButton::paint (juce::Graphics& g)
{
    g.setOpacity (1.0f);
    if (getWidth() < 15)
    {
        g.drawImage (smallPicture, 0, 0, 14, 14, 0, 0, 14, 14);
        return;
    }
    g.drawImage (widePicture, 0, 0, 50, 14, 0, 0, 50, 14);
    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    g.drawText (juce::String (percent) + "%", juce::Rectangle<int> (0, 0, 36, 14), juce::Justification::centred, true);
}
