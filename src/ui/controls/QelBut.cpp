/*
 * A picture button with a tooltip and an optional flat black face. A press hides the tooltip until
 * the mouse leaves, and a release that finishPress accepts as a click is passed to every listener
 * with the button and its id.
 */
#include "ui/controls/QelBut.h"

QelBut::QelBut (const juce::String& text, int id, int faceStyle)
    : PictureButton (text, id), style (faceStyle)
{
}

juce::String QelBut::getTooltip()
{
    // An empty tooltip hides it until the mouse leaves the button.
    return pressedSinceEnter ? juce::String() : juce::SettableTooltipClient::getTooltip();
}

void QelBut::mouseDown (const juce::MouseEvent& e)
{
    pressedSinceEnter = true;
    PictureButton::mouseDown (e);
}

void QelBut::mouseExit (const juce::MouseEvent& e)
{
    pressedSinceEnter = false;
    PictureButton::mouseExit (e);
}

void QelBut::mouseUp (const juce::MouseEvent& e)
{
    // A release outside the button, or one with no press before it, tells no listener.
    if (finishPress (e))
        listeners.call ([self = this, id = buttonId] (qelbutListener& l) { l.qelButtonClicked (self, id); });
}

void QelBut::paint (juce::Graphics& g)
{
    // Any style other than kFlatFace, not only 0, draws the picture face.
    if (style == kFlatFace)
        paintFlatFace (g);
    else
        paintPictureFace (g);
}

void QelBut::paintFlatFace (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colour (pressed ? 0xff555555 : 0xff9f9f9f));
    g.drawRect (getLocalBounds(), 1);
    g.setColour (juce::Colour (hover ? 0xffffffff : 0xffdddddd));
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    g.drawText (text, getLocalBounds(), juce::Justification::centred, false);
}
