#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Lamp-style check box. A press toggles it and sends a change message; the
// owning page paints the caption (drawCaption) in its own paint.
class Check_But : public juce::Component,
                  public juce::ChangeBroadcaster
{
public:
    Check_But();

    void setup (const juce::String& text, int y, int width, float fontHeight);
    void drawCaption (juce::Graphics& g) const;

    // The owner sets and reads the state directly, then repaints.
    bool isChecked() const { return checked; }
    void setChecked (bool shouldBeChecked) { checked = shouldBeChecked; }
    bool isPressed() const { return pressed; }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

private:
    bool checked = false;
    bool pressed = false;
    juce::String caption;
    juce::Colour captionColour { 0xff000000 };
    float captionHeight = 14.0f;
    juce::Image lampOn, lampOff, lampPressed;
};
