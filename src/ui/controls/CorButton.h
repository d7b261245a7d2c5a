#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The zoom corner at the bottom right of the front panel. It shows the zoom
// in percent; dragged up or down from its grip (x 39 and more) it reports
// a new panel height (and width) with a change message. The frame reads
// getHeightValue() and getEvent() in its change callback.
class CorButton : public juce::Component,
                  public juce::ChangeBroadcaster
{
public:
    static constexpr int kPressed = 320;
    static constexpr int kDragging = 321;
    static constexpr int kReleased = 322;
    static constexpr int kGripX = 39;
    // The least zoom a drag gives.
    static constexpr float kLeastZoom = 0.5f;

    CorButton();

    // The panel's size, set by the host each time it places the corner.
    void setBaseSize (int width, int height);
    void setPercent (int newPercent) { percent = newPercent; }
    int getPercent() const { return percent; }

    int getEvent() const { return event; }
    void setEvent (int newEvent) { event = newEvent; }
    int getWidthValue() const { return widthValue; }
    int getHeightValue() const { return heightValue; }
    bool isZoomDragging() const { return mode == kZoomDrag; }

    // The frame's zoom for a reported height: kLeastZoom to 1.0.
    static float zoomForHeight (int heightValue);

    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

private:
    static constexpr int kZoomDrag = 99;
    static constexpr int kNoDrag = 97;

    int percent = 100;
    int mode = 0;
    int event = 0;
    int pressX = 0, pressY = 0;
    int lastDx = 0, lastDy = 0;
    int baseWidth = 0, baseHeight = 0;
    int widthValue = 0, heightValue = 0;
    juce::Image widePicture, smallPicture;
};
