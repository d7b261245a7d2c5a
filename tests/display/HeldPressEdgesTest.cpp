// A press held in the Preset Manager ends as the window goes: what that end
// must leave alone (the button still held by hand and let go in the editor,
// the right button, Shift), what it must not act on (a button held while
// Escape closes the window), and the presses that still reach the window
// after it went (a double click on DONE faster than the editor).

#include "FakeKeyboard.h"
#include "PresetManagerBesideTheEditor.h"
#include "WindowOnDisplay.h"

#include "ui/panel/EditSurface.h"
#include "ui/panel/PanelLayout.h"
#include "ui/panel/QelCont.h"

namespace
{
class HeldPastDone : public PresetManagerBesideTheEditorOnChannel5
{
protected:
    // DONE pressed by hand and not let go: the window goes on the press.
    void pressDoneAndHold()
    {
        openPresetManager (false);
        auto& button = done (false);
        ASSERT_FALSE (editor->getScreenBounds().contains (button.getScreenBounds().getCentre()));
        moveTo (button);
        ASSERT_TRUE (mouse.press());
        ASSERT_TRUE (isWindowGone());
    }

    // The mouse carried in steps to c's point, as a hand moves it.
    void glideTo (juce::Component& c, juce::Point<int> point)
    {
        const auto to = c.localPointToGlobal (point);
        const auto from = juce::Desktop::getInstance().getMainMouseSource().getScreenPosition().roundToInt();
        for (int step = 1; step <= 4; ++step)
        {
            const auto p = from + (to - from) * step / 4;
            ASSERT_TRUE (mouse.moveTo (p.x, p.y));
            pumpPendingMessages();
        }
    }

    QelCont& knob()
    {
        auto& surface = panelHost().getSurface();
        for (int i = 0; i < surface.getNumControls(); ++i)
            if (auto& c = surface.getControlAt (i); c.getKind() == ControlKind::knob && c.isShowing())
                return c;
        throw std::logic_error ("no knob shows");
    }
};

enum class LetGoOver { pianoKey, knob };

class LetGoInTheEditor : public HeldPastDone, public ::testing::WithParamInterface<LetGoOver>
{
};
} // namespace

// DONE pressed and still held, the mouse carried into the editor and let go
// over a piano key, or dragged across a knob and let go there: the editor
// saw no press, so nothing there plays, turns or sends; the first click
// after acts.
TEST_P (LetGoInTheEditor, NothingThereActsAndTheNextClickDoes)
{
    PressLog log;
    editor->addMouseListener (&log, true);
    pressDoneAndHold();
    if (HasFatalFailure())
        return;

    if (GetParam() == LetGoOver::pianoKey)
    {
        auto& key = whiteKey();
        glideTo (pad().getOverlay(), onKey (key));
        EXPECT_FALSE (key.isHeld());
    }
    else
    {
        auto& control = knob();
        const auto before = control.getShownValue();
        glideTo (control, control.getLocalBounds().getCentre());
        glideTo (control, control.getLocalBounds().getCentre().translated (30, -30));
        EXPECT_EQ (control.getShownValue(), before);
    }
    ASSERT_TRUE (mouse.release());
    pumpMessagesFor (100);
    EXPECT_EQ (log.downs, 0);
    EXPECT_EQ (log.ups, 0);
    EXPECT_TRUE (sentNotes().empty());
    rig.settle();
    EXPECT_TRUE (rig.synth.takeReceived().empty()) << "nothing sent to the synthesizer";

    editor->removeMouseListener (&log);
    EXPECT_TRUE (midiButtonClickActs());
}

INSTANTIATE_TEST_SUITE_P (HeldPastDone, LetGoInTheEditor, ::testing::Values (LetGoOver::pianoKey, LetGoOver::knob),
                          [] (const auto& info) { return info.param == LetGoOver::pianoKey ? "PianoKey" : "Knob"; });

// The right button pressed in the editor while the left one is still held
// from DONE is a press of its own there; once both are let go, the first
// left drag acts.
TEST_F (HeldPastDone, TheRightButtonMeanwhileIsAPressOfItsOwn)
{
    pressDoneAndHold();
    if (HasFatalFailure())
        return;
    auto& corner = zoomCorner();
    PressLog log;
    corner.addMouseListener (&log, false);
    glideTo (corner, grip());
    ASSERT_TRUE (mouse.press (FakeMouse::kRight));
    EXPECT_TRUE (pumpMessagesUntil ([&log] { return log.downs == 1; }, 5000));
    ASSERT_TRUE (mouse.release (FakeMouse::kRight));
    EXPECT_TRUE (pumpMessagesUntil ([&log] { return log.ups == 1; }, 5000));
    ASSERT_TRUE (mouse.release());
    pumpPendingMessages();
    corner.removeMouseListener (&log);
    EXPECT_TRUE (zoomCornerDragActs());
}

// Shift held by hand through DONE is still held after it: the press's end
// takes up the mouse buttons only.
TEST_F (HeldPastDone, ShiftHeldThroughDoneStaysDown)
{
    FakeKeyboard keyboard;
    ASSERT_TRUE (keyboard.isOpen());
    openPresetManager (false);
    ASSERT_TRUE (keyboard.press ("Shift_L"));
    ASSERT_TRUE (pumpMessagesUntil ([] { return juce::ModifierKeys::currentModifiers.isShiftDown(); }, 5000));
    moveTo (done (false));
    ASSERT_TRUE (mouse.press());
    ASSERT_TRUE (isWindowGone());
    EXPECT_TRUE (juce::ModifierKeys::currentModifiers.isShiftDown());
    EXPECT_FALSE (juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown());
    ASSERT_TRUE (mouse.release());

    struct ModsLog : juce::MouseListener
    {
        void mouseDown (const juce::MouseEvent& e) override { mods = e.mods; }
        juce::ModifierKeys mods;
    } seen;
    midiButton().addMouseListener (&seen, false);
    EXPECT_TRUE (midiButtonClickActs());
    midiButton().removeMouseListener (&seen);
    EXPECT_TRUE (seen.mods.isShiftDown());
    EXPECT_TRUE (keyboard.release ("Shift_L"));
}

// A double click on DONE made faster than the editor takes it: its second
// press reaches the window after it went. The window stays gone, on the
// display too, and the first click after acts.
TEST_F (HeldPastDone, ADoubleClickOnDoneFasterThanTheEditor)
{
    openPresetManager (false);
    auto* peer = window()->getPeer();
    ASSERT_NE (peer, nullptr);
    moveTo (done (false));
    ASSERT_TRUE (mouse.press() && mouse.release() && mouse.press());   // all before the editor sees one
    ASSERT_TRUE (isWindowGone());
    pumpMessagesFor (200);
    ASSERT_TRUE (mouse.release());
    pumpMessagesFor (200);
    EXPECT_FALSE (window()->isVisible());
    if (juce::ComponentPeer::isValidPeer (peer))
    {
        EXPECT_FALSE (isShownByTheWindowSystem (peer->getNativeHandle())) << "no dead window left on the display";
    }
    EXPECT_TRUE (midiButtonClickActs());
}

// Twenty openings by F5 and closings by DONE, each followed by a click on
// the MIDI button: every one of those clicks acts.
TEST_F (HeldPastDone, TwentyOpeningsByF5AndClosingsByDone)
{
    FakeKeyboard keyboard;
    ASSERT_TRUE (keyboard.isOpen());
    openPresetManager (false);
    frame().closeWindow (FrameWindow::presetManager);
    ASSERT_TRUE (isWindowGone());
    editor->toFront (true);
    auto& strip = frame().getKeyboardBar().getKeyStrip();
    for (int cycle = 0; cycle < 20; ++cycle)
    {
        SCOPED_TRACE (cycle);
        ASSERT_TRUE (pumpMessagesUntil ([&] { return strip.hasKeyboardFocus (false); }, 5000));
        ASSERT_TRUE (keyboard.press ("F5") && keyboard.release ("F5"));
        ASSERT_TRUE (pumpMessagesUntil ([this] { return frame().isOpen (FrameWindow::presetManager) && window()->isActiveWindow(); }, 5000));
        content().getPresetBankPage()->setCurCancel();
        ASSERT_TRUE (isFound (done (false)));
        moveTo (done (false));
        ASSERT_TRUE (mouse.press());
        ASSERT_TRUE (isWindowGone());
        ASSERT_TRUE (mouse.release());
        ASSERT_TRUE (midiButtonClickActs());
        frame().closeWindow (FrameWindow::midiSetup);
        ASSERT_FALSE (frame().isOpen (FrameWindow::midiSetup));
    }
}

// A category button of the LIBRARY page (it acts on its release) held while
// Escape closes the window: the press ends with the window, but it was never
// let go on the button, so the page's filter stays as it was.
TEST_F (PresetManagerBesideTheEditor, AButtonHeldWhileEscapeClosesTheWindowDoesNotAct)
{
    FakeKeyboard keyboard;
    ASSERT_TRUE (keyboard.isOpen());
    openPresetManager (true);
    auto& page = *content().getLibraryPage();
    const auto filterBefore = page.getList().getModel().getFilterMode();
    auto& button = page.getCategoryPanel().getButton (3);
    ASSERT_TRUE (isFound (button));
    moveTo (button);
    ASSERT_TRUE (mouse.press());
    ASSERT_TRUE (isPressSeen());
    ASSERT_TRUE (pumpMessagesUntil ([this] { return content().hasKeyboardFocus (true); }, 5000));
    ASSERT_TRUE (keyboard.press ("Escape") && keyboard.release ("Escape"));
    ASSERT_TRUE (isWindowGone());
    ASSERT_TRUE (mouse.release());
    pumpMessagesFor (100);
    EXPECT_EQ (page.getList().getModel().getFilterMode(), filterBefore);
    EXPECT_TRUE (page.getCategoryTitle().getText().isEmpty());
    EXPECT_TRUE (midiButtonClickActs());
}
