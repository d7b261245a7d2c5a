/*
 * A button drawn from pictures. The constructor loads its body and end pictures, and paint draws
 * them under the caption. Presses and mouse hovers are passed to every listener together with the
 * button's id.
 */
#include "library/LibBut.h"

#include "resources/PanelPictures.h"

LibBut::LibBut (const juce::String& buttonText, int id, float height)
    : text (buttonText), buttonId (id), fontHeight (height),
      body (libButtonPicture (LibButtonPart::body)), end (libButtonPicture (LibButtonPart::end))
{
    setSize (kWidth, kHeight);
}

void LibBut::setText (const juce::String& newText)
{
    // An unchanged caption skips the repaint.
    if (text == newText)
        return;
    text = newText;
    repaint();
}

void LibBut::click()
{
    listeners.call ([this] (LibButListener& l) { l.libButtonClicked (this, buttonId); });
}

void LibBut::mouseEnter (const juce::MouseEvent&)
{
    listeners.call ([this] (LibButListener& l) { l.libButtonEntered (this, buttonId); });
}

void LibBut::mouseExit (const juce::MouseEvent&)
{
    listeners.call ([this] (LibButListener& l) { l.libButtonExited (this, buttonId); });
}

void LibBut::paint (juce::Graphics& g)
{
    // The pictures are drawn at half their size, so they stay sharp at twice the scale.
    constexpr int faceHeight = 24, endWidth = 5;
    // The face is centred vertically: at the default height of 34, top is (34 - 24) / 2 = 5.
    const int top = (getHeight() - faceHeight) / 2;
    g.setOpacity (1.0f);
    g.drawImage (body, 0, top, kWidth, faceHeight, 0, 0, body.getWidth(), body.getHeight());
    // The end cap is drawn 5 wide at the right edge, over the body.
    g.drawImage (end, getWidth() - endWidth, top, endWidth, faceHeight, 0, 0, end.getWidth(), end.getHeight());

    if (text.isEmpty())
        return;
    g.setColour (juce::Colour (0xfff7f7f7));
    g.setFont (juce::Font ("Arial", fontHeight, juce::Font::plain));
    // A caption too long for the button is cut short with an ellipsis.
    g.drawText (text, getLocalBounds(), juce::Justification::centred, true);
}
