#pragma once

#include "ui/controls/CorButton.h"
#include "ui/controls/HorScrollClass.h"
#include "ui/controls/ListenerInterfaces.h"
#include "ui/panel/EditSurface.h"

#include <juce_gui_basics/juce_gui_basics.h>

class KorvexAudioProcessor;
class MidiCntrState;

// The strip under the tool bar through which the front panel is seen at the
// editor's zoom: a scroll bar when the zoomed panel is wider than the strip,
// and the zoom corner at its bottom right. A burst of resizes lays the strip
// out once, 10 ms after the last one.
class EditorPanel : public juce::Component,
                    public juce::ChangeListener,
                    public qelbutListener,
                    public juce::ChangeBroadcaster,
                    public juce::Timer
{
public:
    static constexpr int kPanelWidth = 1764;
    static constexpr int kPanelHeight = 330;
    static constexpr int kScrollBarHeight = 14;
    static constexpr int kLayoutDelayMs = 10;

    // The strip's height at a zoom: the zoomed panel and the scroll bar.
    static int heightAtZoom (float zoom) { return (int) (zoom * (float) kPanelHeight + (float) kScrollBarHeight); }

    explicit EditorPanel (KorvexAudioProcessor& processor);
    ~EditorPanel() override;

    EditSurface& getSurface() { return *surface; }

    // The zoom the panel is shown at: the user's, or less where the editor
    // is too short for it (the frame decides). The user's stays in the hub.
    float getZoom() const { return zoom; }
    void setZoom (float shownZoom) { zoom = shownZoom; }
    CorButton& getZoomCorner() { return zoomCorner; }
    HorScrollClass& getScrollBar() { return *scrollBar; }

    // The strip's height before the bank view took its place.
    int getRememberedHeight() const { return rememberedHeight; }
    void setRememberedHeight (int h) { rememberedHeight = h; }

    // Shows, sizes or hides the scroll bar for the strip's size and zoom.
    void updateScrollBar();
    // Moves the panel to scroll position p (panel pixels at scale 1).
    void scrollContent (int position);
    // Sets the scroll position and announces it; while the panel fits the
    // strip it stays at 0.
    void scrollTo (int position);
    // The deferred layout, at once.
    void layoutNow();

    void paint (juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void qelButtonClicked (QelBut*, int) override {}
    void timerCallback() override;

private:
    bool panelFits() const;

    MidiCntrState& hub;
    float zoom;
    std::unique_ptr<EditSurface> surface;
    int rememberedHeight = 0;
    CorButton zoomCorner;
    std::unique_ptr<HorScrollClass> scrollBar;
};
