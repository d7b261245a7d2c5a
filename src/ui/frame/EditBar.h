#pragma once

#include "ui/controls/LCD_Comp.h"
#include "ui/controls/QelBut.h"
#include "ui/panel/EnvPanel.h"

#include <juce_gui_basics/juce_gui_basics.h>

class KorvexAudioProcessor;
class MidiCntrState;

// The program bar between the front panel and the keyboard bar: the LCD
// with the edit buffer's location, name and category (a click asks for the
// program search), the "ENVELOPES" button that shows or hides the envelope
// panel, and the model's name plate.
class EditBar : public juce::Component,
                public juce::ChangeBroadcaster
{
public:
    static constexpr int kHeight = 100;
    static constexpr int kEnvelopesButtonId = 818;

    explicit EditBar (KorvexAudioProcessor& processor);

    LCD_Comp& getProgramDisplay() { return programDisplay; }
    QelBut& getEnvelopesButton() { return envelopesButton; }
    EnvPanel& getEnvelopePanel() { return envelopePanel; }
    void toggleEnvelopePanel();

    // Where the model plate is drawn for the bar's width, in the bar.
    juce::Rectangle<int> getPlateBounds() const;
    // What the bar needs to show everything on it whole: the display (and
    // the envelope panel when shown) and room for the plate at half its size.
    juce::Point<int> getDesignSize() const;

    // The edit buffer's location, name and category into the LCD.
    void updateDisplay();

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    MidiCntrState& hub;
    juce::Component content;   // holds the display, button and envelopes; before them
    LCD_Comp programDisplay;
    juce::Image modelPlate;
    QelBut envelopesButton { "ENVELOPES", kEnvelopesButtonId, QelBut::kFlatFace };
    EnvPanel envelopePanel;
    const int displayX = 16, displayY = 24;
    juce::Image barPicture;
};
