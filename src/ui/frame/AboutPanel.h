#pragma once

#include "ui/controls/EditorVeil.h"

// The about page: over the whole editor, a picture of the synthesizer model
// with the plug-in's version and release date; it blocks that editor and no
// other (EditorVeil). A click, Escape or the end of its display time send a
// change message; the frame then closes it.
class AboutPanel : public EditorVeil,
                   public juce::ChangeBroadcaster,
                   public juce::Timer
{
public:
    // The area the page is laid out for; a smaller editor shows it scaled.
    static constexpr int kPanelWidth = 600;
    static constexpr int kPanelHeight = 460;
    static constexpr juce::Point<int> kDesignSize { kPanelWidth, kPanelHeight };

    // displayMs above 0: the page asks to close after that long. Model 0 shows
    // the Prophet-5 picture, any other the Prophet-10.
    AboutPanel (const juce::String& versionText, int displayMs, int model);

    // The picture, centred across the page and a third of the way down.
    juce::Rectangle<int> getPictureBounds() const;
    bool isTimerRunning() const { return timerRunning; }
    // Stops the display time (the page is closing).
    void stopDisplayTime();
    // The line written beside the picture.
    juce::String getVersionLine() const;

    void mouseDown (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void paint (juce::Graphics&) override;
    void timerCallback() override;

private:
    bool timerRunning = false;
    const juce::String version;
    juce::Image picture;
};
