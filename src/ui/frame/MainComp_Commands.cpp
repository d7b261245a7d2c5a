/*
 * Maps every frame action (from tool-bar buttons, keys and menu items) to the frame method that
 * carries it out, and routes clicks and change messages by comparing the sender with known
 * buttons, panels and windows. Tool-bar buttons use their button id as the command id, so a click
 * goes through runCommand and perform. Key presses carry the id of the window that holds the keys,
 * which decides which window a close or step acts on. Right clicks on the bank grid open the
 * category or program menu of the clicked cell, and the section actions scroll the panel host.
 */
#include "ui/frame/MainComp.h"

#include "library/BankComp.h"
#include "library/QelGrid.h"
#include "plugin/KorvexAudioProcessor.h"
#include "ui/controls/ChannelMenu.h"
#include "ui/frame/AppBar.h"
#include "ui/frame/EditBar.h"
#include "ui/frame/EditorPanel.h"
#include "ui/frame/FrameMenus.h"
#include "ui/keyboard/KeyBrd.h"
#include "ui/panel/PanelLayout.h"

// Tool-bar buttons, keys and menu items all end in a FrameAction; this is
// the one place that says what each does.

void MainComp::perform (FrameAction action)
{
    switch (action)
    {
        case FrameAction::none: break;
        case FrameAction::toggleBanks: toggleBanksPanel(); break;
        case FrameAction::fileMenu: showFileMenu(); break;
        case FrameAction::editMenu: showEditMenu(); break;
        case FrameAction::toggleMidiSetup: toggleMidiSettings(); break;
        case FrameAction::paramMenu: showParamMenu(); break;
        case FrameAction::sendMenu: showSendMenu(); break;
        case FrameAction::receiveEditBuffer: FrameMenus::receiveCurrentProgram (menuContext()); break;
        case FrameAction::toggleWriteWindow: toggleWriteWindow(); break;
        case FrameAction::modelMenu: showModelMenu(); break;
        case FrameAction::sendCurrentPreset: sendCurrentPreset(); break;
        case FrameAction::toggleAbout: toggleAbout (0); break;
        case FrameAction::openProgramSearch: openProgramSearch(); break;
        case FrameAction::openPresetManager: openPresetManager(); break;
        // These three read the key strip's current window id, so close and step act on whichever
        // window holds the keys at that moment.
        case FrameAction::closeWindowWithKeys: closeWindowWithKeys (getWindowId()); break;
        case FrameAction::stepBack: stepInWindowWithKeys (getWindowId(), -1); break;
        case FrameAction::stepForward: stepInWindowWithKeys (getWindowId(), 1); break;
        // Sections are numbered 1 to 4; see showPanelSection for how each number becomes a scroll
        // position.
        case FrameAction::scrollToStart: showPanelSection (1); break;
        case FrameAction::jumpToOscillators: showPanelSection (2); break;
        case FrameAction::jumpToMixer: showPanelSection (3); break;
        case FrameAction::jumpToFilter: showPanelSection (4); break;
    }
}

void MainComp::runCommand (int commandId)
{
    // actionForCommand turns a button or menu id into an action; whatever it returns, including
    // none, goes through the one switch above.
    perform (actionForCommand (commandId));
}

// The two unnamed flags are ignored, and Ctrl and Command count as one modifier, so both give the
// same mapping.
bool MainComp::keyPlayKeyPressed (int keyWindowId, int keyCode, bool, bool, bool ctrl, bool command)
{
    // The key strip tells which window has the keys; that id decides.
    const auto answer = actionForKey (keyWindowId, keyCode, ctrl || command);
    // Close and step use the id passed in rather than the key strip's id that perform would read;
    // the return value tells the caller whether the key was consumed.
    if (answer.action == FrameAction::closeWindowWithKeys)
        closeWindowWithKeys (keyWindowId);
    else if (answer.action == FrameAction::stepBack || answer.action == FrameAction::stepForward)
        stepInWindowWithKeys (keyWindowId, answer.action == FrameAction::stepBack ? -1 : 1);
    else
        perform (answer.action);
    return answer.handled;
}

void MainComp::qelButtonClicked (QelBut* button, int buttonId)
{
    // The envelopes button is checked first; it only toggles the envelope panel inside the program
    // bar.
    if (button == &programBar->getEnvelopesButton())
    {
        programBar->toggleEnvelopePanel();
        return;
    }
    // A click counts as a tool-bar click only when the tool bar finds this very button under its
    // id, and that id is then the command id.
    if (toolBar->findButton (buttonId) == button)
        return runCommand (buttonId);
    // True only when an open write window consumed the click (WRITE or CANCEL).
    if (writeWindowButtonClicked (button))
        return;
    // The bank view's OK button closes that view by toggling it.
    if (auto* view = getBankView(); view != nullptr && button == &view->getOkButton())
        toggleBanksPanel();
}

void MainComp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &toolBar->getPresetManagerButton())
    {
        openPresetManager();
        return;
    }

    if (source == &toolBar->getChannelLabel())
    {
        // The menu's callback can run after the frame is gone, so it holds a SafePointer and
        // checks it before touching the tool bar.
        juce::Component::SafePointer<MainComp> self (this);
        showChannelMenu (hub, toolBar->getChannelLabel(), [self] {
            if (self != nullptr)
                self->toolBar->showChannel (self->hub.getMidiChannel());
        });
        return;
    }

    if (source == &panelHost->getZoomCorner())
    {
        zoomCornerMoved();
        return;
    }

    auto& surface = panelHost->getSurface();
    // An edited envelope graph is applied to the main surface and to an open bank preview, so both
    // show the same envelope.
    if (auto* graph = programBar->getEnvelopePanel().findGraph (source))
    {
        surface.applyEnvelopeEdit (*graph);
        if (auto* preview = openBankPreview())
            preview->applyEnvelopeEdit (*graph);
        return;
    }

    if (source == &surface.getProgramDisplay())
    {
        toggleBanksPanel();
        return;
    }

    // The keyboard bar sends a change when a drag ends; settleKeyboardBar keeps it there or
    // returns it home.
    if (source == keyboardBar.get())
    {
        settleKeyboardBar();
        return;
    }

    // Any remaining sender may be an open window; its row's changed hook (program search closes
    // itself) runs, and the loop stops at the first match even without a hook.
    for (auto& [kind, window] : windows)
        if (window.open && source == dynamic_cast<juce::ChangeBroadcaster*> (window.component.get()))
        {
            if (const auto* row = rowOf (kind); row != nullptr && row->changed)
                row->changed (*this, *window.component);
            return;
        }
}

void MainComp::gridCellSelected (QelGrid* grid)
{
    // A right click on a row of the bank view's grid: after the selection
    // (which loaded that program) the menu of the part it hit.
    const int group = grid->getSelectedGroup();
    const int slot = grid->getSelectedSlot();
    // The grid's message code tells which part of the row was hit; any other code opens no menu.
    if (grid->getMessageCode() == QelGrid::kCategoryClicked)
        FrameMenus::showCategoryMenu (menuContext(), CategoryMenuTarget::gridSlot, group, slot, *grid);
    else if (grid->getMessageCode() == QelGrid::kProgramClicked)
        FrameMenus::showProgramMenu (menuContext(), group, slot, *grid);
}

void MainComp::showPanelSection (int n)
{
    // Indexed by n minus 2: 2 gives oscillatorA, 3 mixer, 4 filter; 1 scrolls to the start and any
    // other n does nothing.
    static constexpr int sectionRows[] = { PanelSectionFrame::oscillatorA, PanelSectionFrame::mixer,
                                           PanelSectionFrame::filter };
    if (n == 1)
        panelHost->scrollTo (0);
    else if (n >= 2 && n <= 4)
        panelHost->scrollTo (panelSectionX (sectionRows[n - 2]));
}

int MainComp::panelSectionX (int row)
{
    // The section's x in the frame table is the scroll position that puts that section at the left
    // edge.
    return sectionFrameTable().frame (row).getX();
}

void MainComp::sendCurrentPreset()
{
    // Runs the same path as the SEND menu's entry, through the shared menu context.
    FrameMenus::sendCurrentPreset (menuContext());
}
