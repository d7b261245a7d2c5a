#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Pages and windows are laid out for a fixed size, while the host may make
// the editor smaller. A page is shown whole in whatever area it is given: at
// 1:1 where its design size fits, else scaled down (never up) around the
// area's top-left corner, the way the front panel is zoomed.
namespace PageFit
{
// min (1, area width / design width, area height / design height)
float scaleFor (juce::Rectangle<int> area, juce::Point<int> designSize);

// Gives c the whole area at that scale: its own size is the area's divided
// by the scale, so a veil it paints still covers the whole area. Returns c's
// own bounds, the ones it lays out its children in.
juce::Rectangle<int> fitInto (juce::Component& c, juce::Rectangle<int> area, juce::Point<int> designSize);

// A page over the whole of its parent.
juce::Rectangle<int> coverParent (juce::Component& page, juce::Point<int> designSize);

// The layer that holds a window's children when the window itself keeps
// the bounds it is given: takes no clicks of its own.
void makeLayer (juce::Component& layer);
} // namespace PageFit
