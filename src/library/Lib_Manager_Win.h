#pragma once

#include "library/Lib_Manager_Comp.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The Preset Manager: a desktop window of its own, without a system title
// bar, holding one Lib_Manager_Comp. Closing it only hides it; the editor
// keeps it, with its pages as they were, until the editor goes.
class Lib_Manager_Win : public juce::DocumentWindow
{
public:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 620;

    explicit Lib_Manager_Win (KorvexAudioProcessor& processor);
    // The editor's closing deletes the window under whatever is held: a
    // press held in it ends first (endPressesHeldIn).
    ~Lib_Manager_Win() override;

    // The window as the editor first opens it: its close button and key strip
    // report to `owner`, centred on the main display at 1000 x 620, on the
    // desktop from its first bringForward. Null when there is no display to
    // show a window on.
    static std::unique_ptr<Lib_Manager_Win> create (KorvexAudioProcessor& processor, winToolListener& closeListener,
                                                    KeyPlayListener& keyListener);

    Lib_Manager_Comp& getContent() { return *content; }

    // Every opening: on the desktop, brought forward in front of the
    // host's windows, visible, with the keys; the PRESET BANK page, when it
    // is the visible one, follows the host's current program and opens SET
    // CURRENT; the LIBRARY page shows what the default library holds now.
    void bringForward();

    // The window system's close (there is no close button of its own): as the
    // content's close button.
    void closeButtonPressed() override { content->requestClose(); }

    // The content keeps the bounds it was given.
    void paint (juce::Graphics&) override {}
    void resized() override {}

    // The window itself never keeps the keys: when the window system hands
    // it the focus (a newly shown window gets it only after its content took
    // the keys), they go on to the content's key taker.
    void focusGained (FocusChangeType cause) override;

    // DONE hides the window on its own press: a press held in the window
    // ends as it hides (endPressesHeldIn), so the next click anywhere is a
    // click of its own. Hidden, it is off the desktop until brought forward.
    void visibilityChanged() override;

private:
    Lib_Manager_Comp* content;
};
