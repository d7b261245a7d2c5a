#include "resources/PanelPictures.h"
#include "resources/PictureCatalog.h"
#include "resources/PictureStyle.h"

#include <cmath>

using namespace PictureStyle;

// The keyboard bar: piano keys, the wheels in their wells, the octave strip
// and the velocity value box.
namespace
{
const juce::Colour padColour { 0xff111111 };   // the keyboard's own fill, seen in the gaps

// A white key; a held key sits lower, so less of its front shows and the
// shadow of the key bed reaches further down.
void paintWhiteKey (juce::Graphics& g, int w, int h, bool held)
{
    const auto fw = (float) w, fh = (float) h;
    g.fillAll (padColour);

    const auto front = held ? 3.0f : 7.0f;
    const auto key = juce::Rectangle<float> (0.0f, -4.0f, fw - 1.0f, fh + 4.0f - 0.5f);
    fillVertical (g, key, held ? juce::Colour (0xffe2dfd8) : juce::Colour (0xfff7f5f0),
                  held ? juce::Colour (0xffcfccc4) : juce::Colour (0xffe6e3dc), 2.5f);

    // the front edge of the key
    const auto lip = key.withTop (fh - front - 0.5f);
    fillVertical (g, lip, juce::Colour (0xffd6d3cb), juce::Colour (0xffaeaba3), 2.5f);
    g.setColour (juce::Colours::white.withAlpha (0.9f));
    g.fillRect (juce::Rectangle<float> (1.0f, fh - front - 1.0f, fw - 3.0f, 1.0f));

    // light on the left edge, the key bed's shadow at the top
    g.setColour (juce::Colours::white.withAlpha (0.7f));
    g.fillRect (juce::Rectangle<float> (0.0f, 0.0f, 1.0f, fh - front - 1.0f));
    g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::black.withAlpha (held ? 0.45f : 0.3f), 0.0f,
                                                       juce::Colours::black.withAlpha (0.0f), held ? 22.0f : 9.0f));
    g.fillRect (0.0f, 0.0f, fw - 1.0f, held ? 22.0f : 9.0f);
}

void paintBlackKey (juce::Graphics& g, int w, int h, bool held)
{
    const auto fw = (float) w, fh = (float) h;
    g.fillAll (juce::Colour (0xff0a0a0a));

    const auto body = juce::Rectangle<float> (0.5f, -3.0f, fw - 1.0f, fh + 3.0f - 0.5f);
    g.setColour (juce::Colour (0xff050506));
    g.fillRoundedRectangle (body, 2.0f);

    const auto front = held ? 5.0f : 10.0f;
    const auto face = juce::Rectangle<float> (2.5f, 0.0f, fw - 5.0f, fh - front - 1.5f);
    fillVertical (g, face, held ? juce::Colour (0xff242528) : juce::Colour (0xff36373b),
                  held ? juce::Colour (0xff141416) : juce::Colour (0xff1b1c1f), 1.5f);
    g.setColour (juce::Colours::white.withAlpha (held ? 0.10f : 0.18f));
    g.fillRect (juce::Rectangle<float> (3.0f, 0.0f, 1.0f, face.getBottom() - 2.0f));

    // the sloping front, catching the light
    const auto slope = juce::Rectangle<float> (1.5f, face.getBottom(), fw - 3.0f, front);
    fillVertical (g, slope, juce::Colour (held ? 0xff3a3b3f : 0xff505156), juce::Colour (0xff17181a), 1.5f);

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::black.withAlpha (0.5f), 0.0f,
                                                       juce::Colours::black.withAlpha (0.0f), held ? 16.0f : 7.0f));
    g.fillRect (0.0f, 0.0f, fw, held ? 16.0f : 7.0f);
}

// The recess a wheel turns in. The wheel covers the left 60 columns; the
// narrow part to its right carries a scale with a long centre mark.
void paintWell (juce::Graphics& g, int w, int h)
{
    const auto area = juce::Rectangle<float> ((float) w, (float) h);
    fillVertical (g, area, juce::Colour (0xff0b0b0c), juce::Colour (0xff2e3034), 6.0f);
    bevel (g, area, 6.0f, juce::Colours::black, juce::Colour (0xff5d6167), 1.5f);

    const auto slot = juce::Rectangle<float> (2.0f, 3.0f, 58.0f, (float) h - 6.0f);
    g.setColour (juce::Colour (0xff030303));
    g.fillRoundedRectangle (slot, 3.0f);

    g.setColour (juce::Colour (0xffa4a7ab));
    constexpr int marks = 11;
    for (int i = 0; i < marks; ++i)
    {
        const auto y = 14.0f + (float) i * ((float) h - 28.0f) / (float) (marks - 1);
        const auto length = i == marks / 2 ? 14.0f : 8.0f;
        g.fillRect (juce::Rectangle<float> (64.0f, y - 1.0f, length, 2.0f));
    }
}

// One wheel position: a ribbed rubber wheel seen edge-on, shaded as a
// cylinder, with a pale marker stripe. Frame 0 turns the marker to the
// bottom, the last frame to the top.
void paintWheelFrame (juce::Graphics& g, float x0, int frame)
{
    using namespace PictureLayout;
    const auto h = (float) wheelFrameHeight;
    const auto centreY = h * 0.5f, radius = h * 0.5f;
    const auto left = x0 + 3.0f, width = (float) wheelFrameWidth - 6.0f;

    g.setColour (Palette::ink);
    g.fillRect (x0, 0.0f, (float) wheelFrameWidth, h);

    for (int y = 0; y < wheelFrameHeight; ++y)
    {
        const auto s = juce::jlimit (-1.0f, 1.0f, (centreY - ((float) y + 0.5f)) / radius);
        const auto facing = std::sqrt (1.0f - s * s);
        g.setColour (juce::Colour (0xff1a1b1d).interpolatedWith (juce::Colour (0xff5a5d62), facing * (0.75f + 0.25f * s)));
        g.fillRect (left, (float) y, width, 1.0f);
    }

    const auto turn = juce::degreesToRadians (70.0f * ((float) frame / (float) (wheelFrames - 1) - 0.5f));
    const auto yAt = [=] (float angle) { return centreY - radius * std::sin (angle); };
    const auto ribSpacing = juce::degreesToRadians (6.0f);
    for (int i = -20; i <= 20; ++i)
    {
        const auto a = turn + ribSpacing * (float) i;
        if (std::abs (a) > juce::degreesToRadians (82.0f))
            continue;
        const auto thickness = 1.6f * std::cos (a);
        g.setColour (juce::Colours::black.withAlpha (0.65f));
        g.fillRect (left, yAt (a), width, thickness);
        g.setColour (juce::Colours::white.withAlpha (0.10f * std::cos (a)));
        g.fillRect (left, yAt (a) - thickness, width, thickness);
    }

    const auto halfStripe = juce::degreesToRadians (2.5f);
    const auto top = yAt (turn + halfStripe), bottom = yAt (turn - halfStripe);
    g.setColour (juce::Colour (0xffe8e8e4).withAlpha (0.55f + 0.45f * std::cos (turn)));
    g.fillRect (juce::Rectangle<float> (left + 2.0f, top, width - 4.0f, bottom - top));

    // the wheel's sides in the slot
    g.setGradientFill (juce::ColourGradient::horizontal (juce::Colours::black.withAlpha (0.6f), left,
                                                         juce::Colours::black.withAlpha (0.0f), left + 8.0f));
    g.fillRect (left, 0.0f, 8.0f, h);
    g.setGradientFill (juce::ColourGradient::horizontal (juce::Colours::black.withAlpha (0.0f), left + width - 8.0f,
                                                         juce::Colours::black.withAlpha (0.6f), left + width));
    g.fillRect (left + width - 8.0f, 0.0f, 8.0f, h);
}

void paintWheelStrip (juce::Graphics& g, int, int)
{
    for (int frame = 0; frame < PictureLayout::wheelFrames; ++frame)
        paintWheelFrame (g, (float) (frame * PictureLayout::wheelFramePitch), frame);
}

// A long keyboard, notes 0 to 127, keys snapped to whole pixels.
void paintOctaveStrip (juce::Graphics& g, int w, int h)
{
    using PictureLayout::octaveWhiteKeyWidth;
    g.fillAll (Palette::ink);
    const auto edge = [] (int whiteKey) { return juce::roundToInt ((float) whiteKey * octaveWhiteKeyWidth); };

    constexpr int whiteKeys = 75;
    for (int i = 0; i < whiteKeys; ++i)
    {
        const auto x = edge (i), right = juce::jmin (w, edge (i + 1));
        fillVertical (g, juce::Rectangle<int> (x, 1, right - x - 1, h - 2).toFloat(), juce::Colour (0xffdcdcd8), juce::Colour (0xffb4b3ae));
    }

    // black keys sit on the edges after C, D, F, G and A of each octave
    static constexpr int blackAfter[] = { 1, 2, 4, 5, 6 };
    for (int octave = 0; octave * 7 < whiteKeys; ++octave)
        for (auto step : blackAfter)
        {
            const auto boundary = octave * 7 + step;
            if (boundary >= whiteKeys)
                continue;
            const auto x = edge (boundary) - 1;
            g.setColour (juce::Colour (0xff161617));
            g.fillRect (x, 1, 2, h * 6 / 10);
        }
}

void paintVelocityBox (juce::Graphics& g, int w, int h)
{
    const auto area = juce::Rectangle<float> ((float) w, (float) h);
    fillVertical (g, area, juce::Colour (0xff070b0d), juce::Colour (0xff111a1e), 2.0f);
    g.setColour (juce::Colour (0xff4d5051));
    g.drawRoundedRectangle (area.reduced (0.5f), 2.0f, 1.0f);
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.fillRect (juce::Rectangle<float> (1.5f, 1.0f, (float) w - 3.0f, 1.0f));
}
} // namespace

juce::Image keyPicture (bool black, bool held, float scale)
{
    const auto key = juce::String (black ? "blackKey" : "whiteKey") + (held ? "Down" : "Up");
    return cachedPicture (key, black ? 16 : 25, black ? 100 : 152, scale, [black, held] (juce::Graphics& g, int w, int h)
                          { (black ? paintBlackKey : paintWhiteKey) (g, w, h, held); });
}

juce::Image wheelWellPicture()
{
    return cachedPicture ("wheelWell", 81, 206, paintWell);
}

juce::Image wheelStripPicture()
{
    return cachedPicture ("wheelStrip", PictureLayout::wheelStripWidth, PictureLayout::wheelFrameHeight, paintWheelStrip);
}

juce::Image octaveStripPicture()
{
    return cachedPicture ("octaveStrip", 269, 18, paintOctaveStrip);
}

juce::Image velocityBoxPicture()
{
    return cachedPicture ("velocityBox", 27, 13, paintVelocityBox);
}
