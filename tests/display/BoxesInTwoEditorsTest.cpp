// Two instances of the plug-in, each editor in its own window: the message
// box, the about page or a transfer's progress box in the first blocks the
// first only. Clicks go through the windows and keys are typed on the
// display's keyboard.

#include "FakeKeyboard.h"
#include "NeedsDisplay.h"
#include "TwoEditorWindows.h"

#include "library/GroupTransferControl.h"
#include "support/HandClock.h"
#include "ui/controls/MsgCont.h"
#include "ui/frame/AppBar.h"
#include "ui/frame/FrameCommands.h"
#include "ui/frame/MainComp.h"
#include "ui/keyboard/KeyBrd.h"

#include <algorithm>
#include <vector>

namespace
{
enum class Box { message, about, progress };

const char* nameOf (Box box)
{
    switch (box)
    {
        case Box::message: return "message box";
        case Box::about: return "about page";
        case Box::progress: return "progress box";
    }
    return "";
}

juce::Component* showBox (MainComp& frame, Box box)
{
    if (box == Box::message)
    {
        frame.showMessage ("No MIDI Out Port is open: nothing was sent.");
        return frame.getMessageBox();
    }
    if (box == Box::progress)
    {
        frame.startGroupTransfer (7, 0);   // a receive the synthesizer does not answer yet
        return frame.getGroupTransfer().getProgressBox();
    }
    frame.runCommand (968);   // FILE menu "About"
    return frame.findWindow (FrameWindow::about);
}

bool isShown (MainComp& frame, Box box)
{
    switch (box)
    {
        case Box::message: return frame.getMessageBox() != nullptr;
        case Box::progress: return frame.getGroupTransfer().getProgressBox() != nullptr;
        case Box::about: break;
    }
    return frame.isOpen (FrameWindow::about);
}

// The button that closes the box: OK, or a transfer's CANCEL. The about
// page has none: any click closes it.
juce::Component* closingButton (MainComp& frame, Box box)
{
    switch (box)
    {
        case Box::message: return &frame.getMessageBox()->getOkButton();
        case Box::progress: return &frame.getGroupTransfer().getProgressBox()->getCancelButton();
        case Box::about: break;
    }
    return nullptr;
}

void tap (FakeKeyboard& keyboard, const std::string& key)
{
    keyboard.press (key);
    keyboard.release (key);
}

// The keys that reach a component, whoever uses them.
struct KeysSeen : juce::KeyListener
{
    bool keyPressed (const juce::KeyPress& key, juce::Component*) override
    {
        codes.push_back (key.getKeyCode());
        return false;
    }
    bool saw (int code) const { return std::find (codes.begin(), codes.end(), code) != codes.end(); }
    std::vector<int> codes;
};

// The key strip of the frame gets the keys, its window the display's focus.
bool focusKeyStrip (MainComp& frame)
{
    auto& strip = frame.getKeyboardBar().getKeyStrip();
    return pumpMessagesUntil ([&] { strip.grabKeyboardFocus(); return strip.hasKeyboardFocus (false); }, 5000);
}
} // namespace

// A click on BANKS in the second editor opens its bank view while the first
// shows the box; the same click in the first lands on the box (the about
// page closes on it, as on any click). Once the box is gone the first
// editor's BANKS works again.
TEST (BoxesInTwoEditors, ClicksInAnotherInstancesEditorReachItsControls)
{
    SKIP_WITHOUT_DISPLAY();
    for (const auto box : { Box::message, Box::about, Box::progress })
    {
        SCOPED_TRACE (nameOf (box));
        ProcessorRig first, second;
        HandClock clock (first.hub);   // a held answer never runs out by itself
        if (box == Box::progress)
            first.synth.setAnswer (SimulatedSynth::Answer::whenPumped);
        auto a = showEditor (first, 0, 0);
        auto b = showEditor (second, 500, 0);
        auto& frameA = a->getMainComp();
        auto& frameB = b->getMainComp();
        pumpMessagesFor (100);

        ASSERT_NE (showBox (frameA, box), nullptr);
        clickThroughWindow (*b, *frameB.getToolBar().findButton (ToolbarCommand::banks));
        EXPECT_TRUE (frameB.isOpen (FrameWindow::bankView)) << "the second editor takes its clicks";
        EXPECT_TRUE (isShown (frameA, box));

        clickThroughWindow (*a, *frameA.getToolBar().findButton (ToolbarCommand::banks));
        EXPECT_FALSE (frameA.isOpen (FrameWindow::bankView));
        if (auto* button = closingButton (frameA, box))
        {
            EXPECT_TRUE (isShown (frameA, box));
            clickThroughWindow (*a, *button);
        }
        EXPECT_FALSE (isShown (frameA, box));

        clickThroughWindow (*a, *frameA.getToolBar().findButton (ToolbarCommand::banks));
        EXPECT_TRUE (frameA.isOpen (FrameWindow::bankView)) << "the first editor's clicks work again";
    }
}

// The box appears in the first editor while the user types in the second:
// the second keeps its keys (F6 opens its bank view). Back in the first
// window, the keys go to the box and stay there, even after a Tab, and not
// to the key strip beneath it (F6 does nothing there); Escape closes the box
// and the key strip has the keys again.
TEST (BoxesInTwoEditors, TheBoxKeepsOnlyItsOwnEditorsKeys)
{
    SKIP_WITHOUT_DISPLAY();
    FakeKeyboard keyboard;
    ASSERT_TRUE (keyboard.isOpen());
    for (const auto box : { Box::message, Box::about })
    {
        SCOPED_TRACE (nameOf (box));
        ProcessorRig first, second;
        first.hub.closeInput();   // the synthesizer's answers change nothing meanwhile
        second.hub.closeInput();
        auto a = showEditor (first, 0, 0);
        auto b = showEditor (second, 500, 0);
        auto& frameA = a->getMainComp();
        auto& frameB = b->getMainComp();
        auto& stripA = frameA.getKeyboardBar().getKeyStrip();
        ASSERT_TRUE (focusKeyStrip (frameA));
        ASSERT_TRUE (focusKeyStrip (frameB));

        auto* shown = showBox (frameA, box);
        ASSERT_NE (shown, nullptr);
        pumpMessagesFor (100);
        EXPECT_TRUE (frameB.getKeyboardBar().getKeyStrip().hasKeyboardFocus (false));
        tap (keyboard, "F6");
        EXPECT_TRUE (pumpMessagesUntil ([&] { return frameB.isOpen (FrameWindow::bankView); }, 5000));
        EXPECT_TRUE (isShown (frameA, box));

        // The first window gets the display's focus back (a repaint makes the
        // virtual display deliver the news at once).
        a->getPeer()->grabFocus();
        ASSERT_TRUE (pumpMessagesUntil ([&] { a->repaint(); return shown->hasKeyboardFocus (true); }, 5000));
        // Tab, which the box does not use, moves the keys on to the key strip
        // beneath: they come straight back, and F6 reaches the box.
        KeysSeen seen;
        shown->addKeyListener (&seen);
        tap (keyboard, "Tab");
        EXPECT_TRUE (pumpMessagesUntil ([&] { return seen.saw (juce::KeyPress::tabKey) && shown->hasKeyboardFocus (true); }, 5000));
        tap (keyboard, "F6");
        EXPECT_TRUE (pumpMessagesUntil ([&] { return seen.saw (juce::KeyPress::F6Key); }, 5000));
        pumpPendingMessages();
        shown->removeKeyListener (&seen);
        EXPECT_FALSE (frameA.isOpen (FrameWindow::bankView));
        ASSERT_TRUE (isShown (frameA, box));

        tap (keyboard, "Escape");
        EXPECT_TRUE (pumpMessagesUntil ([&] { return ! isShown (frameA, box); }, 5000));
        EXPECT_TRUE (pumpMessagesUntil ([&] { return stripA.hasKeyboardFocus (false); }, 5000));
        EXPECT_FALSE (frameA.isOpen (FrameWindow::bankView));
    }
}
