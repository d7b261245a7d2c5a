#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A small LED lamp with a caption; a click on the lamp (x 19 or less)
// toggles it and sends a change message. The owner reads isOn().
class SwitchLED : public juce::Component,
                  public juce::ChangeBroadcaster
{
public:
    SwitchLED (const juce::String& caption, float fontHeight);

    bool isOn() const { return on; }
    void setOn (bool shouldBeOn);

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    juce::String caption;
    bool on = false;
    juce::Colour captionColour { 0xfffefefe };
    float fontHeight;
    juce::Image strip;
};
