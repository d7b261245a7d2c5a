#pragma once

#include <array>

// What the frame can be asked to do by a tool-bar button, a key or a menu
// item. MainComp runs each through one table (MainComp_Commands.cpp).
enum class FrameAction
{
    none,                 // handled, nothing to do
    toggleBanks,
    fileMenu,
    editMenu,
    toggleMidiSetup,
    paramMenu,
    sendMenu,
    receiveEditBuffer,
    toggleWriteWindow,
    modelMenu,
    sendCurrentPreset,
    toggleAbout,
    openProgramSearch,
    openPresetManager,
    closeWindowWithKeys,  // Escape: the window that has the keys closes
    stepBack,             // Up: the previous entry of the window that has the keys
    stepForward,          // Down: the next one
    scrollToStart,        // F1
    jumpToOscillators,    // F2
    jumpToMixer,          // F3
    jumpToFilter,         // F4
};

// The ids of the tool bar's buttons and of the two commands without one.
namespace ToolbarCommand
{
constexpr int banks = 99;
constexpr int file = 75;
constexpr int edit = 73;
constexpr int midi = 77;
constexpr int param = 777;
constexpr int send = 701;
constexpr int receive = 71;
constexpr int write = 969;
constexpr int model = 808;
constexpr int sendCurrentPreset = 70;   // Ctrl+T
constexpr int about = 968;              // FILE menu "About"
}

struct ToolbarCommandRow
{
    int id;
    const char* text;      // the button's text; null: no button
    const char* tooltip;   // null: none
    FrameAction action;
};

// The nine buttons in the order of the bar, then the two without a button.
extern const std::array<ToolbarCommandRow, 11> toolbarCommands;
constexpr int kToolbarButtons = 9;

// The action of a command id; none for an unknown id.
FrameAction actionForCommand (int id);

// A key as the frame's key table answers it: handled or not, and what to do.
struct KeyAnswer
{
    bool handled = false;
    FrameAction action = FrameAction::none;
};

// keyCode is a key strip's code (13 Return, 27 Escape, 28-31 arrows, 200-211
// F1-F12, letters as their character); ctrl is Ctrl or Command held.
KeyAnswer actionForKey (int windowId, int keyCode, bool ctrl);
