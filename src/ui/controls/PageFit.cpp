#include "ui/controls/PageFit.h"

namespace PageFit
{
float scaleFor (juce::Rectangle<int> area, juce::Point<int> designSize)
{
    if (designSize.x <= 0 || designSize.y <= 0 || area.isEmpty())
        return 1.0f;
    return juce::jmin (1.0f, (float) area.getWidth() / (float) designSize.x, (float) area.getHeight() / (float) designSize.y);
}

juce::Rectangle<int> fitInto (juce::Component& c, juce::Rectangle<int> area, juce::Point<int> designSize)
{
    const float scale = scaleFor (area, designSize);
    // Rounded down: scaled back, the page never reaches past the area.
    const auto ownSize = [scale] (int length) { return (int) std::floor ((float) length / scale + 0.001f); };

    c.setTransform (scale < 1.0f ? juce::AffineTransform::scale (scale, scale, (float) area.getX(), (float) area.getY())
                                 : juce::AffineTransform());
    c.setBounds (area.getX(), area.getY(), ownSize (area.getWidth()), ownSize (area.getHeight()));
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
