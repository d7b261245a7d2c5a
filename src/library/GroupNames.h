#pragma once

#include <juce_core/juce_core.h>

// How the library's windows and menus name the ten groups (0-4 user, 5-9 factory).
namespace GroupNames
{
// "GROUP U 1" .. "GROUP U 5", "GROUP F 1" .. "GROUP F 5": the group buttons.
juce::String buttonText (int group);
// " User 1" .. " Factory 5", with the leading blank: the FILE menu.
juce::String fileMenuName (int group);
// "User Group 1" .. "Factory Group 5": the MIDI menu; empty outside 0-9.
juce::String transferMenuName (int group);
}
