#pragma once

#include "ui/controls/ListenerInterfaces.h"
#include "ui/controls/ListenerArray.h"
#include "ui/controls/PictureButton.h"

// Text push button with a tooltip; reports a click on a release inside.
// Style 0 draws the silver picture face, style 2 a flat black face.
class QelBut : public PictureButton,
               public juce::SettableTooltipClient
{
public:
    static constexpr int kPictureFace = 0;
    static constexpr int kFlatFace = 2;

    QelBut (const juce::String& text, int id, int style = kPictureFace);

    void addListener (qelbutListener* listener) { listeners.add (listener); }
    int getStyle() const { return style; }

    // From a press until the mouse leaves the button, its tooltip is away:
    // it would come back over whatever the click opened.
    juce::String getTooltip() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    void paintFlatFace (juce::Graphics&);

    const int style;
    bool pressedSinceEnter = false;
    ListenerArray<qelbutListener> listeners;
};
