#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A desktop window hidden or deleted under a press it took never gets that
// press's release: the window system sends it to whatever lies beneath, or
// to nobody. The framework would then keep the button down, take the next
// press anywhere as part of the same gesture and so lose it. Ends every
// press held in the window now: the pressed part gets its mouseUp through
// the window's own peer, off itself (nothing takes it for a click), and the
// framework's mouse buttons are up again; keys such as Shift stay as they
// are. Presses held in other windows are left alone.
void endPressesHeldIn (juce::Component& window);

// Whether the mouse event being delivered is such an end (message thread):
// no hand let go, so a part that acts on a release as a let-go (the pitch
// wheel springing back) leaves that to what its window's going does.
bool isEndingHeldPress();
