#pragma once

#include "library/LibBut.h"
#include "ui/controls/ListenerArray.h"
#include "ui/controls/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The box through which the Preset Manager's pages ask a question (up to three
// answers), ask for a program name and category, or tell the user something.
// It covers the asking page while shown and reports the answer with the
// page's request code and kind; the page reads the name and the category
// after OK, and hides the box.
class TextInputCont : public juce::Component,
                      private LibButListener
{
public:
    static constexpr int kOkId = 1201;
    static constexpr int kNoId = 1200;
    static constexpr int kCancelId = 1202;

    TextInputCont();

    void addListener (textmsgListener* listener) { listeners.add (listener); }

    // The prompt (its trailing blanks already removed by the caller) and the
    // name; a category below 0 shows no category field. The texts go to the
    // Cancel (first), OK (second) and NO (third) buttons; an empty text hides
    // that button. The caller sets the bounds and the name field first.
    void showDialog (const juce::String& text, const juce::String& name, const juce::String& first,
                     const juce::String& second, const juce::String& third, int category, int code, int kind);
    void setNameFieldVisible (bool visible) { nameField.setVisible (visible); }

    juce::String getNameText() const { return nameField.getText(); }
    int getCategory() const { return category; }
    const juce::String& getCategoryText() const { return categoryText; }
    int getCode() const { return code; }
    int getKind() const { return kind; }
    juce::String getPrompt() const { return prompt.getText(); }
    bool isCategoryShown() const { return categoryShown; }
    juce::Rectangle<int> getCategoryField() const { return categoryField; }
    juce::TextEditor& getNameField() { return nameField; }
    LibBut& getButton (int id);

    // A chosen category of the popup: byte and text.
    void setCategory (int newCategory);

    void mouseDown (const juce::MouseEvent& e) override;
    bool keyPressed (const juce::KeyPress&) override { return false; }
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void libButtonClicked (LibBut* button, int id) override;
    void libButtonEntered (LibBut*, int) override {}
    void libButtonExited (LibBut*, int) override {}

    ListenerArray<textmsgListener> listeners;
    juce::TextEditor nameField;
    juce::Rectangle<int> categoryField { 0, 0, 150, 30 };
    bool categoryShown = false;
    juce::String categoryText;
    int category = -1;
    int code = 0;
    int kind = 0;
    LibBut okButton { "OK", kOkId };
    LibBut cancelButton { "Cancel", kCancelId };
    LibBut noButton { "NO", kNoId };
    juce::Label prompt;
};
