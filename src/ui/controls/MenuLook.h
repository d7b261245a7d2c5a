#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

// The one popup-menu look of the program: white text on black, grey
// highlight.
std::unique_ptr<juce::LookAndFeel> createMenuLookAndFeel();

enum class MenuPlacement
{
    attachedToOwner,   // below the owning component
    atMouse
};

// Shows the menu with its own menu look, inside the owner's window, without
// waiting. onResult gets the chosen id, 0 when the menu was dismissed, and is
// only called while owner still exists: a host closing the editor under an
// open menu is harmless. With no display the menu counts as dismissed.
void showMenuAsync (juce::PopupMenu menu, juce::Component& owner, MenuPlacement placement,
                    std::function<void (int result)> onResult);

// onResult, called only while owner still exists.
std::function<void (int)> guardedByComponent (juce::Component& owner, std::function<void (int)> onResult);
