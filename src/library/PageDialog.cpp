/*
 * Shows one TextInputCont over the whole page for questions, name forms and messages; it is made
 * on first use, reused after, and parked off the page by hide. The page's listener gets the
 * answers.
 */
#include "library/PageDialog.h"

PageDialog::PageDialog (juce::Component& p, textmsgListener& l) : page (p), listener (l)
{
}

TextInputCont& PageDialog::open (bool withNameField)
{
    if (box == nullptr)
    {
        box = std::make_unique<TextInputCont>();
        box->addListener (&listener);
        page.addChildComponent (*box);
    }
    box->setNameFieldVisible (withNameField);
    box->setBounds (page.getLocalBounds());
    box->setVisible (true);
    // toFront (false) raises the box over the page's other children without giving it keyboard
    // focus.
    box->toFront (false);
    return *box;
}

void PageDialog::ask (const juce::String& question, const juce::String& ok, const juce::String& no,
                      const juce::String& cancel, int code, int kind)
{
    // Trailing spaces are cut from the question; it has no name and a category of -1.
    open (false).showDialog (question.trimEnd(), {}, cancel, ok, no, -1, code, kind);
}

void PageDialog::askName (const juce::String& prompt, const juce::String& name, int category, int code, int kind)
{
    auto& form = open (true);
    form.showDialog (prompt.trimEnd(), name, "CANCEL", "OK", {}, category, code, kind);
    // Focus goes to the name field, so typing starts there.
    form.getNameField().grabKeyboardFocus();
}

void PageDialog::tell (const juce::String& message)
{
    open (false).showDialog (message.trimEnd(), {}, {}, {}, "OK", -1, 0, 0);
}

void PageDialog::hide()
{
    if (box == nullptr)
        return;
    box->setVisible (false);
    // Besides hiding it, the box moves to negative coordinates off the page, so it covers nothing.
    box->setBounds (-100, -100, 50, 50);
}
