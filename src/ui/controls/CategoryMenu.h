#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The program-category popup: items 1-26 reading categoryName (id - 1),
// the twenty categories and six "*/*". A program can only carry categories
// 0-19, so the "*/*" items are shown greyed out and choose nothing.
juce::PopupMenu buildCategoryMenu();

// The category an item id stands for, -1 for none (0, or a "*/*" item).
int categoryForMenuId (int id);

// Shows the popup (below `owner` or at the mouse); onCategoryChosen gets a
// category 0-19, and is not called when nothing was chosen or owner is gone.
void showCategoryMenu (juce::Component& owner, bool atMouse, std::function<void (int category)> onCategoryChosen);
