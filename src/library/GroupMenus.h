#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

class MidiCntrState;

// The bank view's three group menus, built as data and applied apart from
// showing them, so that each choice can be made without a display.
namespace GroupMenus
{
// PRESETS: "Load Factory Presets from" with "User Bank 1" .. "User Bank 5"
// (ids 100-104), and for a user group "Initialize User Program Group n" (99).
juce::PopupMenu buildPresetsMenu (int currentGroup);
// 99: the current group becomes forty default programs; 100-104: built-in
// group id - 100. Returns whether the group changed. Nothing is sent.
bool applyPresetsChoice (MidiCntrState& hub, int currentGroup, int id);

// FILE: "Load Program Group To <name>" (100-109), "Save Program Group <name>" (200-209).
juce::PopupMenu buildFileMenu();
constexpr int kLoadFirstId = 100;
constexpr int kSaveFirstId = 200;

// MIDI: receive all, one, the user or the factory groups; transmit the
// current group to a chosen group, the user or the factory groups.
juce::PopupMenu buildTransferMenu (int currentGroup);

struct Transfer
{
    int mode;    // GroupTransferMode
    int group;   // the group received (mode 0) or the destination (mode 100)
};
// The transfer a MIDI-menu id starts; none for any other id.
std::optional<Transfer> transferForMenuId (int id);
}
