/*
 * Drawing helpers shared by every picture: geometry helpers, gradient fills and bevels, and whole
 * parts built from them (LED, knob, button cap, screw, stamped text). Angles go through onCircle
 * with one convention, 0 pointing up and growing clockwise. A fixed light at the top left shades
 * the knob's ridges through lightFacing. Each helper draws straight into the caller's Graphics and
 * leaves whatever colour or fill it used last, so a caller sets its own before drawing again.
 */
#include "resources/PictureStyle.h"

#include "resources/Fonts.h"

#include <cmath>

namespace PictureStyle
{
namespace
{
// Under onCircle's convention, minus a quarter of pi points up and to the left.
constexpr float lightAngle = -juce::MathConstants<float>::pi * 0.25f;   // top left

juce::Point<float> onCircle (juce::Point<float> c, float radius, float angle)
{
    // Screen y grows downward, so angle 0 gives the point straight above c, pi/2 the point to its
    // right, and angles turn clockwise.
    return { c.x + radius * std::sin (angle), c.y - radius * std::cos (angle) };
}

// 1 where a surface facing `angle` meets the light, 0 opposite it.
float lightFacing (float angle)
{
    // An angle equal to lightAngle gives 1, lightAngle plus pi gives 0, and a quarter turn either
    // way gives 0.5.
    return 0.5f + 0.5f * std::cos (angle - lightAngle);
}
} // namespace

juce::Font font (const juce::String& family, float height, bool bold)
{
    // A font built from a typeface starts at the default height, so the height is set again on the
    // embedded face.
    const juce::Font wanted (family, height, bold ? juce::Font::bold : juce::Font::plain);
    if (auto face = EmbeddedFonts::typefaceFor (wanted))
        return juce::Font (face).withHeight (height);
    // With no embedded face, the system resolves the font asked for by name.
    return wanted;
}

juce::Rectangle<float> disc (juce::Point<float> centre, float radius)
{
    return juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre);
}

void fillVertical (juce::Graphics& g, juce::Rectangle<float> r, juce::Colour top, juce::Colour bottom, float corner)
{
    // The gradient is pinned to r's own top and bottom edges, so the full colour range spans r
    // wherever it sits.
    g.setGradientFill (juce::ColourGradient::vertical (top, r.getY(), bottom, r.getBottom()));
    if (corner > 0.0f)
        g.fillRoundedRectangle (r, corner);
    else
        g.fillRect (r);
}

void bevel (juce::Graphics& g, juce::Rectangle<float> r, float corner, juce::Colour light, juce::Colour dark, float thickness)
{
    // The vertical gradient runs from light at r's top to dark at its bottom. A faint half-way
    // blend at the middle makes the side edges fade out.
    juce::ColourGradient edge (light, 0.0f, r.getY(), dark, 0.0f, r.getBottom(), false);
    edge.addColour (0.5, light.interpolatedWith (dark, 0.5f).withMultipliedAlpha (0.35f));
    g.setGradientFill (edge);
    // The stroke is centred on the path, so reducing r by half the thickness keeps the whole line
    // inside r.
    g.drawRoundedRectangle (r.reduced (thickness * 0.5f), corner, thickness);
}

void brushMarks (juce::Graphics& g, juce::Rectangle<int> area, juce::int64 seed, float strength)
{
    // The generator is seeded, so the same seed and area give the same marks on every redraw.
    juce::Random random (seed);
    const auto width = area.getWidth();
    for (int y = area.getY(); y < area.getBottom(); ++y)
    {
        // Each row gets one mark plus one per 60 pixels of width: an area 130 wide gets 3 marks
        // per row.
        for (int mark = 0; mark < 1 + width / 60; ++mark)
        {
            // The length is width/8 plus up to width/2. The jmax keeps nextInt's bound at least 1
            // when the area is under 2 pixels wide.
            const auto length = (float) (width / 8 + random.nextInt (juce::jmax (1, width / 2)));
            // A mark is centred anywhere across the width, so it can start left of the area or run
            // past its right edge; the intersection below clips it.
            const auto x = (float) area.getX() + random.nextFloat() * (float) width - length * 0.5f;
            // The alpha lies between 0.3 and 1 times strength.
            const auto alpha = strength * (0.3f + 0.7f * random.nextFloat());
            g.setColour ((random.nextBool() ? juce::Colours::white : juce::Colours::black).withAlpha (alpha));
            g.fillRect (juce::Rectangle<float> (x, (float) y, length, 1.0f).getIntersection (area.toFloat()));
        }
    }
}

void led (juce::Graphics& g, juce::Point<float> centre, float radius, juce::Colour hue, bool lit)
{
    const auto lens = disc (centre, radius);

    // bezel: a dark ring, lit on its lower edge as a recess is
    fillVertical (g, lens.expanded (radius * 0.22f), juce::Colour (0xff050506), juce::Colour (0xff5a5d62), radius * 1.3f);

    if (lit)
    {
        // The radial glow fades to transparent 1.5 radii out. It fills an ellipse half a radius
        // wider than the lens, so it spills over the bezel, which is only 0.22 radii wide.
        juce::ColourGradient glow (hue.withAlpha (0.75f), centre.x, centre.y, hue.withAlpha (0.0f), centre.x + radius * 1.5f, centre.y, true);
        g.setGradientFill (glow);
        g.fillEllipse (lens.expanded (radius * 0.5f));

        // The lit body is whitish at the centre, a brighter hue at 45% of the radius and the full
        // hue at the rim.
        juce::ColourGradient body (juce::Colours::white.interpolatedWith (hue, 0.25f), centre.x, centre.y,
                                   hue, centre.x + radius, centre.y, true);
        body.addColour (0.45, hue.brighter (0.5f));
        g.setGradientFill (body);
    }
    else
    {
        // an unlit lens still reads as coloured glass, so it stays visible
        // against the dark switch when the panel is small
        juce::ColourGradient body (hue.darker (1.0f).withSaturation (0.7f), centre.x, centre.y - radius * 0.3f,
                                   hue.darker (2.2f), centre.x, centre.y + radius, true);
        g.setGradientFill (body);
    }
    // The lens takes whichever body gradient the branch above set.
    g.fillEllipse (lens);
    if (! lit)
    {
        g.setColour (hue.withAlpha (0.35f));
        g.drawEllipse (lens.reduced (0.25f), 0.5f);
    }

    // a small reflection on the lens
    g.setColour (juce::Colours::white.withAlpha (lit ? 0.55f : 0.4f));
    g.fillEllipse (juce::Rectangle<float> (radius * 0.7f, radius * 0.45f)
                       .withCentre (centre.translated (-radius * 0.3f, -radius * 0.45f)));
}

void knob (juce::Graphics& g, juce::Point<float> c, float r, float angle)
{
    // skirt: dark grey, lit at the top left
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff5b5f65), c.x - r * 0.7f, c.y - r * 0.7f,
                                             juce::Colour (0xff141517), c.x + r * 0.7f, c.y + r * 0.7f, false));
    g.fillEllipse (disc (c, r));

    // knurl: ridges that turn with the knob, each lit by where it faces; a
    // bigger knob gets more of them, not wider ones
    const auto ridges = juce::jmax (30, juce::roundToInt (r * 1.5f));
    // The ridges' circumference at 87% of the radius is split evenly among them. Each line is 45%
    // of that spacing wide, but at least 0.8.
    const auto spacing = juce::MathConstants<float>::twoPi * r * 0.87f / (float) ridges;
    for (int i = 0; i < ridges; ++i)
    {
        const auto a = angle + juce::MathConstants<float>::twoPi * (float) i / (float) ridges;
        const auto light = lightFacing (a);
        // Alpha runs from 0.06 to 0.36. Squaring the light makes brightness fall off quickly away
        // from the lit side.
        g.setColour (juce::Colours::white.withAlpha (0.06f + 0.30f * light * light));
        g.drawLine ({ onCircle (c, r * 0.78f, a), onCircle (c, r * 0.97f, a) }, juce::jmax (0.8f, spacing * 0.45f));
    }
    g.setColour (juce::Colours::black.withAlpha (0.7f));
    // The outline is drawn half a pixel inside, so the one-pixel stroke stays within the skirt.
    g.drawEllipse (disc (c, r - 0.5f), 1.0f);

    // silver top, spun: concentric rings over a diagonal light
    const auto top = r * 0.72f;
    g.setColour (juce::Colours::black.withAlpha (0.45f));
    // The shadow is shifted down and right, away from the light.
    g.fillEllipse (disc (c, top + 1.0f).translated (0.4f, 0.6f));
    g.setGradientFill (juce::ColourGradient (Palette::silverLight, c.x - top * 0.6f, c.y - top * 0.8f,
                                             juce::Colour (0xff73787e), c.x + top * 0.6f, c.y + top * 0.8f, false));
    g.fillEllipse (disc (c, top));
    // Rings start at 20% of the top radius and step by 12% of it, but by at least one pixel. A top
    // of 10 gives rings at 2, 3.2, 4.4 and so on, up to below 10.
    for (float ring = top * 0.2f; ring < top; ring += juce::jmax (1.0f, top * 0.12f))
    {
        g.setColour (juce::Colours::white.withAlpha (0.10f));
        g.drawEllipse (disc (c, ring), 0.5f);
    }
    juce::ColourGradient sheen (juce::Colours::white.withAlpha (0.55f), c.x - top * 0.35f, c.y - top * 0.45f,
                                juce::Colours::white.withAlpha (0.0f), c.x - top * 0.35f + top * 0.8f, c.y - top * 0.45f, true);
    g.setGradientFill (sheen);
    g.fillEllipse (disc (c, top));
    bevel (g, disc (c, top), top, juce::Colours::white.withAlpha (0.7f), juce::Colours::black.withAlpha (0.5f), juce::jmax (0.8f, r * 0.05f));

    // pointer: a dark groove across the top and a white mark on the skirt
    g.setColour (juce::Colour (0xff1a1b1d));
    // The groove runs from 15% to 90% of the top radius along angle. The white mark below runs
    // from just outside the top to the skirt's edge, so both turn together.
    g.drawLine ({ onCircle (c, top * 0.15f, angle), onCircle (c, top * 0.9f, angle) }, juce::jmax (1.3f, r * 0.09f));
    g.setColour (juce::Colour (0xfff4f4f2));
    g.drawLine ({ onCircle (c, top * 1.04f, angle), onCircle (c, r * 0.95f, angle) }, juce::jmax (1.2f, r * 0.09f));
}

void buttonCap (juce::Graphics& g, juce::Rectangle<float> r, float corner, juce::Colour top, juce::Colour bottom)
{
    // the cap's sides, then its face a little inset, then the edge light
    fillVertical (g, r, bottom.darker (0.5f), bottom.darker (1.2f), corner);
    // The face is inset 6% at each side, 2% at the top and 7% at the bottom, leaving a deeper lip
    // of the darker sides showing below.
    const auto face = r.reduced (r.getWidth() * 0.06f, 0.0f).withTrimmedTop (r.getHeight() * 0.02f).withTrimmedBottom (r.getHeight() * 0.07f);
    juce::ColourGradient shade (top, 0.0f, face.getY(), bottom, 0.0f, face.getBottom(), false);
    shade.addColour (0.12, top.brighter (0.12f));
    g.setGradientFill (shade);
    g.fillRoundedRectangle (face, corner * 0.8f);
    bevel (g, face, corner * 0.8f, juce::Colours::white.withAlpha (0.35f), juce::Colours::black.withAlpha (0.35f), 1.5f);
    g.setColour (juce::Colours::black.withAlpha (0.8f));
    // The outer outline is inset half a pixel so the one-pixel line falls inside r.
    g.drawRoundedRectangle (r.reduced (0.5f), corner, 1.0f);
}

void screw (juce::Graphics& g, juce::Point<float> centre, float radius, float slotAngle)
{
    const auto head = disc (centre, radius);
    g.setGradientFill (juce::ColourGradient (Palette::silverLight, head.getX(), head.getY(),
                                             Palette::silverDark.darker (0.4f), head.getRight(), head.getBottom(), false));
    g.fillEllipse (head);
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.drawEllipse (head.reduced (0.25f), 0.5f);
    g.setColour (juce::Colour (0xff34373b));
    // The slot runs across the head through the centre, 80% of the radius each way, from slotAngle
    // and from slotAngle plus pi.
    g.drawLine ({ onCircle (centre, radius * 0.8f, slotAngle), onCircle (centre, radius * 0.8f, slotAngle + juce::MathConstants<float>::pi) },
                juce::jmax (0.8f, radius * 0.3f));
}

void stampedText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> box, const juce::Font& f,
                  juce::Colour colour, juce::Colour shadow, juce::Justification j)
{
    g.setFont (f);
    g.setColour (shadow);
    // The shadow is drawn first, one pixel lower, so the text drawn over it hides all but its
    // lower edge.
    g.drawText (text, box.translated (0.0f, 1.0f), j, false);
    g.setColour (colour);
    g.drawText (text, box, j, false);
}
} // namespace PictureStyle
