/*
 * Reads the window system's key state for one letter, and reports false when there is no display.
 */
#include "ui/keyboard/SystemKeys.h"

#include "ui/controls/DesktopDisplay.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace SystemKeys
{
bool letterIsDown (char letter)
{
    if (! DesktopDisplay::isAvailable())
        return false;
    // Asks for the letter as given and for its upper-case form, so either one being down counts.
    return juce::KeyPress::isKeyCurrentlyDown (letter)
        || juce::KeyPress::isKeyCurrentlyDown (juce::CharacterFunctions::toUpperCase ((juce::juce_wchar) letter));
}
} // namespace SystemKeys
