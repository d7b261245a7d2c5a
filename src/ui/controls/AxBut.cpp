/*
 * Tells listeners about a press before the base button handles it, and about a release only when
 * finishPress accepts it.
 */
#include "ui/controls/AxBut.h"

AxBut::AxBut (const juce::String& text, int id)
    : PictureButton (text, id)
{
}

void AxBut::mouseDown (const juce::MouseEvent& e)
{
    // told before the button shows pressed
    listeners.call ([id = buttonId] (AxButListener& l) { l.axButtonEvent (kPressed, id); });
    PictureButton::mouseDown (e);
}

void AxBut::mouseUp (const juce::MouseEvent& e)
{
    if (! finishPress (e))
        return;
    // The change broadcast is posted asynchronously, so the listeners called next hear about the
    // release first.
    sendChangeMessage();
    listeners.call ([id = buttonId] (AxButListener& l) { l.axButtonEvent (kReleased, id); });
}
