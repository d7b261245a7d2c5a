#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// Where a note lies on the octave selector's long keyboard picture (75 white
// keys, 25 pixels an octave) and which note lies under a picture x.
int octaveStripXForNote (int note);
int octaveStripNoteAtX (float x);

// The octave selector: a long keyboard on which the on-screen keyboard's
// 65-key range shows bright and the rest darkened. Clicking or dragging
// chooses the base note, a multiple of 12 from 0 to 72, kept in the settings.
class OctaveKeyClass : public juce::Component,
                       public juce::ChangeBroadcaster
{
public:
    static constexpr int kHighestBaseNote = 72;
    static constexpr int kSpan = 65;   // keys of the on-screen keyboard

    explicit OctaveKeyClass (MidiCntrState& hub);

    // The multiple of 12 at or below n, limited to 0-72.
    void setBaseNote (int n);
    int getBaseNote() const { return baseNote; }

    void setScale (float e) { scale = e; }
    float getScale() const { return scale; }

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

private:
    void chooseAt (int x);

    MidiCntrState& hub;
    float scale = 1.0f;
    int baseNote = 0;
    juce::Image picture;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OctaveKeyClass)
};
