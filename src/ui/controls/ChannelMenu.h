#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class MidiCntrState;

// The MIDI-channel popup: "Channel 1" .. "Channel 16", ids 1-16.
juce::PopupMenu buildChannelMenu();

// A chosen channel other than the current one becomes the hub's channel
// (and settings byte 6) and posts "MIDI channel changed". Nothing is sent
// to the synthesizer. Returns true when the channel changed.
bool applyChannelChoice (MidiCntrState& hub, int result);

// Shows the popup below `owner` and applies the choice; afterwards calls
// onApplied (for example to show the new channel), only while owner exists.
void showChannelMenu (MidiCntrState& hub, juce::Component& owner, std::function<void()> onApplied = {});
