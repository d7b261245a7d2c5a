#include "ui/controls/PageFit.h"

namespace PageFit
{
float scaleFor (juce::Rectangle<int> area, juce::Point<int> designSize)
{
    if (designSize.x <= 0 || designSize.y <= 0 || area.isEmpty())
        return 1.0f;
    return juce::jmin (1.0f, (float) area.getWidth() / (float) designSize.x, (float) area.getHeight() / (float) designSize.y);
}

namespace
{
// The largest own size whose scaled rectangle, as the framework places it
// (corners in float, then the smallest whole-pixel rectangle holding them),
// ends at the area's right and bottom edges or before. Length / scale alone
// can land a hair past a whole pixel and so reach one pixel beyond them.
juce::Point<int> ownSizeInside (juce::Rectangle<int> area, const juce::AffineTransform& transform, float scale)
{
    const auto scaledEnd = [&] (int w, int h) {
        return juce::Rectangle<int> (area.getX(), area.getY(), w, h).transformedBy (transform).getBottomRight();
    };
    // From the nearest whole pixel: 454 / (454 / 1000) is 1000, whatever
    // float makes of it.
    const auto nearest = [scale] (int length) { return (int) std::floor ((float) length / scale + 0.001f); };
    int w = nearest (area.getWidth()), h = nearest (area.getHeight());
    while (w > 0 && scaledEnd (w, 0).x > area.getRight())
        --w;
    while (h > 0 && scaledEnd (0, h).y > area.getBottom())
        --h;
    return { w, h };
}
} // namespace

juce::Rectangle<int> fitInto (juce::Component& c, juce::Rectangle<int> area, juce::Point<int> designSize)
{
    const float scale = scaleFor (area, designSize);
    if (scale >= 1.0f)
    {
        c.setTransform ({});
        c.setBounds (area);
        return c.getLocalBounds();
    }

    const auto transform = juce::AffineTransform::scale (scale, scale, (float) area.getX(), (float) area.getY());
    const auto size = ownSizeInside (area, transform, scale);
    c.setTransform (transform);
    c.setBounds (area.getX(), area.getY(), size.x, size.y);
    return c.getLocalBounds();
}

juce::Rectangle<int> coverParent (juce::Component& page, juce::Point<int> designSize)
{
    auto* parent = page.getParentComponent();
    return parent != nullptr ? fitInto (page, parent->getLocalBounds(), designSize) : page.getLocalBounds();
}

void makeLayer (juce::Component& layer)
{
    layer.setInterceptsMouseClicks (false, true);
}
} // namespace PageFit
