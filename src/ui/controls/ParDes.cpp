/*
 * Keeps menu ids and texts in two parallel arrays, filled in pairs by addItem, and builds a popup
 * menu from them when it is asked to show one.
 */
#include "ui/controls/ParDes.h"

#include "ui/controls/MenuLook.h"

void ParDes::addItem (int id, const juce::String& text)
{
    ids.add (id);
    texts.add (text);
}

void ParDes::clear()
{
    ids.clear();
    texts.clear();
}

juce::PopupMenu ParDes::buildMenu() const
{
    juce::PopupMenu menu;
    for (int i = 0; i < texts.size(); ++i)
    {
        // A text with no id at the same index counts as id 0, so it becomes a separator.
        const int id = i < ids.size() ? ids[i] : 0;
        if (id > 0)
            menu.addItem (id, texts[i]);
        else
            menu.addSeparator();   // dropped at the start and after another separator
    }
    return menu;
}

void ParDes::showMenu (juce::Component& owner, std::function<void (int)> onChosen) const
{
    // The callback is guarded by owner, so onChosen never runs once owner is deleted.
    showMenuAsync (buildMenu(), owner, MenuPlacement::attachedToOwner, std::move (onChosen));
}
