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

    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;

private:
    void paintFlatFace (juce::Graphics&);

    const int style;
    ListenerArray<qelbutListener> listeners;
};
