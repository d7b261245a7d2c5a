#pragma once

#include "ui/controls/ListenerInterfaces.h"
#include "ui/controls/ListenerArray.h"
#include "ui/controls/PictureButton.h"

// Picture-face push button that reports both the press (1215) and a
// release inside (1216), and sends a change message on that release.
class AxBut : public PictureButton,
              public juce::ChangeBroadcaster
{
public:
    static constexpr int kPressed = 1215;
    static constexpr int kReleased = 1216;

    AxBut (const juce::String& text, int id);

    void addListener (AxButListener* listener) { listeners.add (listener); }

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override { paintPictureFace (g); }

private:
    ListenerArray<AxButListener> listeners;
};
