/*
 * Creates one flat button per group, labelled from GroupNames, and stacks them 36 pixels apart.
 */
#include "library/GroupButtons.h"

#include "library/GroupNames.h"
#include "synth/ProgramRecord.h"

namespace GroupButtons
{
void add (juce::Component& owner, juce::OwnedArray<QelBut>& buttons, int width, qelbutListener& listener)
{
    for (int group = 0; group < kNumGroups; ++group)
    {
        // Buttons are appended in group order, so a button's index in the array is its group
        // number.
        auto* button = buttons.add (new QelBut (GroupNames::buttonText (group), 0, QelBut::kFlatFace));
        button->setGeometry (0, 0, width, 18);
        button->addListener (&listener);
        owner.addAndMakeVisible (button);
    }
}

void place (juce::OwnedArray<QelBut>& buttons, int x, int y)
{
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setTopLeftPosition (x, y + 36 * i);
}
}
