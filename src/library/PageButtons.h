#pragma once

#include "library/LibBut.h"

#include <functional>

// One command button of a Preset Manager page: its text, id and hint, and
// where it stands: 120 pixels from the page's right edge, at y from the top,
// or from the bottom when y is negative.
struct PageButtonRow
{
    const char* text;
    int id;
    const char* hint;
    int y;
};

// A page's command buttons, built from its table, in table order (DONE last);
// the page listens to each.
class PageButtons
{
public:
    template <size_t N>
    PageButtons (juce::Component& page, LibButListener& listener, const PageButtonRow (&rows)[N])
        : PageButtons (page, listener, rows, (int) N) {}

    LibBut& get (int id) const;
    LibBut& last() const { return *buttons.getLast(); }
    int size() const { return buttons.size(); }

    // Places every button for a page of width w and height h.
    void layout (int w, int h);
    // Shows or hides each button as `shown (id)` says, touching only those that change.
    void showWhere (const std::function<bool (int id)>& shown);

private:
    PageButtons (juce::Component& page, LibButListener& listener, const PageButtonRow* rows, int count);

    const PageButtonRow* rows;
    juce::OwnedArray<LibBut> buttons;
};

// The status line of a page and of the Preset Manager: the hint of the
// button under the mouse.
class HintLine : public juce::Label
{
public:
    HintLine();
    // The button's hint; none (null): empty.
    void showHintOf (const LibBut* button) { setText (button != nullptr ? button->getHint() : juce::String(), juce::dontSendNotification); }
};
