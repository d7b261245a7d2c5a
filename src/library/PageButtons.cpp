/*
 * Builds a page's command buttons from its table, places them by the table's y values, and shows
 * or hides them by id; HintLine styles the status line.
 */
#include "library/PageButtons.h"

PageButtons::PageButtons (juce::Component& page, LibButListener& listener, const PageButtonRow* tableRows, int count)
    : rows (tableRows)
{
    for (int i = 0; i < count; ++i)
    {
        // The OwnedArray owns each button; the page only holds it as a child.
        auto* button = buttons.add (new LibBut (rows[i].text, rows[i].id));
        button->setHint (rows[i].hint);
        button->addListener (&listener);
        page.addAndMakeVisible (button);
    }
}

LibBut& PageButtons::get (int id) const
{
    for (auto* button : buttons)
        if (button->getId() == id)
            return *button;
    // An id no button has asserts in debug builds and falls back to the last button.
    jassertfalse;
    return last();
}

void PageButtons::layout (int w, int h)
{
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->placeAt (w - 120, rows[i].y >= 0 ? rows[i].y : h + rows[i].y);
}

void PageButtons::showWhere (const std::function<bool (int)>& shown)
{
    for (auto* button : buttons)
    {
        const bool wanted = shown (button->getId());
        if (button->isVisible() != wanted)
            button->setVisible (wanted);
    }
}

HintLine::HintLine()
{
    setFont (juce::Font (15.0f));
    setJustificationType (juce::Justification::centredLeft);
    setColour (juce::Label::textColourId, juce::Colour (0xffcebdbd));
    setEditable (false);
}
