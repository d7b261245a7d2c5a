#pragma once

#include "library/TextInputCont.h"
#include "ui/frame/FileMan.h"

#include <memory>

// The question, name and message box of a Preset Manager page: created on
// first use, shown over the whole page, and parked off the page when
// answered. The page listens to its answers.
class PageDialog
{
public:
    PageDialog (juce::Component& page, textmsgListener& listener);

    // A question with up to three answers (an empty text: no such button).
    void ask (const juce::String& question, const juce::String& ok, const juce::String& no,
              const juce::String& cancel, int code, int kind);
    // A name form with the category field; OK and CANCEL.
    void askName (const juce::String& prompt, const juce::String& name, int category, int code, int kind);
    // A message with one "OK" button, answered with code 0.
    void tell (const juce::String& message);
    // The two messages both pages give about files.
    void tellNoProgramsIn (const juce::String& path) { tell ("No programs found in " + juce::File (path).getFileName() + "."); }
    void tellNotSaved (const juce::File& file) { tell (FileMan::notSavedText (file)); }
    void hide();

    bool isShowing() const { return box != nullptr && box->isVisible(); }
    // Null until the first question.
    TextInputCont* getBox() const { return box.get(); }

private:
    TextInputCont& open (bool withNameField);

    juce::Component& page;
    textmsgListener& listener;
    std::unique_ptr<TextInputCont> box;
};
