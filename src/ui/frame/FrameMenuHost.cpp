/*
 * Implements the menus' target on top of one MainComp: each call is passed on to the frame, its
 * file chooser or one of its windows. context() bundles the hub, the clipboard this host owns and
 * the host itself for the menu functions.
 */
#include "ui/frame/FrameMenuHost.h"

#include "library/BankComp.h"
#include "library/WriteSnd.h"
#include "synth/ParameterTable.h"
#include "ui/frame/MainComp.h"
#include "ui/frame/ProgramFileCommands.h"

FrameMenuHost::FrameMenuHost (MainComp& f) : frame (f) {}

FrameMenuContext FrameMenuHost::context()
{
    return { frame.getHub(), clipboard, *this };
}

void FrameMenuHost::loadProgramFile (std::function<void (const ProgramRecord&)> onLoaded)
{
    ProgramFileCommands::load (frame.getFileChooser(), std::move (onLoaded));
}

void FrameMenuHost::saveProgramFile (const ProgramRecord& record, const juce::String& name)
{
    // The save's message may arrive after the editor is gone; the SafePointer is null by then, and
    // the message is dropped.
    juce::Component::SafePointer<MainComp> alive (&frame);
    ProgramFileCommands::save (frame.getFileChooser(), record, name, [alive] (const juce::String& message) {
        if (alive != nullptr)
            alive->showMessage (message);
    });
}

void FrameMenuHost::toggleAbout (int closeDelayMilliseconds)
{
    frame.toggleAbout (closeDelayMilliseconds);
}

void FrameMenuHost::openProgramSearch()
{
    frame.openProgramSearch();
}

void FrameMenuHost::showPanelSection (int section)
{
    frame.showPanelSection (section);
}

void FrameMenuHost::showMessage (const juce::String& text)
{
    frame.showMessage (text);
}

void FrameMenuHost::bankGridChanged (bool rebuild)
{
    auto* view = frame.windowAs<BankComp> (FrameWindow::bankView);
    // Nothing happens when the bank view does not exist or is not open. A rebuild refreshes the
    // whole grid; otherwise the grid is only repainted.
    if (view == nullptr || ! frame.isOpen (FrameWindow::bankView))
        return;
    if (rebuild)
        view->refreshGrid();
    else
        view->getGrid().repaint();
}

void FrameMenuHost::setWriteWindowCategory (int category)
{
    if (auto* window = frame.windowAs<WriteSnd> (FrameWindow::writeWindow); window != nullptr && frame.isOpen (FrameWindow::writeWindow))
        window->getDisplay().setCategory (category, categoryName (category));
}
