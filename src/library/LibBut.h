#pragma once

#include "ui/controls/ListenerArray.h"
#include "ui/controls/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The Preset Manager's text button: a dark rounded face with a light caption.
// It acts on the press, not on the release, and tells its listeners when the
// mouse enters and leaves, so the page can show the button's hint.
class LibBut : public juce::Component
{
public:
    static constexpr int kWidth = 100;
    static constexpr int kHeight = 34;

    LibBut (const juce::String& text, int id, float fontHeight = 12.0f);

    void addListener (LibButListener* listener) { listeners.add (listener); }

    int getId() const { return buttonId; }
    const juce::String& getText() const { return text; }
    void setText (const juce::String& newText);
    // The line the page shows while the mouse is over the button.
    const juce::String& getHint() const { return hint; }
    void setHint (const juce::String& newHint) { hint = newHint; }

    // At (x, y) with the button's size.
    void placeAt (int x, int y) { setBounds (x, y, kWidth, kHeight); }

    // What a press does: every listener hears the click, the last added first.
    void click();

    void mouseDown (const juce::MouseEvent&) override { click(); }
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;

private:
    ListenerArray<LibButListener> listeners;
    juce::String hint;
    juce::String text;
    int buttonId;
    float fontHeight;
    juce::Image body, end;
};
