#include "resources/QelResor.h"

#include "resources/PanelPictures.h"

namespace
{
// Which part of an 80 x 80 cap shows, and how wide it is drawn, per cap type.
struct CapSlice
{
    int sourceX, sourceY, width, height;
};
constexpr CapSlice capSlices[3] = { { 16, 10, 50, 50 }, { 16, 10, 50, 48 }, { 6, 10, 70, 60 } };

const juce::Image noImage;
} // namespace

QelResor::QelResor()
    : whiteKeyUp (whiteKeyUpPicture()),
      whiteKeyDown (whiteKeyDownPicture()),
      blackKeyUp (blackKeyUpPicture()),
      blackKeyDown (blackKeyDownPicture())
{
}

void QelResor::loadKnobImages()
{
    knobStrip = knobStripPicture();
    knobCaps[0] = knobCap0Picture();
    knobCaps[1] = knobCap1Picture();
    knobCaps[2] = knobCap2Picture();
}

void QelResor::loadGridImage()
{
    envelopeGrid = envelopeGridPicture();
}

int QelResor::knobFrameX (int step)
{
    return PictureLayout::knobFrameX (step);
}

const juce::Image& QelResor::getKnobCap (int type) const
{
    return type >= 0 && type < 3 ? knobCaps[type] : noImage;
}

const juce::Image& QelResor::getKey (bool black, bool held) const
{
    if (black)
        return held ? blackKeyDown : blackKeyUp;
    return held ? whiteKeyDown : whiteKeyUp;
}

void QelResor::drawKnob (juce::Graphics& g, int width, int step, int capType, float scale) const
{
    const auto scaled = [scale] (int v) { return (int) ((float) v * scale); };

    // the cap at 187/255 opacity, centred over the control
    g.setColour (juce::Colour (0xbb000000));
    if (capType >= 0 && capType < 3 && knobCaps[capType].isValid())
    {
        const auto& s = capSlices[capType];
        g.drawImage (knobCaps[capType], scaled ((width - s.width) / 2), 0, scaled (s.width), scaled (s.height),
                     s.sourceX, s.sourceY, s.width, s.height);
    }

    const auto e = (width - 38) / 2;
    g.setColour (juce::Colour (0x88000000));
    g.fillEllipse ((float) (e + 7) * scale, 17.0f * scale, 30.0f * scale, 30.0f * scale);

    if (! knobStrip.isValid())
        return;
    const auto size = PictureLayout::knobFrameSize;
    g.setColour (juce::Colours::black);
    g.drawImage (knobStrip, scaled (e), scaled (10), scaled (size), scaled (size),
                 knobFrameX (juce::jlimit (0, PictureLayout::knobSteps - 1, step)), 0, size, size);
}
