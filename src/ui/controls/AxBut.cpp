#include "ui/controls/AxBut.h"

AxBut::AxBut (const juce::String& text, int id)
    : PictureButton (text, id)
{
}

void AxBut::setGeometry (int x, int y, int width, int height)
{
    storeGeometry (x, y, width, height, true);
}

void AxBut::mouseDown (const juce::MouseEvent&)
{
    listeners.call ([id = buttonId] (AxButListener& l) { l.axButtonEvent (kPressed, id); });
    pressed = true;
    repaint();
}

void AxBut::mouseUp (const juce::MouseEvent& e)
{
    if (! finishPress (e))
        return;
    sendChangeMessage();
    listeners.call ([id = buttonId] (AxButListener& l) { l.axButtonEvent (kReleased, id); });
}
