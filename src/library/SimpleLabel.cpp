/*
 * Draws one line of text in a fixed font over a filled background, and repaints only when the text
 * really changes.
 */
#include "library/SimpleLabel.h"

SimpleLabel::SimpleLabel (juce::Colour background, float height, int style, juce::Justification j)
    : backgroundColour (background), fontHeight (height), fontStyle (style), justification (j)
{
    setSize (100, 20);
}

void SimpleLabel::setText (const juce::String& newText)
{
    if (text == newText)
        return;
    text = newText;
    repaint();
}

void SimpleLabel::setCount (int n)
{
    // Counts below 1 clear the text, so paint shows only the background; 3 shows as "3".
    setText (n >= 1 ? juce::String (n) : juce::String());
}

void SimpleLabel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    if (text.isEmpty())
        return;
    g.setColour (textColour);
    g.setFont (juce::Font ("Arial", fontHeight, fontStyle));
    g.drawText (text, 0, 0, getWidth(), 20, justification, true);
}
