/*
 * Copies regions of pictures drawn at a given scale onto the device pixel grid, and keeps each
 * picture family at the scales it was recently drawn at. pixelsOf maps an unscaled region to
 * picture pixels. drawRegionInto clips those pixels to the picture and places them with a
 * transform. drawRegion sizes the destination so that one picture pixel lands on one device pixel.
 */
#include "resources/ScaledPicture.h"

#include <cmath>

namespace ScaledPicture
{
float deviceScale (juce::Graphics& g)
{
    return g.getInternalContext().getPhysicalPixelScaleFactor();
}

juce::Rectangle<int> pixelsOf (juce::Rectangle<float> region, float scale)
{
    const auto x0 = juce::roundToInt (region.getX() * scale), y0 = juce::roundToInt (region.getY() * scale);
    const auto x1 = juce::roundToInt (region.getRight() * scale), y1 = juce::roundToInt (region.getBottom() * scale);
    // Edges are rounded rather than the size: x 0.4 and width 1 at scale 3 give pixels 1 to 4, a
    // width of 3. The width and height are never below 1.
    return { x0, y0, juce::jmax (1, x1 - x0), juce::jmax (1, y1 - y0) };
}

void drawRegionInto (juce::Graphics& g, const juce::Image& picture, float pictureScale, juce::Rectangle<float> region,
                     juce::Rectangle<float> area)
{
    if (! picture.isValid() || area.isEmpty())
        return;
    const auto wanted = pixelsOf (region, pictureScale);
    // Only the part of the wanted pixels that lies inside the picture is copied.
    const auto pixels = wanted.getIntersection (picture.getBounds());
    if (pixels.isEmpty())
        return;

    // snap the corner onto the device grid, so an unstretched copy is exact;
    // a region reaching past the picture leaves its missing part empty
    const auto device = deviceScale (g);
    const juce::Point<float> corner (std::round (area.getX() * device) / device, std::round (area.getY() * device) / device);
    const auto sx = area.getWidth() / (float) wanted.getWidth(), sy = area.getHeight() / (float) wanted.getHeight();
    // When clipping moved the start, the offset into the wanted rectangle is scaled and added, so
    // the visible part stays where it would have been drawn.
    const auto transform = juce::AffineTransform::scale (sx, sy).translated (corner + (pixels.getPosition() - wanted.getPosition()).toFloat() * juce::Point<float> (sx, sy));
    g.drawImageTransformed (picture.getClippedImage (pixels), transform);
}

void drawRegion (juce::Graphics& g, const juce::Image& picture, float pictureScale, juce::Rectangle<float> region,
                 juce::Point<float> topLeft)
{
    const auto pixels = pixelsOf (region, pictureScale);
    const auto device = deviceScale (g);
    // Pixels divided by the device scale give logical units: on a 2x display a 40-pixel region is
    // 20 logical units wide, an unstretched copy.
    drawRegionInto (g, picture, pictureScale, region,
                    { topLeft.x, topLeft.y, (float) pixels.getWidth() / device, (float) pixels.getHeight() / device });
}
} // namespace ScaledPicture

juce::Image ScaledPictureHolder::get (float scale)
{
    // The same thousandths key as cachedPicture, so near-equal scales count as one.
    const auto key = juce::roundToInt (scale * 1000.0f);
    for (const auto& entry : recent)
        if (entry.scaleKey == key && entry.image.isValid())
            return entry.image;

    // On a miss, the three slots are overwritten in turn, oldest written first.
    auto& slot = recent[next];
    next = (next + 1) % recent.size();
    slot = { key, make (scale) };
    return slot.image;
}
