#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// The note-velocity selector: a vertical bar with the value printed beside
// it. Dragging on the bar sets the velocity of the on-screen keyboard and the
// computer-key player (0 to 5: velocity from where a key is struck), kept in
// the settings.
class VelIndClass : public juce::Component
{
public:
    explicit VelIndClass (MidiCntrState& hub);

    // v limited to 0-127; when it changes it is stored in the settings.
    void setVelocity (int v);
    int getVelocity() const { return velocity; }

    void setScale (float s) { scale = s; }

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

private:
    MidiCntrState& hub;
    float scale = 1.0f;
    int velocity = -1;   // until first set
    bool dragAllowed = false;
    juce::Image valueBox;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VelIndClass)
};
