#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// One-line text label with an optional box. A press strictly inside it
// sends a change message, so a boxed label can open a menu.
class QelLabel : public juce::Component,
                 public juce::ChangeBroadcaster,
                 public juce::SettableTooltipClient
{
public:
    enum BoxStyle { noBox = 0, filledBox = 1, outlinedBox = 2 };

    QelLabel() = default;

    // Text, typeface and height; white, centred, plain.
    void setup (const juce::String& text, const juce::String& fontName, float fontHeight);
    // Repaints only when the text changes.
    void setText (const juce::String& newText);
    const juce::String& getText() const { return text; }

    void setBox (BoxStyle style, juce::Colour fill, juce::Colour outline);
    // The look of every clickable label: black box, grey outline, opaque.
    void setClickableLook();

    void setTextColour (juce::Colour colour) { textColour = colour; }
    void setJustification (juce::Justification j) { justification = j; }
    void setFontStyle (int styleFlags) { fontStyle = styleFlags; }

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    juce::String text;
    juce::String fontName;
    float fontHeight = 12.0f;
    int fontStyle = juce::Font::plain;
    juce::Justification justification { juce::Justification::centred };
    juce::Colour textColour { 0xffffffff };
    BoxStyle boxStyle = noBox;
    juce::Colour boxColour { 0xff000000 };
    juce::Colour outlineColour { 0xff9f9f9f };
};
