/*
 * Builds the category panel's 28 button and label pairs. Only the first twenty and ALL are
 * visible. A button's change message becomes categoryChosen with that button's index.
 */
#include "library/CatContainer.h"

#include "synth/ParameterTable.h"

namespace
{
juce::String buttonText (int index)
{
    if (index == 0)
        return "--f--";
    if (index == CatContainer::kAll)
        return "ALL";
    return categoryName (index).toUpperCase();   // "*/*" above 19
}

bool isShown (int index)
{
    // Items 20 to 26 are created and laid out but stay hidden.
    return index < CatContainer::kShownCategories || index == CatContainer::kAll;
}
} // namespace

CatContainer::CatContainer()
{
    for (int i = 0; i < kItems; ++i)
    {
        auto* label = labels.add (new SimpleLabel (background, 12.0f, juce::Font::plain, juce::Justification::centred));
        auto* button = buttons.add (new AxBut (buttonText (i), i));
        button->setGeometry (0, 0, 100, 18);
        button->addChangeListener (this);
        addChildComponent (button);
        addChildComponent (label);
        button->setVisible (isShown (i));
        label->setVisible (isShown (i));
    }
    setBufferedToImage (true);
}

CatContainer::~CatContainer()
{
    for (auto* button : buttons)
        button->removeChangeListener (this);
}

void CatContainer::layoutButtons()
{
    constexpr int columns = 4, columnPitch = 110, rowPitch = 46, labelOffset = 18;
    for (int i = 0; i < kItems; ++i)
    {
        // Example: item 27 (ALL) is column 3, row 6, at (330, 276), with its label 18 pixels
        // lower.
        const int x = columnPitch * (i % columns);
        const int y = rowPitch * (i / columns);
        buttons[i]->setGeometry (x, y, 100, 18);
        labels[i]->setBounds (x, y + labelOffset, 100, 18);
    }
}

void CatContainer::choose (int index)
{
    listeners.call ([index] (CatListener& l) { l.categoryChosen (index); });
}

void CatContainer::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // A change from anything but these buttons is ignored.
    for (int i = 0; i < kItems; ++i)
        if (buttons[i] == source)
            return choose (i);
}
