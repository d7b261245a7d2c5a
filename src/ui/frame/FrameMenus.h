#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class FrameMenuTarget;
class MidiCntrState;
class ProgramClipboard;

// The frame's popup menus: FILE, EDIT, PARAM, SEND and MODEL on the tool
// bar, the category menu and the program menu of a grid cell. Each has a
// build step (the items, from what the hub and clipboard hold now), an apply
// step (what the chosen item id does; 0, a dismissed menu, does nothing)
// and a show step that opens the menu without waiting and applies the
// answer while the component it was opened from still exists.
struct FrameMenuContext
{
    MidiCntrState& hub;
    ProgramClipboard& clipboard;
    FrameMenuTarget& frame;
};

// Where a category menu's choice goes.
enum class CategoryMenuTarget
{
    gridSlot = 88,      // byte 93 of a slot of a group
    writeWindow = 89    // the write window's program display
};

namespace FrameMenus
{
juce::PopupMenu buildFileMenu (const MidiCntrState& hub);
void applyFileChoice (const FrameMenuContext& context, int id);

juce::PopupMenu buildEditMenu (const MidiCntrState& hub, ProgramClipboard& clipboard);
void applyEditChoice (const FrameMenuContext& context, int id);

// PARAM: the four panel sections, with their function keys.
juce::PopupMenu buildPageMenu();
void applyPageChoice (const FrameMenuContext& context, int id);

// Reading the preset bank's current program makes an unset one (-1) 0.
juce::PopupMenu buildSendMenu (MidiCntrState& hub);
void applySendChoice (const FrameMenuContext& context, int id);

juce::PopupMenu buildModelMenu();
void applyModelChoice (MidiCntrState& hub, int id);

void applyCategoryChoice (const FrameMenuContext& context, CategoryMenuTarget target, int group, int slot, int id);

juce::PopupMenu buildProgramMenu (const MidiCntrState& hub, ProgramClipboard& clipboard, int group, int slot);
void applyProgramChoice (const FrameMenuContext& context, int group, int slot, int id);

// Copy: the edit buffer into the clipboard, then Send.
void copyProgram (const FrameMenuContext& context);
// Send: the edit buffer to the synthesizer; the user is told when no
// output is open.
void sendCurrentPreset (const FrameMenuContext& context);
// RECV: asks the synthesizer for its edit buffer, whose answer replaces
// ours; the user is told when no output is open.
void receiveCurrentProgram (const FrameMenuContext& context);

// The tool-bar menus open below `button`, the others at the mouse over `owner`.
void showFileMenu (const FrameMenuContext& context, juce::Component& button);
void showEditMenu (const FrameMenuContext& context, juce::Component& button);
void showPageMenu (const FrameMenuContext& context, juce::Component& button);
void showSendMenu (const FrameMenuContext& context, juce::Component& button);
void showModelMenu (const FrameMenuContext& context, juce::Component& button);
void showCategoryMenu (const FrameMenuContext& context, CategoryMenuTarget target, int group, int slot, juce::Component& owner);
void showProgramMenu (const FrameMenuContext& context, int group, int slot, juce::Component& owner);
}
