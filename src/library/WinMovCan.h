#pragma once

#include "ui/controls/ListenerArray.h"
#include "ui/controls/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The Preset Manager's close button. A press arms the close command; the
// release sends it to the listeners wherever the mouse is let go, so a
// press on the button always closes.
class WinMovCan : public juce::Component
{
public:
    static constexpr int kClose = 122;

    WinMovCan();

    void addListener (winToolListener* listener) { listeners.add (listener); }

    // windowToolCommand (this, code) to every listener, the last added first.
    void sendCommand (int code);

    void mouseDown (const juce::MouseEvent&) override { armedCommand = kClose; }
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;

private:
    ListenerArray<winToolListener> listeners;
    juce::Image picture;
    int armedCommand = 0;
};
