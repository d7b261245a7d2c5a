/*
 * Maps tool-bar command ids and key presses to FrameActions through fixed tables, each searched in
 * order. actionForCommand scans toolbarCommands by id. actionForKey picks the Ctrl table or the
 * plain table and returns the first row whose key matches and whose window is the given one or any
 * window. A key with no row comes back unhandled, while a row whose action is none marks the key
 * as handled with nothing to do.
 */
#include "ui/frame/FrameCommands.h"

#include "ui/frame/WindowId.h"

#include <juce_core/juce_core.h>

// Only the first kToolbarButtons rows have button text, and they are in the bar's order; the last
// two have no text, so they get no button.
const std::array<ToolbarCommandRow, 11> toolbarCommands { {
    { ToolbarCommand::banks, "BANKS", "Program Banks  ( F6 )", FrameAction::toggleBanks },
    { ToolbarCommand::file, "FILE", nullptr, FrameAction::fileMenu },
    { ToolbarCommand::edit, "EDIT", nullptr, FrameAction::editMenu },
    { ToolbarCommand::midi, "MIDI", "MIDI Settings  ( F7 )", FrameAction::toggleMidiSetup },
    { ToolbarCommand::param, "PARAM", nullptr, FrameAction::paramMenu },
    { ToolbarCommand::send, "SEND", "Send Current Preset  (Ctrl+ T)", FrameAction::sendMenu },
    { ToolbarCommand::receive, "RECV", "Receive Current Program  (Ctrl+ R)", FrameAction::receiveEditBuffer },
    { ToolbarCommand::write, "WRITE", "Write to Prophet  (Ctrl+ W)", FrameAction::toggleWriteWindow },
    { ToolbarCommand::model, "MODEL", nullptr, FrameAction::modelMenu },
    { ToolbarCommand::sendCurrentPreset, nullptr, nullptr, FrameAction::sendCurrentPreset },
    { ToolbarCommand::about, nullptr, nullptr, FrameAction::toggleAbout },
} };

// A linear scan where the first matching id wins: 969 gives toggleWriteWindow, and an id that is
// not in the table, such as 5, gives none.
FrameAction actionForCommand (int id)
{
    for (const auto& row : toolbarCommands)
        if (row.id == id)
            return row.action;
    return FrameAction::none;
}

namespace
{
constexpr int anyWindow = -1;

struct KeyRow
{
    int keyCode;
    int windowId;   // anyWindow: every window
    FrameAction action;
};

// Keys with Ctrl (or Command): only the front panel answers them.
constexpr KeyRow ctrlKeys[] = {
    { 'T', WindowId::frame, FrameAction::sendCurrentPreset },
    { 'R', WindowId::frame, FrameAction::receiveEditBuffer },
    { 'W', WindowId::frame, FrameAction::toggleWriteWindow },
    { 'H', WindowId::frame, FrameAction::modelMenu },
    { 'F', WindowId::frame, FrameAction::openProgramSearch },
    { 'N', WindowId::frame, FrameAction::openProgramSearch },
};

// Keys without Ctrl, first match wins. Codes of the key strip: 13 Return,
// 27 Escape, 28 Left, 29 Right, 30 Up, 31 Down, 200 F1 .. 207 F8.
constexpr KeyRow plainKeys[] = {
    { 13, anyWindow, FrameAction::none },
    { 28, anyWindow, FrameAction::none },
    { 29, anyWindow, FrameAction::none },
    { 207, anyWindow, FrameAction::none },
    { 27, anyWindow, FrameAction::closeWindowWithKeys },
    { 30, anyWindow, FrameAction::stepBack },
    { 31, anyWindow, FrameAction::stepForward },
    { 200, WindowId::frame, FrameAction::scrollToStart },
    { 201, WindowId::frame, FrameAction::jumpToOscillators },
    { 202, WindowId::frame, FrameAction::jumpToMixer },
    { 203, WindowId::frame, FrameAction::jumpToFilter },
    { 200, anyWindow, FrameAction::none },
    { 201, anyWindow, FrameAction::none },
    { 202, anyWindow, FrameAction::none },
    { 203, anyWindow, FrameAction::none },
    { 204, anyWindow, FrameAction::openPresetManager },
    { 205, anyWindow, FrameAction::toggleBanks },
    { 206, anyWindow, FrameAction::toggleMidiSetup },
};

// Returns the first row, in table order, that matches both the key and the window. In plainKeys
// this is why F1 to F4 reach their panel jumps in the frame window through the earlier frame rows,
// while in any other window they fall through to the anyWindow rows and are handled with none. No
// match gives the default answer, which is unhandled.
template <size_t n>
KeyAnswer lookUp (const KeyRow (&rows)[n], int windowId, int keyCode)
{
    for (const auto& row : rows)
        if (row.keyCode == keyCode && (row.windowId == anyWindow || row.windowId == windowId))
            return { true, row.action };
    return {};
}
} // namespace

KeyAnswer actionForKey (int windowId, int keyCode, bool ctrl)
{
    // Ctrl keys are matched in upper case: 't' (116) becomes 116 - 97 + 65 = 84, which is 'T';
    // codes outside a to z pass unchanged. Every Ctrl row is for the frame window, so Ctrl in any
    // other window is unhandled.
    if (ctrl)
        return lookUp (ctrlKeys, windowId, keyCode >= 'a' && keyCode <= 'z' ? keyCode - 'a' + 'A' : keyCode);
    return lookUp (plainKeys, windowId, keyCode);
}
