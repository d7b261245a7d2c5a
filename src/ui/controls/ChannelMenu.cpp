/*
 * Builds the sixteen-item channel popup and applies its result to the hub. showChannelMenu shows
 * the menu through showMenuAsync, and its callback runs applyChannelChoice and then onApplied.
 */
#include "ui/controls/ChannelMenu.h"

#include "synth/MidiCntrState.h"
#include "ui/controls/MenuLook.h"

juce::PopupMenu buildChannelMenu()
{
    juce::PopupMenu menu;
    for (int channel = 1; channel <= 16; ++channel)
        menu.addItem (channel, "Channel " + juce::String (channel));
    return menu;
}

bool applyChannelChoice (MidiCntrState& hub, int result)
{
    // A result outside 1-16, or equal to the current channel, returns false and posts nothing.
    if (result < 1 || result > 16 || result == hub.getMidiChannel())
        return false;
    hub.setMidiChannel (result);
    hub.postMessageCode (MessageCode::midiChannelChanged);
    return true;
}

void showChannelMenu (MidiCntrState& hub, juce::Component& owner, std::function<void()> onApplied)
{
    showMenuAsync (buildChannelMenu(), owner, MenuPlacement::attachedToOwner,
                   [&hub, onApplied = std::move (onApplied)] (int result) {
                       // onApplied runs whether or not the channel changed.
                       applyChannelChoice (hub, result);
                       if (onApplied)
                           onApplied();
                   });
}
