/*
 * Holds the key, knob-strip, knob-cap and grid pictures and draws knobs from them. Key pictures
 * are fetched in the constructor; knob and grid pictures are fetched only by loadKnobImages and
 * loadGridImage, and their getters return empty images until then. drawKnob draws the cap and
 * shadow through drawKnobBase, then the strip frame for the step through drawKnobFrame. Both take
 * their pictures from ScaledPictureHolder members at the given scale times the device scale, so
 * drawing before loadKnobImages gives only the shadow.
 */
#include "resources/QelResor.h"

namespace
{
// Which part of an 80 x 80 cap shows, and how wide it is drawn, per cap type.
struct CapSlice
{
    int sourceX, sourceY, width, height;
};
// One slice per cap type, in type order: cap 2 shows a wider, taller region starting further left
// than caps 0 and 1.
constexpr CapSlice capSlices[PictureLayout::knobCapTypes] = { { 16, 10, 50, 50 }, { 16, 10, 50, 48 }, { 6, 10, 70, 60 } };

const juce::Image noImage;
} // namespace

QelResor::QelResor()
{
    // The bool indices turn false into 0 and true into 1, so all four key variants are filled.
    for (auto black : { false, true })
        for (auto held : { false, true })
            keys[black][held] = keyPicture (black, held);
}

void QelResor::loadKnobImages()
{
    knobStrip = knobStripPicture();
    for (int type = 0; type < PictureLayout::knobCapTypes; ++type)
        knobCaps[type] = knobCapPicture (type);
}

void QelResor::loadGridImage()
{
    envelopeGrid = envelopeGridPicture();
}

const juce::Image& QelResor::getKnobCap (int type) const
{
    // Any type outside the range gets a reference to the file-level empty image rather than an
    // out-of-bounds element.
    return type >= 0 && type < PictureLayout::knobCapTypes ? knobCaps[type] : noImage;
}

const juce::Image& QelResor::getKey (bool black, bool held) const
{
    return keys[black][held];
}

juce::Image QelResor::getKey (bool black, bool held, float scale) const
{
    return scaledKeys[black][held].get (scale);
}

void QelResor::drawKnob (juce::Graphics& g, int width, int step, int capType, float scale) const
{
    drawKnobBase (g, width, capType, scale);
    drawKnobFrame (g, width, step, scale);
}

namespace
{
float truncatedScaled (int v, float scale)
{
    // The cast truncates toward zero: 11 at scale 1.5 is 16.5, which lands at 16.
    return (float) (int) ((float) v * scale);
}
} // namespace

void QelResor::drawKnobBase (juce::Graphics& g, int width, int capType, float scale) const
{
    // the cap at 187/255 opacity, centred over the control
    g.setColour (juce::Colour (0xbb000000));
    // A cap is drawn only for a type in range and only after loadKnobImages has filled knobCaps.
    if (juce::isPositiveAndBelow (capType, PictureLayout::knobCapTypes) && knobCaps[capType].isValid())
    {
        const auto pictureScale = scale * ScaledPicture::deviceScale (g);
        const auto& s = capSlices[capType];
        const auto cap = scaledCaps[(size_t) capType].get (pictureScale);
        ScaledPicture::drawRegion (g, cap, pictureScale,
                                   juce::Rectangle<int> (s.sourceX, s.sourceY, s.width, s.height).toFloat(),
                                   { truncatedScaled ((width - s.width) / 2, scale), 0.0f });
    }

    // Width 60 gives e = 11, so the shadow ellipse starts at x 18 before scaling.
    const auto e = (width - 38) / 2;
    g.setColour (juce::Colour (0x88000000));
    g.fillEllipse ((float) (e + 7) * scale, 17.0f * scale, 30.0f * scale, 30.0f * scale);
}

void QelResor::drawKnobFrame (juce::Graphics& g, int width, int step, float scale) const
{
    // Before loadKnobImages the strip is invalid, and no frame is drawn.
    if (! knobStrip.isValid())
        return;
    const auto pictureScale = scale * ScaledPicture::deviceScale (g);
    const auto e = (width - 38) / 2;
    const auto size = (float) PictureLayout::knobFrameSize;
    // Out-of-range steps are clamped to the first or last frame.
    const auto frameX = (float) PictureLayout::knobFrameX (juce::jlimit (0, PictureLayout::knobSteps - 1, step));
    g.setColour (juce::Colours::black);
    ScaledPicture::drawRegion (g, scaledStrip.get (pictureScale), pictureScale, { frameX, 0.0f, size, size },
                               { truncatedScaled (e, scale), truncatedScaled (10, scale) });
}
