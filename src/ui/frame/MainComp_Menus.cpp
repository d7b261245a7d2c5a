#include "ui/frame/MainComp.h"

#include "ui/frame/AppBar.h"
#include "ui/frame/FrameMenuHost.h"

// The tool bar's menus: FILE, EDIT, PARAM, SEND and MODEL, each below its
// own button; what they hold and do is FrameMenus.

FrameMenuContext MainComp::menuContext()
{
    if (menuHost == nullptr)
        menuHost = std::make_unique<FrameMenuHost> (*this);
    return menuHost->context();
}

namespace
{
template <typename ShowMenu>
void showBelow (MainComp& frame, AppBar& toolBar, int buttonId, ShowMenu show)
{
    if (auto* button = toolBar.findButton (buttonId))
        show (frame.menuContext(), *button);
}
} // namespace

void MainComp::showFileMenu() { showBelow (*this, *toolBar, ToolbarCommand::file, FrameMenus::showFileMenu); }

void MainComp::showEditMenu() { showBelow (*this, *toolBar, ToolbarCommand::edit, FrameMenus::showEditMenu); }

void MainComp::showParamMenu() { showBelow (*this, *toolBar, ToolbarCommand::param, FrameMenus::showPageMenu); }

void MainComp::showSendMenu() { showBelow (*this, *toolBar, ToolbarCommand::send, FrameMenus::showSendMenu); }

void MainComp::showModelMenu() { showBelow (*this, *toolBar, ToolbarCommand::model, FrameMenus::showModelMenu); }
