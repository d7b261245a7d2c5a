#pragma once

#include "ui/controls/EditorVeil.h"
#include "ui/controls/QelBut.h"

// The progress box of a group transfer: a veil over the whole editor with a
// bar for the position within the group being transferred, the location of
// the last program and a CANCEL button. The owner listens to CANCEL.
// It blocks only the editor beneath it (EditorVeil).
class ProgBar : public EditorVeil
{
public:
    static constexpr int kCancelId = 999;
    static constexpr int kBoxWidth = 400;
    static constexpr int kBoxHeight = 40;
    static constexpr int kBarWidth = 384;
    static constexpr int kBarHeight = 24;
    static constexpr int kPixelsPerSlot = 9;
    // The box with its label and CANCEL, and a margin: a smaller editor
    // shows it scaled.
    static constexpr juce::Point<int> kDesignSize { kBoxWidth + 20, 100 };

    // Covers an editor of width x height.
    ProgBar (int width, int height);

    // The bar shows slot `value` (limited to 0-40) and the label the text.
    void setProgress (int value, const juce::String& text);

    int getValue() const { return value; }
    const juce::String& getText() const { return text; }
    QelBut& getCancelButton() { return cancelButton; }
    juce::Label& getLocationLabel() { return locationLabel; }
    juce::Rectangle<int> getFillBounds() const { return barFill.getBounds(); }

    void paint (juce::Graphics&) override;
    // The box is centred in whatever the veil covers.
    void resized() override;

private:
    // The fill starts where the bar does, as long as the value says.
    void placeFill();

    int value = 0;
    const int minimum = 0, maximum = 40;
    juce::String text;
    QelBut cancelButton { "CANCEL", kCancelId, QelBut::kPictureFace };
    juce::Label locationLabel { "-", "-" };
    juce::TextButton barBackground, barFill;
};
