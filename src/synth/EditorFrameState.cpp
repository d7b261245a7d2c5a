/*
 * Works out the editor's opening width and height from a stored size and the display's work area.
 * A dimension that was never stored takes the default, and every result stays between the minimum
 * and the smaller of the maximum and the work area.
 */
#include "synth/EditorFrameState.h"

#include <juce_core/juce_core.h>

namespace
{
// Clamps the work area into minimum..maximum, so a work area smaller than the minimum still gives
// the minimum: an area 300 wide gives 454.
int largestThatFits (int minimum, int maximum, int area)
{
    return juce::jmax (minimum, juce::jmin (maximum, area));
}
} // namespace

namespace EditorSize
{
int defaultWidth (int areaWidth)
{
    // On a 1920-wide area the preferred 1000 fits and is kept; on an 800-wide area the cap cuts it
    // to 800; on a 3000-wide area both are 2426.
    const int preferred = areaWidth > kMaxWidth ? kMaxWidth : 1000;
    return juce::jlimit (kMinWidth, largestThatFits (kMinWidth, kMaxWidth, areaWidth), preferred);
}

int defaultHeight (int areaHeight)
{
    return largestThatFits (kMinHeight, kMaxHeight, areaHeight);
}

int openingWidth (int storedWidth, int areaWidth)
{
    if (storedWidth < kUnset)
        return defaultWidth (areaWidth);
    return juce::jlimit (kMinWidth, largestThatFits (kMinWidth, kMaxWidth, areaWidth), storedWidth);
}

int openingHeight (int storedHeight, int areaHeight)
{
    if (storedHeight < kUnset)
        return defaultHeight (areaHeight);
    return juce::jlimit (kMinHeight, largestThatFits (kMinHeight, kMaxHeight, areaHeight), storedHeight);
}
} // namespace EditorSize
