#include "resources/PanelPictures.h"
#include "resources/PictureCatalog.h"
#include "resources/PictureStyle.h"

#include <cmath>

using namespace PictureStyle;

int PictureLayout::knobFrameX (int step)
{
    static constexpr int shortenedAfter[] = { 6, 18, 30, 42, 54 };
    auto x = step * 60;
    for (auto s : shortenedAfter)
        if (step > s)
            --x;
    return x;
}

float PictureLayout::knobAngleForStep (int step)
{
    const auto turn = (float) juce::jlimit (0, knobSteps - 1, step) / (float) (knobSteps - 1);
    return juce::degreesToRadians (knobSweepDegrees * (turn - 0.5f));
}

namespace
{
// Each frame starts on a whole pixel of the strip at `scale`, so a frame copied
// from it lands on the device grid whole.
void paintKnobStrip (juce::Graphics& g, float scale)
{
    using namespace PictureLayout;
    for (int step = 0; step < knobSteps; ++step)
    {
        const auto origin = std::round ((float) knobFrameX (step) * scale) / scale;
        knob (g, { origin + knobCentreX, knobCentreY }, knobRadius, knobAngleForStep (step));
    }
}

// A collar behind the knob: a dark metal washer whose rim shows around it,
// with ticks at the eleven scale positions from `tickRadius` outwards (none
// when it is 0).
struct Collar
{
    float radius, tickRadius, shortTick, longTick;
};

void paintCollar (juce::Graphics& g, const Collar& collar)
{
    const juce::Point<float> c (PictureLayout::knobCapSize * 0.5f, PictureLayout::knobCapSize * 0.5f);
    const auto radius = collar.radius;

    g.setColour (juce::Colours::black.withAlpha (0.5f));
    g.fillEllipse (disc (c, radius).translated (0.3f, 0.4f));
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff6a6e74), c.x - radius, c.y - radius,
                                             juce::Colour (0xff1c1d20), c.x + radius, c.y + radius, false));
    g.fillEllipse (disc (c, radius));
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff2c2e32), c.x, c.y, juce::Colour (0xff3e4146), c.x + radius, c.y, true));
    g.fillEllipse (disc (c, radius - 1.5f));
    bevel (g, disc (c, radius), radius, juce::Colours::white.withAlpha (0.45f), juce::Colours::black.withAlpha (0.6f));

    if (collar.tickRadius <= 0.0f)
        return;
    for (int i = 0; i <= 10; ++i)
    {
        const auto a = PictureLayout::knobAngleForStep (i * (PictureLayout::knobSteps - 1) / 10);
        const juce::Point<float> dir (std::sin (a), -std::cos (a));
        const auto length = (i == 0 || i == 5 || i == 10) ? collar.longTick : collar.shortTick;
        g.setColour (juce::Colour (0xffd8d8d6));
        g.drawLine ({ c + dir * collar.tickRadius, c + dir * (collar.tickRadius + length) }, 1.2f);
    }
}

void paintEnvelopeGrid (juce::Graphics& g, int w, int h)
{
    // a dark display: the graph's frame is x 5 on, y 4 to the baseline at 68
    const auto area = juce::Rectangle<float> (0.0f, 0.0f, (float) w, (float) h);
    fillVertical (g, area, juce::Colour (0xff161a1e), juce::Colour (0xff0c0e10));

    g.setColour (juce::Colour (0xff232a30));
    for (int x = 5; x < w; x += 16)
        g.fillRect (x, 2, 1, h - 4);
    for (int y = 4; y < 68; y += 16)
        g.fillRect (2, y, w - 4, 1);

    g.setColour (juce::Colour (0xff3a4650));
    g.fillRect (2, 68, w - 4, 1);      // baseline
    g.fillRect (5, 2, 1, 67);          // time zero

    bevel (g, area, 2.0f, juce::Colours::black, juce::Colour (0xff4a4e53));
}
} // namespace

juce::Image knobStripPicture (float scale)
{
    return cachedPicture ("knobStrip", PictureLayout::knobStripWidth, PictureLayout::knobStripHeight, scale,
                          [scale] (juce::Graphics& g, int, int) { paintKnobStrip (g, scale); });
}

juce::Image knobCapPicture (int type, float scale)
{
    // Sized to the part of the cap a knob copies: caps 0 and 1 show 20 and 18
    // pixels below their centre, cap 2 shows 30 (see QelResor::drawKnob).
    static constexpr Collar collars[PictureLayout::knobCapTypes] = {
        { 19.5f, 0.0f, 0.0f, 0.0f }, { 17.0f, 18.5f, 1.2f, 1.8f }, { 25.0f, 25.5f, 2.2f, 3.5f }
    };
    if (type < 0 || type >= PictureLayout::knobCapTypes)
        return {};
    const auto collar = collars[type];
    const auto size = PictureLayout::knobCapSize;
    return cachedPicture ("knobCap" + juce::String (type), size, size, scale,
                          [collar] (juce::Graphics& g, int, int) { paintCollar (g, collar); });
}

juce::Image envelopeGridPicture (float scale)
{
    return cachedPicture ("envelopeGrid", 202, 76, scale, paintEnvelopeGrid);
}
