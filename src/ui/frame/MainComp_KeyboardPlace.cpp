#include "ui/frame/MainComp.h"

#include "plugin/KorvexAudioProcessor.h"
#include "ui/frame/EditBar.h"
#include "ui/frame/EditorPanel.h"
#include "ui/frame/MainViewFit.h"
#include "ui/keyboard/KeyBrd.h"

// The keyboard bar's place. Its home is under the program bar; the user may
// drag it up over the panel, and a drag that ends at least 140 x the bar's
// scale above home keeps it there (a shorter one lets it fall back). The
// bar is never dragged below its home, so dragged down as far as it goes it
// is home, at every size. The frame remembers that place, for as long as
// the processor lives, in pixels of the bar at scale 1: it scales with the
// bar when the editor is resized, stays where it is when the zoom moves
// home, gives way to home while home is not that far below it, and never
// leaves the bar's drag limits. The settings keep where the bar is shown
// under the panel, with its scale; the first editor of the next session
// reads the place back from them. Under the bank view the bar sits under
// the view; a drag there is settled the same way but not remembered.

namespace
{
bool farEnoughAboveHome (int top, int home, float scale)
{
    return (float) top <= (float) home - 140.0f * scale;
}
} // namespace

int MainComp::keyboardHomeTop() const
{
    // With the bank view open the panel host is parked; its height under the
    // panel is the one it had before, and the program bar keeps its own.
    const int hostHeight = isOpen (FrameWindow::bankView) ? panelHost->getRememberedHeight() : panelHost->getHeight();
    return kToolBarHeight + hostHeight + programBar->getHeight();
}

float MainComp::keyboardScaleUnderPanel() const
{
    return MainViewFit::forEditor (getWidth(), getHeight(), hub.getZoom()).keyboardScale;
}

int MainComp::keyboardTopUnderPanel() const
{
    const int home = keyboardHomeTop();
    const float place = hub.getFrameState().keyboardPlace;
    if (place <= 0.0f)
        return home;
    // The frame's own height: the stored one catches up after this layout.
    const float scale = keyboardScaleUnderPanel();
    const int top = KeyBrd::limitTop (juce::roundToInt (place * scale), getHeight(), scale, home);
    return farEnoughAboveHome (top, home, scale) ? top : home;
}

void MainComp::settleKeyboardBar()
{
    const bool underBankView = isOpen (FrameWindow::bankView);
    const int home = underBankView ? findWindow (FrameWindow::bankView)->getBottom() : keyboardHomeTop();
    const int top = keyboardBar->getY();
    const float scale = keyboardBar->getScale();
    const bool kept = farEnoughAboveHome (top, home, scale);
    if (! kept)
        keyboardBar->setTopLeftPosition (0, home);
    keyboardBar->toFront (false);

    if (! underBankView)
    {
        hub.getFrameState().keyboardPlace = kept ? (float) top / scale : 0.0f;
        storeKeyboardPlace();
    }
}

void MainComp::storeKeyboardPlace()
{
    const auto put = [this] (int position, int value) { hub.setSettingsInt32 (position, value); };
    put (SettingsBlock::kKeyboardX, keyboardBar->getX());
    put (SettingsBlock::kKeyboardY, keyboardTopUnderPanel());
    put (SettingsBlock::kKeyboardWidth, keyboardBar->getWidth());
    put (SettingsBlock::kKeyboardHeight, keyboardBar->getHeight());
    put (SettingsBlock::kKeyboardScale, (int) (keyboardScaleUnderPanel() * 1000.0f));
}

void MainComp::readStoredKeyboardPlace()
{
    auto& state = hub.getFrameState();
    if (state.keyboardPlaceRead)
        return;
    state.keyboardPlaceRead = true;

    // A top above the highest place the bar can take was never stored (a new
    // settings block holds 0); one not far enough above the home at the
    // stored zoom is the home itself.
    const int top = hub.getSettingsInt32 (SettingsBlock::kKeyboardY);
    const float scale = juce::jlimit (0.1f, 1.0f, (float) hub.getSettingsInt32 (SettingsBlock::kKeyboardScale) / 1000.0f);
    const int home = MainViewFit::forEditor (hub.getEditorWidth(), hub.getEditorHeight(), hub.getZoom()).keyboardTop();
    if (top >= KeyBrd::kTopmost && farEnoughAboveHome (top, home, scale))
        state.keyboardPlace = (float) top / scale;
}
