#pragma once

// The arithmetic of the global page's controls, apart from any drawing.
namespace GlobalRules
{
// The value a knob drag proposes: dragging up or to the right raises it,
// one step per 1.5 pixels when the row's maximum is above 24, else per 6
// pixels; cut to a whole number (not yet clamped).
int dragValue (int startValue, int maximum, int dx, int dy);

// The knob picture's step 0-60 for value v of 0..maximum.
int knobStep (int value, int maximum);
}
