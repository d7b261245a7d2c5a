#pragma once

#include "resources/PanelPictures.h"
#include "resources/ScaledPicture.h"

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
    // over cap 0, 1 or 2 (any other capType: no cap), everything scaled. The
    // strip and cap are drawn for scale times the display's pixel scale.
    // Message thread.
    void drawKnob (juce::Graphics& g, int width, int step, int capType, float scale) const;
    // The two halves of drawKnob: what lies under the knob whatever its
    // value (cap and shadow), and the knob itself. A panel that draws the
    // first into its background repaints only the second on a value change.
    void drawKnobBase (juce::Graphics& g, int width, int capType, float scale) const;
    void drawKnobFrame (juce::Graphics& g, int width, int step, float scale) const;

    const juce::Image& getKnobStrip() const { return knobStrip; }
    const juce::Image& getKnobCap (int type) const;   // a null image for a type outside 0-2
    const juce::Image& getGridImage() const { return envelopeGrid; }
    const juce::Image& getKey (bool black, bool held) const;
    // A key drawn for a scale (the keyboard scale times the display's pixel
    // scale): (25 or 16) x scale by (152 or 100) x scale. Message thread.
    juce::Image getKey (bool black, bool held, float scale) const;

private:
    // in the order the knob, grid and key users know them
    juce::Image knobStrip;
    juce::Image knobCaps[PictureLayout::knobCapTypes];
    juce::Image envelopeGrid;
    juce::Image keys[2][2];   // [black][held]

    // the same pictures at the scales they were last shown at
    mutable ScaledPictureHolder scaledStrip { [] (float s) { return knobStripPicture (s); } };
    mutable std::array<ScaledPictureHolder, PictureLayout::knobCapTypes> scaledCaps {
        ScaledPictureHolder ([] (float s) { return knobCapPicture (0, s); }),
        ScaledPictureHolder ([] (float s) { return knobCapPicture (1, s); }),
        ScaledPictureHolder ([] (float s) { return knobCapPicture (2, s); }),
    };
    mutable ScaledPictureHolder scaledKeys[2][2] {
        { ScaledPictureHolder ([] (float s) { return keyPicture (false, false, s); }),
          ScaledPictureHolder ([] (float s) { return keyPicture (false, true, s); }) },
        { ScaledPictureHolder ([] (float s) { return keyPicture (true, false, s); }),
          ScaledPictureHolder ([] (float s) { return keyPicture (true, true, s); }) },
    };
};
