/*
 * A text label drawn by hand. setup sets the text and font and resets the colour and
 * justification, setBox chooses the fill and outline, and paint draws box and text. A press sends
 * a change message that listeners can answer.
 */
#include "ui/controls/QelLabel.h"

void QelLabel::setup (const juce::String& newText, const juce::String& typeface, float height)
{
    text = newText;
    fontName = typeface;
    fontHeight = height;
    textColour = juce::Colour (0xffffffff);
    justification = juce::Justification::centred;
    fontStyle = juce::Font::plain;
}

void QelLabel::setText (const juce::String& newText)
{
    if (newText == text)
        return;
    text = newText;
    repaint();
}

void QelLabel::setBox (BoxStyle style, juce::Colour fill, juce::Colour outline)
{
    // Only stores the style; a label already on screen changes at its next repaint.
    boxStyle = style;
    boxColour = fill;
    outlineColour = outline;
}

void QelLabel::setClickableLook()
{
    setBox (outlinedBox, juce::Colour (0xff000000), juce::Colour (0xff9f9f9f));
    // Opaque is allowed because a boxed label fills all of its bounds.
    setOpaque (true);
}

void QelLabel::mouseDown (const juce::MouseEvent& e)
{
    // The outermost pixel rows and columns do not count.
    if (e.x >= 1 && e.x <= getWidth() - 1 && e.y >= 1 && e.y <= getHeight() - 1)
        sendChangeMessage();
}

void QelLabel::paint (juce::Graphics& g)
{
    // filledBox fills without an outline; noBox leaves the background to the parent.
    if (boxStyle != noBox)
    {
        g.fillAll (boxColour);
        if (boxStyle == outlinedBox)
        {
            g.setColour (outlineColour);
            g.drawRect (getLocalBounds(), 1);
        }
    }
    g.setColour (textColour);
    g.setFont (juce::Font (fontName, fontHeight, fontStyle));
    // Text that is too long is cut off at the edge rather than ending in dots.
    g.drawText (text, getLocalBounds(), justification, false);
}
