#include "ui/frame/MainViewFit.h"

#include "ui/controls/CorButton.h"
#include "ui/frame/EditorPanel.h"
#include "ui/frame/MainComp.h"
#include "ui/keyboard/KeyBrd.h"

namespace
{
// The zoom whose host is exactly that high (heights are whole pixels; the
// half pixel keeps float from landing one below).
float zoomForHostHeight (int hostHeight)
{
    return ((float) (hostHeight - EditorPanel::kScrollBarHeight) + 0.5f) / (float) EditorPanel::kPanelHeight;
}
} // namespace

int MainViewFit::programBarTop() const
{
    return MainComp::kToolBarHeight + hostHeight;
}

int MainViewFit::keyboardTop() const
{
    return programBarTop() + programBarHeight;
}

MainViewFit MainViewFit::forEditor (int width, int height, float userZoom)
{
    MainViewFit fit;
    const float widthScale = KeyBrd::scaleForWidth (width);
    const float lowerBars = (float) MainComp::kProgramBarHeight + (float) MainComp::kKeyboardHeight * widthScale;
    const int fullBars = MainComp::kProgramBarHeight + (int) ((float) MainComp::kKeyboardHeight * widthScale);

    fit.zoom = userZoom;
    const int roomForHost = height - MainComp::kToolBarHeight - fullBars;
    if (EditorPanel::heightAtZoom (userZoom) > roomForHost)
    {
        // a zoom stored below the corner's range stays as it is
        const float least = juce::jmin (userZoom, CorButton::kLeastZoom);
        fit.zoom = juce::jmax (least, zoomForHostHeight (roomForHost));
    }
    fit.hostHeight = EditorPanel::heightAtZoom (fit.zoom);

    const int roomForBars = height - MainComp::kToolBarHeight - fit.hostHeight;
    if (roomForBars < fullBars)
        fit.barScale = juce::jlimit (0.0f, 1.0f, (float) roomForBars / lowerBars);
    fit.programBarHeight = (int) ((float) MainComp::kProgramBarHeight * fit.barScale);
    fit.keyboardScale = widthScale * fit.barScale;
    return fit;
}

std::optional<float> MainViewFit::zoomShownByCornerDrag (int width, int height, float zoomAtPress, int cornerHeight)
{
    const auto atPress = forEditor (width, height, zoomAtPress);
    // Heights are whole pixels: the panel's own, turned back into a zoom,
    // would lose a little.
    if (cornerHeight == atPress.hostHeight)
        return std::nullopt;
    const float shown = forEditor (width, height, CorButton::zoomForHeight (cornerHeight)).zoom;
    if (shown == atPress.zoom)
        return std::nullopt;
    return shown;
}
