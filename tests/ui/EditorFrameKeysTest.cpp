/*
 * Tests how keys pressed in the editor frame act, depending on the window id they come from.
 * Section keys scroll the front panel, and Ctrl keys ask for or send programs, but only when the
 * id is 0, the frame, and not 103, the bank view. With the MIDI output closed, RECV, SEND and
 * WRITE must each show one fixed message and send nothing. A last test checks where the keyboard
 * bar settles after it is raised. Every test builds its editor through the EditorFrameTest
 * fixture.
 */
#include "EditorFrameFixture.h"
#include "WidgetTestSupport.h"

#include "library/WriteSnd.h"
#include "ui/controls/MsgCont.h"
#include "ui/keyboard/KeyPlayClass.h"

#include <functional>

TEST_F (EditorFrameTest, SectionKeysScrollThePanelInTheFrameOnly)
{
    skipAboutPage();
    openEditor (1000, 644, 1000);
    settleLayout();
    auto& scroll = panelHost().getScrollBar();
    const auto press = [this] (int windowId, int key) {
        return frame().keyPlayKeyPressed (windowId, key, false, false, false, false);
    };

    struct Case { int windowId, key, position; };
    // F4 asks for 993, which is held to the scroll maximum of 764 in this 1000-wide layout at zoom
    // 1000.
    const Case cases[] = {
        { 0, 202, 711 },     // F3: the mixer
        { 0, 203, 764 },     // F4: the filter at 993, held at the scroll maximum
        { 0, 201, 351 },     // F2: oscillator A
        { 103, 202, 351 },   // in the bank view: nothing
        { 0, 200, 0 },       // F1: the start
    };
    for (const auto& c : cases)
    {
        // The cases run in order and share one scroll, so the bank-view case expects 351 only
        // because the press before it left that position there; the panel's x is always the
        // negative of the position.
        EXPECT_TRUE (press (c.windowId, c.key));
        EXPECT_EQ (scroll.getPosition(), c.position) << c.windowId << " " << c.key;
        EXPECT_EQ (panelHost().getSurface().getX(), -c.position) << c.windowId << " " << c.key;
    }
}

TEST_F (EditorFrameTest, CtrlKeysOnlyInTheFrame)
{
    skipAboutPage();
    silenceSynth();
    openEditor();
    ASSERT_TRUE (rig.settle());
    rig.synth.takeReceived();

    // Window 103 is not the frame, so Ctrl+R is refused and nothing is sent.
    EXPECT_FALSE (frame().keyPlayKeyPressed (103, 'R', false, false, true, false));
    ASSERT_TRUE (rig.settle());
    EXPECT_TRUE (rig.synth.takeReceived().empty());

    // Ctrl+R in the frame asks for the edit buffer: F0 01 32 06 F7.
    EXPECT_TRUE (frame().keyPlayKeyPressed (0, 'r', false, false, true, false));
    ASSERT_TRUE (rig.settle());
    const auto sent = rig.synth.takeReceived();
    // Exactly one request is sent, so a lowercase 'r' with Ctrl acts as Ctrl+R.
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0], (Bytes { 0xF0, 0x01, 0x32, 0x06, 0xF7 }));

    // The RECV button does the same.
    frame().runCommand (71);
    ASSERT_TRUE (rig.settle());
    EXPECT_EQ (rig.synth.takeReceived().size(), 1u);
}

// With no MIDI output open, RECV, SEND and WRITE, from the tool bar or
// their keys on the keyboard bar's key strip, send nothing and say why, in
// one wording.
TEST_F (EditorFrameTest, WithoutAnOutputRecvSendAndWriteSayWhyInOneWording)
{
    skipAboutPage();
    openEditor();
    hub().setMidiChannel (5);
    // Closes the port at the output index; the settle and take below discard whatever the opening
    // had already sent.
    hub().getPorts().closePort (false, hub().getPorts().getOutputIndex());
    ASSERT_TRUE (rig.settle());
    rig.synth.takeReceived();

    auto& strip = frame().getKeyboardBar().getKeyStrip();
    const auto ctrlKey = [&strip] (char upper) {
        // The key's text character is upper + 32, the ASCII lowercase of the letter.
        strip.keyPressed (juce::KeyPress (upper, juce::ModifierKeys::ctrlModifier, (juce::juce_wchar) (upper + 32)));
    };
    const auto toolBarButton = [this] (int command) { clickAt (*frame().getToolBar().findButton (command), 5, 5); };
    const juce::String notReceived = "No MIDI Out Port is open: nothing can be received.";

    struct Case { const char* what; std::function<void()> act; juce::String text; };
    const Case cases[] = {
        { "the RECV button", [&] { toolBarButton (71); }, notReceived },
        { "Ctrl+R", [&] { ctrlKey ('R'); }, notReceived },
        { "Ctrl+T", [&] { ctrlKey ('T'); }, "No MIDI Out Port is open: the program was not sent." },
        { "WRITE in the write window", [&] {
              toolBarButton (969);
              auto* writer = frame().windowAs<WriteSnd> (FrameWindow::writeWindow);
              ASSERT_NE (writer, nullptr);
              clickAt (writer->getWriteButton(), 5, 5);
          }, "No MIDI Out Port is open: the program was not written." },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        c.act();
        ASSERT_NE (frame().getMessageBox(), nullptr);
        EXPECT_EQ (frame().getMessageBox()->getText(), c.text);
        // Pressing OK closes the box, and closing the write window after every case (only the
        // WRITE case opens it) lets each case start from the bare frame.
        frame().msgBoxButtonClicked (0, MsgCont::kOkId);
        frame().closeWriteWindow();
        ASSERT_TRUE (rig.settle());
        EXPECT_TRUE (rig.synth.takeReceived().empty());
    }
}

TEST_F (EditorFrameTest, KeyboardBarDraggedUpFallsBackOrStays)
{
    skipAboutPage();
    openEditor (1000, 644, 1000);
    auto& keyboard = frame().getKeyboardBar();
    const int home = keyboard.getY();
    // In a 644-high editor at zoom 1000, the bar sits at 468.
    ASSERT_EQ (home, 468);

    struct Case { int raisedBy; int y; };
    for (const Case c : { Case { 100, 468 }, Case { 150, 318 } })
    {
        keyboard.setTopLeftPosition (0, home - c.raisedBy);
        // The change message makes the frame decide: raised by 100 the bar falls back to 468, but
        // raised by 150 it stays at 318.
        keyboard.sendChangeMessage();
        pumpPendingMessages();
        EXPECT_EQ (keyboard.getY(), c.y) << c.raisedBy;
    }
}
