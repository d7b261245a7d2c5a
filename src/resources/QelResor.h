#pragma once

#include "resources/PanelPictures.h"

#include <juce_graphics/juce_graphics.h>

// The pictures the panel knobs, the envelope graphs and the piano keys draw
// from. Every picture comes from the shared image cache, so all holders share
// one copy. The key pictures are loaded at construction; the knob and grid
// pictures when the editor first asks for them. A plain object: it is built
// with the hub, away from the message thread if need be.
class QelResor
{
public:
    QelResor();

    void loadKnobImages();   // knob strip and the three caps
    void loadGridImage();    // the envelope graphs' grid

    // One knob of a control `width` pixels wide (unscaled), at knob step 0-60,
    // over cap 0, 1 or 2 (any other capType: no cap), everything scaled.
    void drawKnob (juce::Graphics& g, int width, int step, int capType, float scale) const;

    const juce::Image& getKnobStrip() const { return knobStrip; }
    const juce::Image& getKnobCap (int type) const;   // a null image for a type outside 0-2
    const juce::Image& getGridImage() const { return envelopeGrid; }
    const juce::Image& getKey (bool black, bool held) const;

private:
    // in the order the knob, grid and key users know them
    juce::Image knobStrip;
    juce::Image knobCaps[PictureLayout::knobCapTypes];
    juce::Image envelopeGrid;
    juce::Image keys[2][2];   // [black][held]
};
