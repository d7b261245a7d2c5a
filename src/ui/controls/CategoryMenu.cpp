/*
 * Offers the categories as a popup whose menu ids are category + 1, and reports only a real
 * category to the caller.
 */
#include "ui/controls/CategoryMenu.h"

#include "synth/ParameterTable.h"
#include "ui/controls/MenuLook.h"

namespace
{
constexpr int kMenuItems = 26;
constexpr int kCategories = 20;
}

juce::PopupMenu buildCategoryMenu()
{
    juce::PopupMenu menu;
    for (int id = 1; id <= kMenuItems; ++id)
        menu.addItem (id, categoryName (id - 1), categoryForMenuId (id) >= 0);
    return menu;
}

int categoryForMenuId (int id)
{
    return (id >= 1 && id <= kCategories) ? id - 1 : -1;
}

void showCategoryMenu (juce::Component& owner, bool atMouse, std::function<void (int)> onCategoryChosen)
{
    showMenuAsync (buildCategoryMenu(), owner, atMouse ? MenuPlacement::atMouse : MenuPlacement::attachedToOwner,
                   [onCategoryChosen = std::move (onCategoryChosen)] (int id) {
                       const int category = categoryForMenuId (id);
                       // Dismissing the menu gives id 0, which maps to -1, so neither a dismissal
                       // nor a missing callback calls anything.
                       if (category >= 0 && onCategoryChosen)
                           onCategoryChosen (category);
                   });
}
