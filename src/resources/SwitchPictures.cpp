/*
 * Paints the push-switch caps, the LED sheet, the seven-segment digit strip and the digit field,
 * each through cachedPicture so each scale is drawn only once. The LED sheet and digit strip
 * painters also take the scale, to snap cell and digit origins onto whole pixels of the scaled
 * image. segment builds each digit segment as a slanted six-sided path in one cell's coordinates,
 * and paintDigitStrip repeats the cell downward once per digit.
 */
#include "resources/PanelPictures.h"
#include "resources/PictureCatalog.h"
#include "resources/PictureStyle.h"

#include <cmath>

using namespace PictureStyle;

// The panel's push switches, LEDs and program display. The switch pictures are
// drawn at twice the size they are shown at, so they stay sharp when zoomed.
namespace
{
// A coordinate of the unscaled picture moved so that it falls on a whole
// pixel of the picture drawn at `scale`.
float onPixel (float v, float scale)
{
    // 10 at scale 1.25 is 12.5, which rounds to 13 and maps back to 10.4.
    return std::round (v * scale) / scale;
}

void paintLedSheet (juce::Graphics& g, float scale)
{
    const auto cell = (float) PictureLayout::ledCellSize;
    // Row 0 is red and row 1 amber; column 0 is unlit and column 1 lit.
    const juce::Colour hues[] = { Palette::red, Palette::amber };
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
        {
            const juce::Point<float> origin (onPixel (cell * (float) column, scale), onPixel (cell * (float) row, scale));
            // Each LED has radius 5 and is centred in its snapped cell.
            led (g, origin + juce::Point<float> (cell, cell) * 0.5f, 5.0f, hues[row], column == 1);
        }
}

// Seven segments a to g of a digit cell, slanted a little like the real display.
juce::Path segment (int index)
{
    constexpr float left = 6.0f, right = 19.0f, top = 3.5f, middle = 16.5f, bottom = 29.5f;
    constexpr float t = 3.4f, gap = 0.7f;

    // A horizontal segment is pointed at both ends, t thick, and pulled in by gap from x1 and x2
    // so neighbouring segments do not touch.
    const auto horizontal = [] (float y, float x1, float x2)
    {
        juce::Path p;
        p.startNewSubPath (x1 + gap, y);
        p.lineTo (x1 + gap + t * 0.5f, y - t * 0.5f);
        p.lineTo (x2 - gap - t * 0.5f, y - t * 0.5f);
        p.lineTo (x2 - gap, y);
        p.lineTo (x2 - gap - t * 0.5f, y + t * 0.5f);
        p.lineTo (x1 + gap + t * 0.5f, y + t * 0.5f);
        p.closeSubPath();
        return p;
    };
    const auto vertical = [] (float x, float y1, float y2)
    {
        juce::Path p;
        p.startNewSubPath (x, y1 + gap);
        p.lineTo (x + t * 0.5f, y1 + gap + t * 0.5f);
        p.lineTo (x + t * 0.5f, y2 - gap - t * 0.5f);
        p.lineTo (x, y2 - gap);
        p.lineTo (x - t * 0.5f, y2 - gap - t * 0.5f);
        p.lineTo (x - t * 0.5f, y1 + gap + t * 0.5f);
        p.closeSubPath();
        return p;
    };

    juce::Path p;
    // Indices 0 to 5 go round the digit clockwise from the top; any other index gives the middle
    // segment.
    switch (index)
    {
        case 0: p = horizontal (top, left, right); break;
        case 1: p = vertical (right, top, middle); break;
        case 2: p = vertical (right, middle, bottom); break;
        case 3: p = horizontal (bottom, left, right); break;
        case 4: p = vertical (left, middle, bottom); break;
        case 5: p = vertical (left, top, middle); break;
        default: p = horizontal (middle, left, right); break;
    }
    // The shear is taken about the middle line, which stays put. The top line at y 3.5 is 13 above
    // it and shifts right by 0.91, while the bottom shifts left.
    p.applyTransform (juce::AffineTransform::translation (0.0f, -middle).sheared (-0.07f, 0.0f).translated (0.0f, middle));
    return p;
}

void paintDigitStrip (juce::Graphics& g, float scale)
{
    // segments a to g lit for each digit, bit 0 being a
    static constexpr int litSegments[10] = { 0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f };

    for (int digit = 0; digit < 10; ++digit)
    {
        // Digits sit digitPitch apart, each one unit below its slot, with the top snapped to a
        // pixel of the scaled image.
        const auto top = onPixel ((float) (PictureLayout::digitPitch * digit + 1), scale);
        const auto place = juce::AffineTransform::translation (0.0f, top);
        for (int s = 0; s < 7; ++s)
        {
            const auto path = segment (s);
            // Bit s of the digit's mask decides whether the segment is lit. Unlit segments are
            // still filled in a dim colour, as on a real display.
            if ((litSegments[digit] >> s & 1) == 0)
            {
                g.setColour (juce::Colour (0xff2a0a08));
                g.fillPath (path, place);
                continue;
            }
            // A lit segment gets a soft wide halo stroke, the solid fill, and then a thin
            // highlight stroke shifted 0.2 up.
            g.setColour (Palette::digitRed.withAlpha (0.25f));
            g.strokePath (path, juce::PathStrokeType (2.0f, juce::PathStrokeType::curved), place);
            g.setColour (Palette::digitRed);
            g.fillPath (path, place);
            g.setColour (juce::Colour (0xffff9a80).withAlpha (0.6f));
            g.strokePath (path, juce::PathStrokeType (0.5f), place.translated (0.0f, -0.2f));
        }
    }
}

// Ignores the given size and paints the fixed shown size.
void paintDigitField (juce::Graphics& g, int, int)
{
    const auto shown = juce::Rectangle<float> ((float) PictureLayout::digitFieldShownWidth, (float) PictureLayout::digitFieldShownHeight);
    fillVertical (g, shown, juce::Colour (0xff9a9ea4), juce::Colour (0xff3c3f43), 5.0f);
    const auto glass = shown.reduced (4.0f);
    fillVertical (g, glass, juce::Colour (0xff120606), juce::Colour (0xff030303), 2.5f);
    g.setColour (juce::Colours::white.withAlpha (0.06f));
    g.fillRoundedRectangle (glass.withHeight (glass.getHeight() * 0.38f).reduced (2.0f, 1.0f), 2.0f);
    // The bevel is dark on top and light below, the reverse of a raised edge, so the glass reads
    // as sunk.
    bevel (g, glass.expanded (1.0f), 3.0f, juce::Colours::black, juce::Colours::white.withAlpha (0.35f));
}
} // namespace

juce::Image switchPicture (SwitchLook look, float scale)
{
    struct Cap
    {
        const char* key;
        juce::Colour top, bottom;
    };
    static const Cap caps[] = {
        { "switchBody", juce::Colour (0xff55595f), juce::Colour (0xff2a2c30) },
        { "redButton", juce::Colour (0xffd0402f), juce::Colour (0xff7c1811) },
        { "greyButton", juce::Colour (0xffc4c7cb), juce::Colour (0xff7b7f85) },
    };
    // The look value indexes caps directly, so its order must match these rows.
    const auto& cap = caps[(int) look];
    // Each cap is 52 by 70 before scaling, drawn one unit in from every edge.
    return cachedPicture (cap.key, 52, 70, scale, [&cap] (juce::Graphics& g, int w, int h)
                          { buttonCap (g, juce::Rectangle<float> ((float) w, (float) h).reduced (1.0f), 5.0f, cap.top, cap.bottom); });
}

juce::Image ledSheetPicture (float scale)
{
    const auto size = 2 * PictureLayout::ledCellSize;
    // The lambda captures the scale so paintLedSheet can snap the cells to the image's pixels.
    return cachedPicture ("ledSheet", size, size, scale, [scale] (juce::Graphics& g, int, int) { paintLedSheet (g, scale); });
}

juce::Image digitStripPicture (float scale)
{
    using namespace PictureLayout;
    // The height is ten pitches less one.
    return cachedPicture ("digitStrip", digitWidth, digitPitch * 10 - 1, scale,
                          [scale] (juce::Graphics& g, int, int) { paintDigitStrip (g, scale); });
}

juce::Image digitFieldPicture (float scale)
{
    return cachedPicture ("digitField", 160, 79, scale, paintDigitField);
}
