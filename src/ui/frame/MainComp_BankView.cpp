/*
 * Builds the bank view and its actions, and the window row that swaps the view in for the front
 * panel. Opening remembers the panel's height and shrinks it to a tool-bar strip. Each layout then
 * moves that strip off screen, sizes the view and sets the keyboard bar's top at the view's
 * bottom. Closing parks the view and gives the panel back its remembered height. Group transfers
 * start through the view's actions and end through the transfer control.
 */
#include "ui/frame/MainComp.h"

#include "library/BankComp.h"
#include "library/BankViewActions.h"
#include "library/GroupTransferControl.h"
#include "plugin/KorvexAudioProcessor.h"
#include "ui/frame/EditorPanel.h"
#include "ui/keyboard/KeyBrd.h"
#include "ui/panel/EditSurface.h"

// The bank view: made hidden with the frame and kept; while it is open it
// takes the front panel's place, and group transfers start from its menus.

namespace
{
// The closed view is kept, hidden, at x -20 with a 10 by 10 size.
constexpr int kParkedX = -20, kParkedSize = 10;
constexpr float kKeyboardShownHeight = 20.0f;   // only the bar's top strip shows under the view
}

std::unique_ptr<juce::Component> MainComp::makeBankView()
{
    auto view = std::make_unique<BankComp> (owner);
    addChildComponent (*view);
    view->getOkButton().addListener (this);
    // The frame hears the grid too, for the menus of a cell.
    view->getGrid().addListener (this);
    // The actions take *groupTransfer, so the transfer control must exist before the view is made;
    // createChildren builds it first.
    bankActions = std::make_unique<BankViewActions> (hub, *view, *groupTransfer, fileChooser,
                                                     [this] (const juce::String& text) { showMessage (text); });
    return view;
}

BankComp* MainComp::getBankView() const
{
    return windowAs<BankComp> (FrameWindow::bankView);
}

EditSurface* MainComp::openBankPreview() const
{
    auto* view = getBankView();
    // Null while the view is closed, even though the component is kept.
    return view != nullptr && isOpen (FrameWindow::bankView) ? view->getPreview() : nullptr;
}

MainComp::WindowRow MainComp::bankViewWindowRow()
{
    WindowRow row;
    row.kind = FrameWindow::bankView;
    row.takesKeyId = WindowId::bankView;
    row.answersKeyIds = { WindowId::bankView };
    row.closesFirst = { FrameWindow::about, FrameWindow::midiSetup, FrameWindow::writeWindow };
    row.keptWhenClosed = true;

    row.create = [] (MainComp& frame) { return frame.makeBankView(); };

    row.opened = [] (MainComp& frame, juce::Component& window) {
        auto& view = static_cast<BankComp&> (window);
        auto& host = *frame.panelHost;
        // Read back when the view closes, so the panel returns to its height before opening.
        host.setRememberedHeight (host.getHeight());
        host.setBounds (0, 0, frame.getWidth(), kToolBarHeight);
        view.prepareToOpen();
        view.getPreview()->refreshAllControls();
        view.setVisible (true);
    };

    row.layout = [] (MainComp& frame, juce::Component& window, int w, int h) {
        auto& view = static_cast<BankComp&> (window);
        const float s = frame.hub.getFrameState().keyboardScale;
        // The strip sits at y -2000, out of sight, while the view is open.
        frame.panelHost->setBounds (0, -2000, w, kToolBarHeight);
        // With h 800 and scale 1, the view gets 800 - 24 - 20 = 756, leaving the keyboard bar's
        // top 20 pixels showing.
        view.layoutForSize (w, (int) ((float) (h - kToolBarHeight) - kKeyboardShownHeight * s));
        view.toFront (false);
        frame.keyboardBar->setScaleAndBounds (s, view.getBottom(), w, kKeyboardHeight);
        frame.keyboardBar->setHomeTop (view.getBottom());
    };

    row.step = [] (MainComp&, juce::Component& window, int, int delta) {
        // Up moves the grid's selection back one cell (delta -1), and Down moves it forward one
        // (delta +1).
        static_cast<BankComp&> (window).getGrid().selectCellFromSelection (delta);
    };

    row.closing = [] (MainComp& frame, juce::Component& window) {
        window.setBounds (kParkedX, kToolBarHeight, kParkedSize, kParkedSize);
        auto& host = *frame.panelHost;
        host.setBounds (0, kToolBarHeight, frame.getWidth(), host.getRememberedHeight());
        // the small panel may have changed the edit buffer meanwhile
        frame.refreshMainViews();
    };
    return row;
}

// ---- group transfer ----------------------------------------------------------------

void MainComp::startGroupTransfer (int mode, int group)
{
    bankActions->startTransfer (mode, group);
}

void MainComp::endGroupTransfer()
{
    groupTransfer->end();
}
