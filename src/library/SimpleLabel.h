#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A plain line of text on its own background: the category panel's counts
// and the library page's category title.
class SimpleLabel : public juce::Component
{
public:
    SimpleLabel (juce::Colour background, float fontHeight, int fontStyle, juce::Justification justification);

    const juce::String& getText() const { return text; }
    void setText (const juce::String& newText);
    // n in decimal when n is 1 or more, empty otherwise.
    void setCount (int n);

    void paint (juce::Graphics& g) override;

private:
    juce::Colour backgroundColour;
    juce::Colour textColour { 0xffffffff };
    float fontHeight;
    int fontStyle;
    juce::Justification justification;
    juce::String text;
};
