/*
 * A 180 x 50 rename box: a one-line field over two buttons, Cancel at the left and OK at the
 * right. The field accepts only printable ASCII up to kNameLength characters. The starting text is
 * filtered by the same rule, and the owner reads the field through getText() when one of its
 * button listeners hears OK.
 */
#include "ui/controls/RenameCnt.h"

namespace
{
// Codes 32 to 126, the space up to the tilde: 95 characters, the set the field may accept.
juce::String printableAscii()
{
    juce::String characters;
    for (juce::juce_wchar c = 32; c <= 126; ++c)
        characters += juce::String::charToString (c);
    return characters;
}
} // namespace

juce::String RenameCnt::nameCharactersOnly (const juce::String& text)
{
    juce::String kept;
    for (auto c : text)
    {
        // Checked before each character is added, so the result never exceeds kNameLength;
        // characters left out do not count toward it.
        if (kept.length() == kNameLength)
            break;
        // For example a tab (9) or an accented letter above 126 is dropped, and the characters
        // after it are kept.
        if (c >= 32 && c <= 126)
            kept += juce::String::charToString (c);
    }
    return kept;
}

RenameCnt::RenameCnt (int x, int y, const juce::String& text)
{
    // The field takes rows 0-23 and the buttons rows 26-43 of the 50-pixel height.
    setBounds (x, y, 180, 50);

    // 130 + 50 puts OK flush with the right edge at 180.
    okButton.setGeometry (130, 26, 50, 18, true);
    addAndMakeVisible (okButton);
    cancelButton.setGeometry (0, 26, 50, 18, true);
    addAndMakeVisible (cancelButton);

    field.setBounds (0, 0, 180, 24);
    field.setMultiLine (false);
    field.setReadOnly (false);
    field.setScrollbarsShown (false);
    field.setCaretVisible (true);
    field.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
    field.setIndents (4, 1);   // room for the descenders in the 24-pixel field
    field.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff000000));
    field.setColour (juce::TextEditor::textColourId, juce::Colour (0xffffffff));
    field.setColour (juce::TextEditor::outlineColourId, juce::Colour (0xff9f9f9f));
    field.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0xffdddddd));
    field.setColour (juce::CaretComponent::caretColourId, juce::Colour (0xffffffff));
    field.setColour (juce::TextEditor::highlightColourId, juce::Colour (0x40ffffff));
    // This limits what the user types or pastes; the starting text is not filtered by it.
    field.setInputRestrictions (kNameLength, printableAscii());
    // So the starting text obeys the same rule as typed text.
    field.setText (nameCharactersOnly (text), false);
    addAndMakeVisible (field);
}

void RenameCnt::addButtonListener (qelbutListener* listener)
{
    okButton.addListener (listener);
    cancelButton.addListener (listener);
}

void RenameCnt::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff221414));
}
