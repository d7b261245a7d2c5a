#pragma once

#include "resources/ScaledPicture.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class KorvexAudioProcessor;

// The program number display of the programmer section: three red digits
// showing the hub's current location (group, bank, program, each from 1).
// A click tells its listeners (the frame opens or closes the bank view).
class SevenSeg : public juce::Component,
                 public juce::ChangeBroadcaster
{
public:
    explicit SevenSeg (KorvexAudioProcessor& processor);
    ~SevenSeg() override;

    float getScale() const { return scale; }
    void setScale (float newScale) { scale = newScale; }

    // The three digits shown for a location: group 0-9, program 0-39.
    static std::array<int, 3> digitsFor (int group, int program);

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent&) override {}
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}

private:
    KorvexAudioProcessor& processor;
    float scale = 1.0f;
    ScaledPictureHolder digitStrip;
    ScaledPictureHolder field;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SevenSeg)
};
