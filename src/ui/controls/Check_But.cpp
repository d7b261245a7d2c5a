/*
 * Draws a lamp check box from three pictures, chosen by its pressed and checked state. mouseDown
 * flips checked and broadcasts at once, and mouseUp only clears the pressed look. The owner's
 * paint calls drawCaption to draw the text beside the box.
 */
#include "ui/controls/Check_But.h"

#include "ui/controls/WidgetPictures.h"

Check_But::Check_But()
    : lampOn (WidgetPictures::lampOn()),
      lampOff (WidgetPictures::lampOff()),
      lampPressed (WidgetPictures::lampPressed())
{
    setSize (30, 30);
}

void Check_But::setup (const juce::String& text, int y, int width, float fontHeight)
{
    captionHeight = fontHeight;
    captionColour = juce::Colour (0xffffffff);
    caption = text;
    setBounds (20, y, width, 15);
}

void Check_But::drawCaption (juce::Graphics& g) const
{
    g.setColour (captionColour);
    g.setFont (juce::Font ("Arial", captionHeight, juce::Font::plain));
    // Uses the parent's coordinates, 30 pixels right of this box, so it needs the owner's
    // Graphics.
    g.drawText (caption, juce::Rectangle<int> (getX() + 30, getY(), 300, 15), juce::Justification::centredLeft, true);
}

void Check_But::mouseDown (const juce::MouseEvent&)
{
    pressed = true;
    checked = ! checked;
    repaint();
    sendChangeMessage();
}

void Check_But::mouseUp (const juce::MouseEvent&)
{
    pressed = false;
    repaint();
}

void Check_But::paint (juce::Graphics& g)
{
    // While held, the pressed picture wins over the checked state.
    const auto& lamp = pressed ? lampPressed : (checked ? lampOn : lampOff);
    g.setOpacity (1.0f);
    g.drawImage (lamp, 2, 2, 20, 11, 0, 0, 20, 11);
}
