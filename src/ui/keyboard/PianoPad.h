#pragma once

#include "ui/keyboard/PianoGeometry.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// One key of the on-screen keyboard. A pressed key remembers the note and
// channel it sent, and its release ends exactly that note, whatever the base
// note or the channel did meanwhile.
class PianoKey : public juce::Component
{
public:
    PianoKey (MidiCntrState& hub, int index);

    // y in pad pixels. Nothing when the key is held already or y lies below it.
    void press (int y);
    void release();

    bool isHeld() const { return sentNote >= 0; }
    int getVelocity() const { return velocity; }
    int getIndex() const { return index; }
    bool isBlack() const { return black; }

    void place (const PianoGeometry::Key& key, float scale);

    void paint (juce::Graphics& g) override;

private:
    MidiCntrState& hub;
    const int index;
    const bool black;
    float scale = 1.0f;
    int velocity = 0;        // of the sounding note, 0 when released
    int sentNote = -1;       // the note on that is sounding, -1 none
    int sentChannel = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PianoKey)
};

// Covers the whole keyboard and takes all its mouse events: a press plays
// the key under the mouse, a drag glides from key to key, a release ends
// every held note.
class KeyOverlay : public juce::Component
{
public:
    KeyOverlay (juce::OwnedArray<PianoKey>& keys, const PianoGeometry::Layout& layout);

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

private:
    PianoKey* keyAt (juce::Point<int> p) const;

    juce::OwnedArray<PianoKey>& keys;
    const PianoGeometry::Layout& layout;
    int glideKey = -1;   // the key the press or the glide last pressed

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyOverlay)
};

// The five-octave on-screen keyboard: 65 keys and the overlay on top. In a
// bar wider than them the keyboard is drawn on to the bar's right edge,
// dimmed: those keys lie outside the five octaves and play nothing.
class PianoPad : public juce::Component
{
public:
    explicit PianoPad (MidiCntrState& hub);
    ~PianoPad() override;

    // Places the pad in a bar of that width and its keys for the scale: the
    // pad reaches the bar's right edge, or further where its keys need it.
    void setScale (float s, int barWidth);

    PianoKey& getKey (int index) { return *keys[index]; }
    KeyOverlay& getOverlay() { return overlay; }
    const PianoGeometry::Layout& getLayout() const { return layout; }

    // Ends every sounding note of the pad.
    void releaseAll();

    void paint (juce::Graphics& g) override;

private:
    PianoGeometry::Layout layout;
    float scale = 1.0f;
    juce::OwnedArray<PianoKey> keys;
    KeyOverlay overlay;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PianoPad)
};
