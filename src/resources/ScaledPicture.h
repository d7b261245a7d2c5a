#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <functional>

// Pictures are drawn for the scale they are shown at (the panel's zoom times
// the display's pixels per logical pixel), so they stay as sharp as the text
// beside them. A region of such a picture is named in unscaled units and
// copied pixel for pixel onto the device grid.
namespace ScaledPicture
{
// Device pixels per logical pixel of g: 2 on a 2x display, 1 in a plain image.
float deviceScale (juce::Graphics& g);

// The pixels of an unscaled region in a picture drawn at `scale`: each edge
// rounded, so neighbouring regions meet without gaps.
juce::Rectangle<int> pixelsOf (juce::Rectangle<float> region, float scale);

// Copies `region` (unscaled units) of a picture drawn at pictureScale with its
// top left at `topLeft` (g's logical coordinates, moved onto the nearest device
// pixel), one picture pixel to one device pixel.
void drawRegion (juce::Graphics& g, const juce::Image& picture, float pictureScale, juce::Rectangle<float> region,
                 juce::Point<float> topLeft);

// The same, stretched into `area` (for pictures whose shown size is not
// exactly their drawn size, like a body stretched over a control).
void drawRegionInto (juce::Graphics& g, const juce::Image& picture, float pictureScale, juce::Rectangle<float> region,
                     juce::Rectangle<float> area);
} // namespace ScaledPicture

// Keeps one picture family at the few scales it was last asked for, so that
// a repaint finds its picture ready and two panels at different zooms (the
// editor's and a small preview) do not redraw each other's. Message thread.
class ScaledPictureHolder
{
public:
    using Maker = std::function<juce::Image (float scale)>;

    explicit ScaledPictureHolder (Maker makeForScale) : make (std::move (makeForScale)) {}

    juce::Image get (float scale);

private:
    struct Entry
    {
        int scaleKey = 0;
        juce::Image image;
    };
    Maker make;
    std::array<Entry, 3> recent;
    size_t next = 0;
};
