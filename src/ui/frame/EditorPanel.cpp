/*
 * Shows the front panel surface scaled by zoom inside the strip. resized only restarts a short
 * timer and stores the size in the hub's settings. The real layout happens in layoutNow, which
 * places the scroll bar, the zoom corner and the surface, then reapplies the scroll position.
 * Scrolling only shifts the surface left by zoom times the position; both the scroll bar's
 * messages and scrollTo end in scrollContent.
 */
#include "ui/frame/EditorPanel.h"

#include "plugin/KorvexAudioProcessor.h"

#include <cmath>

EditorPanel::EditorPanel (KorvexAudioProcessor& processor) : hub (processor.getHub()), zoom (hub.getZoom())
{
    scrollBar = std::make_unique<HorScrollClass> (kPanelWidth);
    addChildComponent (*scrollBar);
    scrollBar->addChangeListener (this);

    addAndMakeVisible (zoomCorner);

    // paint fills the whole strip, so it can be opaque and cached as an image.
    setBufferedToImage (true);
    setOpaque (true);

    surface = std::make_unique<EditSurface> (processor, zoom);
    addAndMakeVisible (*surface);
    surface->setShadingColour (juce::Colour (0xaa030403));
}

EditorPanel::~EditorPanel()
{
    // Stops any pending layout and unhooks the scroll bar before the members are destroyed.
    stopTimer();
    scrollBar->removeChangeListener (this);
}

void EditorPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff141414));
}

void EditorPanel::resized()
{
    // Each resize restarts the 10 ms timer, so only the last resize of a burst lays out.
    startTimer (kLayoutDelayMs);
    // Widths under 100 are not stored as the host's panel size.
    if (getWidth() >= 100)
    {
        hub.setSettingsInt32 (SettingsBlock::kPanelHostWidth, getWidth());
        hub.setSettingsInt32 (SettingsBlock::kPanelHostHeight, getHeight());
    }
}

void EditorPanel::timerCallback()
{
    layoutNow();
}

void EditorPanel::layoutNow()
{
    // Stopping here lets a direct call cancel the pending deferred layout as well.
    stopTimer();
    updateScrollBar();

    const int w = getWidth(), h = getHeight();
    const float z = zoom;

    zoomCorner.toFront (false);
    zoomCorner.setBounds (w - 50, h - kScrollBarHeight, 50, kScrollBarHeight);
    zoomCorner.setVisible (true);
    zoomCorner.setBaseSize (w, h);

    surface->setScale (z);
    const int zoomedHeight = (int) (z * (float) kPanelHeight);
    // The surface is zoom times 330 high if that fits above the scroll bar; otherwise it is one
    // pixel less than the room left. At zoom 1.0 in a 300-high strip, 330 > 286, so the height is
    // 285.
    const int panelHeight = zoomedHeight <= h - kScrollBarHeight ? zoomedHeight : h - kScrollBarHeight - 1;
    // The x position is kept, and scrollContent then sets it again from the scroll bar.
    surface->setBounds (surface->getX(), 0, (int) (z * (float) kPanelWidth), panelHeight);
    scrollContent (scrollBar->getPosition());
}

bool EditorPanel::panelFits() const
{
    // The test is strictly wider: at zoom 1, a 1764-wide strip still counts as not fitting and
    // shows the bar.
    return (float) getWidth() > zoom * (float) kPanelWidth;
}

void EditorPanel::updateScrollBar()
{
    if (panelFits())
    {
        scrollBar->setVisible (false);
        scrollBar->setMaximum (0);
        return;
    }

    // Whole panel pixels, rounded up, so its right edge can always be reached.
    const int w = getWidth(), h = getHeight();
    const float z = zoom;
    // At zoom 1.5 and width 1000, the maximum is 1764 - 666.67 = 1097.33, which rounds up to 1098.
    scrollBar->setMaximum ((int) std::ceil ((float) kPanelWidth - (float) w / z));
    // The bar stops 52 pixels short of the right edge, leaving room for the 50-wide zoom corner.
    scrollBar->setBounds (0, h - kScrollBarHeight, w - 52, kScrollBarHeight);
    scrollBar->toFront (false);
    scrollBar->setVisible (true);
    scrollBar->repaint();
}

void EditorPanel::scrollContent (int position)
{
    const float z = zoom;
    surface->setScale (z);
    // Position 100 at zoom 1.5 moves the surface to x -150.
    surface->setTopLeftPosition (-(int) (z * (float) position), 0);
}

void EditorPanel::scrollTo (int position)
{
    // While the panel fits, any requested position becomes 0.
    scrollBar->setPosition (panelFits() ? 0 : position);
    scrollBar->notifyPositionChanged();
    scrollContent (scrollBar->getPosition());
}

void EditorPanel::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == scrollBar.get())
        scrollContent (scrollBar->getPosition());
}
