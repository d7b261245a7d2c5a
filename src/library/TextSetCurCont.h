#pragma once

#include "library/LibBut.h"
#include "ui/controls/ListenerArray.h"
#include "ui/controls/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

class KorvexAudioProcessor;

// The SET CURRENT box of the preset bank page: a name for the program in the
// edit buffer and the preset it is to replace (a click on the target box
// offers all forty). OK reports the target preset; the page stores it.
class TextSetCurCont : public juce::Component,
                       private LibButListener
{
public:
    static constexpr int kOkId = 1201;
    static constexpr int kCancelId = 1202;
    static constexpr int kFirstTargetItem = 1000;

    explicit TextSetCurCont (KorvexAudioProcessor& processor);

    void addListener (textSetCurListener* listener) { listeners.add (listener); }

    // The edit buffer's name ("Untitled" for an empty name or one starting
    // "---") and the host's current program as the target.
    void fillFromCurrentProgram();

    juce::String getNameText() const { return nameField.getText(); }
    juce::TextEditor& getNameField() { return nameField; }
    int getTarget() const { return target; }
    const juce::String& getTargetText() const { return targetText; }
    juce::Rectangle<int> getTargetBox() const { return { targetX, kTargetY, kTargetWidth, kTargetHeight }; }
    LibBut& getButton (int id) { return id == kCancelId ? cancelButton : okButton; }

    // The target popup: items 1000 + i, "i + 1" and the name of preset i.
    juce::PopupMenu buildTargetMenu() const;
    // A chosen item of it; anything else changes nothing.
    void targetChosen (int itemId);

    void mouseDown (const juce::MouseEvent& e) override;
    bool keyPressed (const juce::KeyPress&) override { return false; }
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    static constexpr int kTargetY = 140, kTargetWidth = 280, kTargetHeight = 30;

    void libButtonClicked (LibBut* button, int id) override;
    void libButtonEntered (LibBut*, int) override {}
    void libButtonExited (LibBut*, int) override {}
    void setTarget (int index);
    juce::String presetLine (int index) const;

    KorvexAudioProcessor& processor;
    ListenerArray<textSetCurListener> listeners;
    int targetX = 0;
    LibBut okButton { "OK", kOkId };
    LibBut cancelButton { "CANCEL", kCancelId };
    int target = 0;
    juce::String targetText;
    juce::TextEditor nameField;
};
