#include "ui/frame/MainComp.h"

#include "library/Lib_Manager_Win.h"
#include "plugin/KorvexAudioProcessor.h"

// The Preset Manager: a desktop window of its own, made on its first opening
// (only with a display to show it on), hidden when closed and kept until the
// editor goes. Its own key strip carries 110 (LIBRARY) or 111 (PRESET BANK):
// Escape there closes it, Up and Down move the visible page's list.

MainComp::WindowRow MainComp::presetManagerWindowRow()
{
    WindowRow row;
    row.kind = FrameWindow::presetManager;
    row.answersKeyIds = { WindowId::libraryPage, WindowId::presetBankPage };
    row.keptWhenClosed = true;

    row.create = [] (MainComp& frame) -> std::unique_ptr<juce::Component> {
        return Lib_Manager_Win::create (frame.owner, frame, frame);
    };
    row.opened = [] (MainComp&, juce::Component& window) { static_cast<Lib_Manager_Win&> (window).bringForward(); };
    row.step = [] (MainComp&, juce::Component& window, int, int delta) {
        static_cast<Lib_Manager_Win&> (window).getContent().selectAdjacentRow (delta);
    };
    return row;
}

void MainComp::windowToolCommand (WinMovCan* source, int code)
{
    auto* window = windowAs<Lib_Manager_Win> (FrameWindow::presetManager);
    if (window != nullptr && source == &window->getContent().getCloseButton() && code == WinMovCan::kClose)
        closeWindow (FrameWindow::presetManager);
}

void MainComp::onHostProgramSelected (MessageCode::Word)
{
    // The preset list follows the host's program, telling nobody.
    if (auto* window = windowAs<Lib_Manager_Win> (FrameWindow::presetManager))
        window->getContent().followHostProgram();
}
