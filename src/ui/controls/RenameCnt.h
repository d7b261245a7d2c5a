#pragma once

#include "synth/ProgramRecord.h"
#include "ui/controls/QelBut.h"

// A small box for renaming a program: a one-line field and OK / Cancel.
// The owner listens to both buttons, reads getText() on OK and removes the
// box on either. Program names are printable ASCII of at most kNameLength
// characters, so the field takes nothing else.
class RenameCnt : public juce::Component
{
public:
    static constexpr int kOkId = 1111;
    static constexpr int kCancelId = 1113;

    RenameCnt (int x, int y, const juce::String& text);

    void addButtonListener (qelbutListener* listener);
    juce::String getText() const { return field.getText(); }

    QelBut& getOkButton() { return okButton; }
    QelBut& getCancelButton() { return cancelButton; }
    juce::TextEditor& getField() { return field; }

    // Keeps the characters 32-126 of text, at most kNameLength of them.
    static juce::String nameCharactersOnly (const juce::String& text);

    void paint (juce::Graphics&) override;
    void resized() override {}

private:
    QelBut okButton { "OK", kOkId };
    QelBut cancelButton { "Cancel", kCancelId };
    juce::TextEditor field;
};
