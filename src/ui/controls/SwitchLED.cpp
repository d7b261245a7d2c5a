/*
 * A lamp switch with a caption. Its picture is the two-frame LED strip, and paint picks the frame
 * by the on flag. A click on the lamp toggles the flag and sends a change message, while setOn
 * changes it silently.
 */
#include "ui/controls/SwitchLED.h"

#include "ui/controls/WidgetPictures.h"

SwitchLED::SwitchLED (const juce::String& text, float captionHeight)
    : caption (text), fontHeight (captionHeight), strip (WidgetPictures::ledStrip())
{
    setBounds (54, 21, 100, 15);
}

void SwitchLED::setOn (bool shouldBeOn)
{
    // Setting the state from code sends no change message; only a click does.
    if (on != shouldBeOn)
    {
        on = shouldBeOn;
        repaint();
    }
}

void SwitchLED::mouseDown (const juce::MouseEvent& e)
{
    if (e.x > 19)   // the caption is not part of the switch
        return;
    // The state changes before the message goes out, so a listener that reads isOn() sees the new
    // state.
    on = ! on;
    sendChangeMessage();
    repaint();
}

void SwitchLED::paint (juce::Graphics& g)
{
    g.setOpacity (1.0f);
    // The strip holds two 14 x 9 frames, off at x 0 and on at x 15, drawn 5 pixels down.
    g.drawImage (strip, 0, 5, 14, 9, on ? 15 : 0, 0, 14, 9);
    g.setColour (captionColour);
    g.setFont (juce::Font ("Arial", fontHeight, juce::Font::plain));
    g.drawText (caption, juce::Rectangle<int> (20, 0, 140, 18), juce::Justification::centredLeft, true);
}
