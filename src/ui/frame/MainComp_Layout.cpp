#include "ui/frame/MainComp.h"

#include "library/GroupTransferControl.h"
#include "plugin/KorvexAudioProcessor.h"
#include "ui/controls/MsgCont.h"
#include "ui/controls/PageFit.h"
#include "ui/frame/AppBar.h"
#include "ui/frame/EditBar.h"
#include "ui/frame/EditorPanel.h"
#include "ui/frame/MainViewFit.h"
#include "ui/keyboard/KeyBrd.h"

// The frame from top to bottom: tool bar (24), front-panel host (zoom x 330
// + 14), program bar (100), keyboard bar (the frame's width, 172 x keyboard
// scale), unless the user lifted the bar over the panel
// (MainComp_KeyboardPlace.cpp). In a frame too short for that the panel is
// shown at a smaller zoom and the lower bars shrink (MainViewFit). A window
// that replaces the front panel (the bank view) lays the frame out itself.

void MainComp::resized()
{
    if (! hub.getFrameState().layoutEnabled)
        return;
    layoutChildren();
    storeGeometry();
    sendChangeMessage();
}

void MainComp::layoutChildren()
{
    const int w = getWidth(), h = getHeight();
    hub.getFrameState().keyboardScale = KeyBrd::scaleForWidth (w);

    toolBar->setBounds (0, 0, w, kToolBarHeight);

    if (! isOpen (FrameWindow::bankView))
    {
        panelHost->getZoomCorner().setEvent (CorButton::kReleased);
        applyZoom (hub.getZoom());
    }

    layoutOpenWindows (w, h);

    // The boxes over everything follow the frame's size.
    if (messageBox != nullptr)
        PageFit::coverParent (*messageBox, MsgCont::kDesignSize);
    if (auto* box = groupTransfer != nullptr ? groupTransfer->getProgressBox() : nullptr)
        PageFit::coverParent (*box, ProgBar::kDesignSize);
}

void MainComp::applyZoom (float zoom)
{
    auto& corner = panelHost->getZoomCorner();
    const auto fit = MainViewFit::forEditor (getWidth(), getHeight(), zoom);
    if (corner.getEvent() != CorButton::kPressed)
    {
        const int w = getWidth();
        panelHost->setZoom (fit.zoom);
        panelHost->setBounds (panelHost->getX(), panelHost->getY(), w, fit.hostHeight);
        panelHost->updateScrollBar();
        corner.toFront (false);
        programBar->setBounds (0, panelHost->getHeight() + kToolBarHeight, w, fit.programBarHeight);
        keyboardBar->setScaleAndBounds (fit.keyboardScale, programBar->getBottom(), w, kKeyboardHeight);
        keyboardBar->setHomeTop (keyboardHomeTop());
        keyboardBar->setTopLeftPosition (0, keyboardTopUnderPanel());
    }
    corner.setPercent ((int) (fit.zoom * 100.0f));
    corner.repaint();
}

void MainComp::zoomCornerMoved()
{
    auto& corner = panelHost->getZoomCorner();
    panelHost->scrollTo (0);

    // Every step of a drag is measured from the zoom stored at its start
    // (read before the drag stores anything), so a drag that comes back to
    // what it began with leaves that zoom stored, to the digit.
    if (! zoomAtCornerPress)
        zoomAtCornerPress = CornerPressZoom { hub.getSettingsInt32 (SettingsBlock::kZoom), hub.getZoom() };
    const auto atPress = *zoomAtCornerPress;
    if (! corner.isZoomDragging())
        zoomAtCornerPress.reset();

    const auto shown = MainViewFit::zoomShownByCornerDrag (getWidth(), getHeight(), atPress.zoom, corner.getHeightValue());
    if (shown)
        hub.setZoom (*shown);
    else
        hub.setSettingsInt32 (SettingsBlock::kZoom, atPress.storedField);
    applyZoom (hub.getZoom());   // as stored, so a later layout shows the same
    storeKeyboardPlace();   // its top under the panel moved with the zoom
}

void MainComp::storeGeometry()
{
    const auto put = [this] (int position, int value) { hub.setSettingsInt32 (position, value); };
    put (SettingsBlock::kEditorX, getX());
    put (SettingsBlock::kEditorY, getY());
    put (SettingsBlock::kEditorWidth, getWidth());
    put (SettingsBlock::kEditorHeight, getHeight());
    storeKeyboardPlace();
    put (SettingsBlock::kPanelHostWidth, panelHost->getWidth());
    put (SettingsBlock::kPanelHostHeight, panelHost->getHeight());
}
