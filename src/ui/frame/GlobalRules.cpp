/*
 * Arithmetic for the global page's knobs: how far a drag moves a value and which picture step a
 * value shows.
 */
#include "ui/frame/GlobalRules.h"

#include <algorithm>
#include <cmath>

namespace GlobalRules
{
int dragValue (int startValue, int maximum, int dx, int dy)
{
    const double pixelsPerStep = maximum > 24 ? 1.5 : 6.0;
    return (int) (startValue - ((double) dy / pixelsPerStep - (double) dx / pixelsPerStep));
}

int knobStep (int value, int maximum)
{
    if (maximum <= 0)
        return 0;
    // Equals 60 x value / maximum: value 1 of 120 gives 0.5, rounded to 0.
    const double step = (300.0 - (double) (maximum - value) * 300.0 / maximum) / 5.0;
    // nearbyint rounds halves to even
    return (int) std::nearbyint (std::clamp (step, 0.0, 60.0));
}
}
