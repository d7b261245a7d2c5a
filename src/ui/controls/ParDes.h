#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// A list of menu items (ids and texts) that turns into a popup menu on
// demand. An id of 0 or less stands for a separator; a separator at the
// start or after another one is left out.
class ParDes
{
public:
    void addItem (int id, const juce::String& text);
    void clear();
    int getNumItems() const { return texts.size(); }

    juce::PopupMenu buildMenu() const;

    // Shows the menu below `owner`; onChosen gets the chosen id, 0 for none,
    // and only while owner still exists.
    void showMenu (juce::Component& owner, std::function<void (int id)> onChosen) const;

private:
    juce::StringArray texts;
    juce::Array<int> ids;
};
