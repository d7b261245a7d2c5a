#pragma once

#include <juce_graphics/juce_graphics.h>

// The one look of every drawn picture: a dark vintage synthesizer panel with
// silver and grey controls, light falling from the top left. Pictures are drawn
// at their exact pixel size, so edges sit on whole pixels where they can.
namespace PictureStyle
{
// Colours shared by several pictures.
namespace Palette
{
    inline const juce::Colour panel { 0xff202124 };        // the front panel's fill
    inline const juce::Colour ink { 0xff0b0c0d };          // the darkest shade, gaps and slots
    inline const juce::Colour silverLight { 0xfff1f2f3 };
    inline const juce::Colour silverDark { 0xff80858b };
    inline const juce::Colour greyLight { 0xff54585e };     // dark grey controls, lit side
    inline const juce::Colour greyDark { 0xff25272a };      // dark grey controls, shaded side
    inline const juce::Colour red { 0xffff2a1a };
    inline const juce::Colour amber { 0xffffa41c };
    inline const juce::Colour digitRed { 0xffff2d22 };
}

// The embedded typeface of a family name ("Arial" or "Arial Black"), whether
// or not the fonts are installed as the default look.
juce::Font font (const juce::String& family, float height, bool bold = false);

// The square a circle of this centre and radius fills.
juce::Rectangle<float> disc (juce::Point<float> centre, float radius);

// Fills r with a vertical gradient, corners rounded by `corner`.
void fillVertical (juce::Graphics& g, juce::Rectangle<float> r, juce::Colour top, juce::Colour bottom, float corner = 0.0f);

// A raised edge: light along the top, dark along the bottom.
void bevel (juce::Graphics& g, juce::Rectangle<float> r, float corner, juce::Colour light, juce::Colour dark, float thickness = 1.0f);

// Horizontal brush marks over area, the same for the same seed; strength is the
// largest alpha of a mark.
void brushMarks (juce::Graphics& g, juce::Rectangle<int> area, juce::int64 seed, float strength);

// A round LED lens of the given radius in a dark bezel, dark or lit; a lit
// LED glows a little beyond its lens.
void led (juce::Graphics& g, juce::Point<float> centre, float radius, juce::Colour hue, bool lit);

// A silver knob with a knurled dark skirt; angle in radians, 0 pointing up,
// clockwise positive. Only the knurl and the pointer turn: light stays put.
void knob (juce::Graphics& g, juce::Point<float> centre, float radius, float angle);

// A push-button cap filling r: rounded, lit from above, in the given colours.
void buttonCap (juce::Graphics& g, juce::Rectangle<float> r, float corner, juce::Colour top, juce::Colour bottom);

// A slotted screw head.
void screw (juce::Graphics& g, juce::Point<float> centre, float radius, float slotAngle);

// Text with a one-pixel shadow below it, as if stamped into the surface.
void stampedText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> box, const juce::Font& f,
                  juce::Colour colour, juce::Colour shadow, juce::Justification j = juce::Justification::centred);
} // namespace PictureStyle
