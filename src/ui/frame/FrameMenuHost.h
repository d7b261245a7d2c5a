#pragma once

#include "ui/frame/FrameMenuTarget.h"
#include "ui/frame/FrameMenus.h"
#include "ui/frame/ProgramClipboard.h"

class MainComp;

// What the frame's menus reach in the editor: its file dialogs, pages,
// message box, the bank view's grid and the write window, and the editor's
// program clipboard. One per editor; the clipboard goes with it.
class FrameMenuHost : public FrameMenuTarget
{
public:
    explicit FrameMenuHost (MainComp& frame);

    FrameMenuContext context();
    ProgramClipboard& getClipboard() { return clipboard; }

    void loadProgramFile (std::function<void (const ProgramRecord&)> onLoaded) override;
    void saveProgramFile (const ProgramRecord& record, const juce::String& name) override;
    void toggleAbout (int closeDelayMilliseconds) override;
    void openProgramSearch() override;
    void showPanelSection (int section) override;
    void showMessage (const juce::String& text) override;
    void bankGridChanged (bool rebuild) override;
    void setWriteWindowCategory (int category) override;

private:
    MainComp& frame;
    ProgramClipboard clipboard;
};
