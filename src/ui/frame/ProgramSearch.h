#pragma once

#include "ui/frame/ProgramSearchModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

class KorvexAudioProcessor;
class MidiCntrState;

// The program search: an overlay over the whole editor. The user types the
// beginning of a name with Alt held, moves through the matching programs of
// the ten groups with the arrow keys and loads one with Right (staying open)
// or Return (closing). Escape, Return and a click outside the two fields
// send a change message: the owner then closes and deletes the search.
// While note play from the computer keys is on, Shift+keys still play notes.
class ContainerClass : public juce::Component,
                       public juce::ChangeBroadcaster
{
public:
    // Title, fields, match list and help lines apart at this size; a smaller
    // editor shows the search scaled.
    static constexpr juce::Point<int> kDesignSize { 1000, 298 };

    explicit ContainerClass (KorvexAudioProcessor& processor);
    ~ContainerClass() override;

    // Builds the program list and takes the keyboard focus; called once the
    // search has its bounds and is showing.
    void open();

    const ProgramSearchModel& getModel() const { return model; }
    juce::TextEditor& getNumberField() { return numberField; }
    juce::TextEditor& getTextField() { return textField; }

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    bool keyStateChanged (bool isKeyDown) override;
    void focusLost (FocusChangeType) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}

private:
    void showModel();
    void selectShownProgram();
    void paintMatches (juce::Graphics&);
    void paintHelp (juce::Graphics&);

    MidiCntrState& hub;
    ProgramSearchModel model;
    juce::TextEditor numberField { "keynum" };
    juce::TextEditor textField { "search" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ContainerClass)
};
