/*
 * Tests of the bank view, the write window and group transfers as they behave inside the open
 * editor, driven through the fixture's simulated synthesizer and hub. Each test starts from a
 * laid-out editor whose synthesizer has settled and whose sent bytes were already taken, so any
 * later takeReceived sees only what the test caused. Keys reach the frame's key handler with the
 * id of the window now open, and clicks go through the widgets' own mouse methods. The simulated
 * synthesizer's answer mode decides whether a receive gets answers, and a HandClock on the hub
 * decides when they time out. Sheet tests write editor snapshots to PNG files.
 */
#include "EditorFrameFixture.h"
#include "EditorSizes.h"
#include "LibraryTestSupport.h"
#include "PanelTestSupport.h"
#include "SheetOutput.h"

#include "library/BankComp.h"
#include "library/GroupTransferControl.h"
#include "library/WriteSnd.h"
#include "support/HandClock.h"
#include "support/HostEventRecorder.h"
#include "synth/DSI_Program.h"
#include "ui/controls/MsgCont.h"
#include "ui/panel/QelCont.h"

// The bank view, the write window and group transfers inside the editor.
namespace
{
class EditorBankView : public EditorFrameTest
{
protected:
    // The order matters: the layout settles and the synthesizer's answers to the opening are taken
    // before the pending codes are pumped, so no test counts bytes the opening sent.
    void SetUp() override
    {
        skipAboutPage();
        openEditor();
        settleLayout();
        ASSERT_TRUE (rig.settle());
        rig.synth.takeReceived();
        pumpPendingMessages();
    }

    BankComp& view() { return *frame().getBankView(); }
    // Null whenever the write window is not the one open; several tests check exactly that.
    WriteSnd* writer() { return frame().windowAs<WriteSnd> (FrameWindow::writeWindow); }
    int windowId() { return frame().getWindowId(); }

    // Passes the current window's id, so the key goes to whichever window the frame shows; returns
    // whether the frame took the key.
    bool key (int keyCode) { return frame().keyPlayKeyPressed (windowId(), keyCode, false, false, false, false); }

    // Key codes as the frame's key handler receives them.
    static constexpr int kEscape = 27, kUp = 30, kDown = 31, kF6 = 205;
};
} // namespace

TEST_F (EditorBankView, F6OpensTheViewInThePanelsPlaceAndEscapeClosesIt)
{
    hub().setCurrentLocation (3, 22);
    const auto panelBounds = panelHost().getBounds();
    EXPECT_FALSE (view().isVisible()) << "made hidden with the frame";

    EXPECT_TRUE (key (kF6));
    EXPECT_TRUE (view().isVisible());
    EXPECT_EQ (windowId(), 103);
    // Full width from y 24 down, with height 644 - 24 - 20 = 600, which ends where the keyboard
    // bar begins.
    EXPECT_EQ (view().getBounds(), juce::Rectangle<int> (0, 24, 1000, 644 - 24 - 20));
    // The panel is moved far above the editor rather than hidden, and gets its old bounds back on
    // closing.
    EXPECT_EQ (panelHost().getY(), -2000);
    EXPECT_EQ (frame().getKeyboardBar().getY(), view().getBottom());
    ASSERT_NE (view().getPreview(), nullptr);
    EXPECT_EQ (view().getGrid().getCellGroup (0), 3);
    EXPECT_EQ (view().getGrid().getSelectedIndex(), 22);

    EXPECT_TRUE (key (kEscape));
    EXPECT_FALSE (view().isVisible());
    EXPECT_EQ (windowId(), 0);
    // Closed, the view is parked off to the left at a 10 by 10 size.
    EXPECT_EQ (view().getBounds(), juce::Rectangle<int> (-20, 24, 10, 10));
    EXPECT_EQ (panelHost().getBounds(), panelBounds);

    frame().toggleBanksPanel();
    clickAt (view().getOkButton(), 5, 5);
    EXPECT_FALSE (view().isVisible()) << "OK closes it";
}

// Clicking BANKS opens the view under the tool bar; the button's tooltip
// would show over the view, so it stays away until the mouse leaves BANKS.
TEST_F (EditorBankView, TheBanksButtonsTooltipStaysAwayAfterTheClick)
{
    // Button 99 is the BANKS button; its tooltip text confirms it.
    auto& banks = *frame().getToolBar().findButton (99);
    banks.mouseEnter (mouseAt (banks, 20, 8));
    ASSERT_EQ (banks.getTooltip(), "Program Banks  ( F6 )");
    banks.mouseDown (mouseAt (banks, 20, 8));
    banks.mouseUp (mouseAt (banks, 20, 8));
    pumpPendingMessages();
    ASSERT_TRUE (frame().isOpen (FrameWindow::bankView));
    // Empty while the mouse still rests on BANKS after the click; leaving the button brings the
    // text back.
    EXPECT_EQ (banks.getTooltip(), "");

    banks.mouseExit (mouseAt (banks, 20, 40));
    EXPECT_EQ (banks.getTooltip(), "Program Banks  ( F6 )");
}

// A click on a cell: the synthesizer switches (bank select, program change)
// and the panel and the program bar show the program.
TEST_F (EditorBankView, ACellClickSelectsTheProgramAndThePanelShowsIt)
{
    silenceSynth();
    setName (hub(), 7, 12, "Harp Cascade");
    auto record = hub().getGroupSlot (7, 12);
    // (x + 17) % 60 never equals x, so loading the slot must change control 0; for example 50
    // becomes 7.
    record[0] = (juce::uint8) ((hub().getEditBufferByte (0) + 17) % 60);
    hub().setGroupSlot (7, 12, record);

    frame().toggleBanksPanel();
    clickAt (view().getGroupButton (7), 5, 5);
    pumpPendingMessages();
    ASSERT_TRUE (rig.settle());
    rig.synth.takeReceived();
    view().getGrid().selectCell (12);
    ASSERT_TRUE (rig.settle());
    pumpPendingMessages();

    // Bank select (controller 32) with group 7, then program change 12, both on channel 1.
    EXPECT_EQ (rig.synth.takeReceived(), (std::vector<Bytes> { { 0xB0, 32, 7 }, { 0xC0, 12 } }));
    EXPECT_EQ (hub().getEditBuffer(), record);
    EXPECT_EQ (frame().getProgramBar().getProgramDisplay().getName().trimEnd(), "Harp Cascade");
    auto* control = panelHost().getSurface().getControl (0);
    ASSERT_NE (control, nullptr);
    // Compared through clampValue because the control shows the byte only within its own range.
    EXPECT_EQ (control->getShownValue(), control->clampValue (record[0]));
    auto* previewControl = view().getPreview()->getControl (0);
    EXPECT_EQ (previewControl->getShownValue(), control->getShownValue()) << "the small panel too";
}

// Edits made on the view's small panel: once the view closes, the main
// panel and its envelope graphs show the edit buffer, and the main panel's
// switches and knobs go on from the buffer's bytes, not from what they
// showed before the view opened.
TEST_F (EditorBankView, EditsOnTheSmallPanelShowOnTheMainPanel)
{
    constexpr int kSawA = 3, kCutoff = 17, kFilterAttack = 43;
    // Host parameter indices are the byte index plus 2, so cutoff byte 17 is host parameter 19.
    constexpr int kSawAHost = 2 + kSawA, kCutoffHost = 2 + kCutoff;
    silenceSynth();
    hub().setMidiChannel (5);
    hub().setEditBufferByte (kSawA, 0);
    hub().setEditBufferByte (kCutoff, 60);
    hub().setEditBufferByte (kFilterAttack, 30);
    frame().refreshViews();
    HostEventRecorder host (rig.processor);

    frame().toggleBanksPanel();
    auto& small = *view().getPreview();
    clickAt (*small.getControl (kSawA), 3, 3);
    auto& smallCutoff = *small.getControl (kCutoff);
    smallCutoff.mouseDown (leftAt (smallCutoff, 10, 20));
    // Cutoff goes from 60 to 80, checked below.
    smallCutoff.mouseDrag (leftAt (smallCutoff, 10, -10));   // 30 pixels up: 20 steps
    smallCutoff.mouseUp (leftAt (smallCutoff, 10, -10));
    auto& smallAttack = *small.getControl (kFilterAttack);
    // One wheel step lifts the filter attack from 30 to 31.
    smallAttack.mouseWheelMove (leftAt (smallAttack, 5, 5), wheelBy (1.0f));
    ASSERT_EQ (hub().getEditBufferByte (kSawA), 1);
    ASSERT_EQ (hub().getEditBufferByte (kCutoff), 80);
    ASSERT_EQ (hub().getEditBufferByte (kFilterAttack), 31);
    frame().toggleBanksPanel();
    pumpPendingMessages();
    ASSERT_TRUE (rig.settle());
    rig.synth.takeReceived();

    auto& main = panelHost().getSurface();
    auto& sawA = *main.getControl (kSawA);
    auto& cutoff = *main.getControl (kCutoff);
    EXPECT_EQ (sawA.getShownValue(), 1);
    EXPECT_EQ (cutoff.getShownValue(), 80);
    EXPECT_EQ (cutoff.getValueText(), "80");
    EXPECT_EQ (main.getControl (kFilterAttack)->getShownValue(), 31);
    EXPECT_EQ (frame().getProgramBar().getEnvelopePanel().getFilterGraph().getStage (Envel::attack), 31.0f);

    // SAW A starts at 1 after the small panel's click, so three clicks give 0, 1, 0.
    for (const int expected : { 0, 1, 0 })
    {
        clickAt (sawA, 3, 3);
        EXPECT_EQ (hub().getEditBufferByte (kSawA), expected);
        EXPECT_EQ (sawA.getShownValue(), expected);
    }
    // Three pixels up is two steps at the small panel's rate of 30 pixels to 20 steps: 80 becomes
    // 82.
    cutoff.mouseDown (leftAt (cutoff, 30, 30));
    cutoff.mouseDrag (leftAt (cutoff, 30, 27));
    cutoff.mouseUp (leftAt (cutoff, 30, 27));
    EXPECT_EQ (hub().getEditBufferByte (kCutoff), 82);
    EXPECT_EQ (cutoff.getValueText(), "82");

    pumpPendingMessages();
    ASSERT_TRUE (rig.settle());
    EXPECT_EQ (rig.synth.takeReceived(), join<Bytes> ({ fullNrpn (5, kSawA, 0), { { 0xB4, 38, 1 }, { 0xB4, 38, 0 } },
                                                        fullNrpn (5, kCutoff, 82) }));
    EXPECT_FLOAT_EQ (host.lastValue (kSawAHost), 0.0f);
    // The host sees the cutoff on its 0-120 range: 82 / 120.
    EXPECT_FLOAT_EQ (host.lastValue (kCutoffHost), 82.0f / 120.0f);
}

// Sheets: the small panel edited in the bank view, then the main panel after
// the view closed, at the smallest, the default and the widest editor.
TEST_F (EditorBankView, SmallPanelEditsOnTheMainPanelSheets)
{
    for (const auto& size : kEditorSizes)
    {
        SCOPED_TRACE (size.name());
        // Each size reopens the editor, so the steps below run on a fresh frame.
        editor.reset();
        openEditor (size.width, size.height);
        silenceSynth();
        settleLayout();
        hub().setEditBufferByte (3, 0);
        hub().setEditBufferByte (17, 20);
        frame().refreshViews();

        frame().toggleBanksPanel();
        auto& small = *view().getPreview();
        clickAt (*small.getControl (3), 3, 3);
        // Set directly; the main panel must then show 100 once the view closes.
        small.getControl (17)->setValue (100);
        const auto open = editor->createComponentSnapshot (editor->getLocalBounds());
        frame().toggleBanksPanel();
        settleLayout();
        const auto closed = editor->createComponentSnapshot (editor->getLocalBounds());
        EXPECT_EQ (panelHost().getSurface().getControl (17)->getValueText(), "100");

        const juce::String stem = "bank-view-small-panel-edits-" + size.name();
        EXPECT_TRUE (writePng (open, sheetsFolder().getChildFile (stem + "-open.png")));
        EXPECT_TRUE (writePng (closed, sheetsFolder().getChildFile (stem + "-closed.png")));
    }
}

TEST_F (EditorBankView, UpAndDownStepThroughTheGridAsClicks)
{
    silenceSynth();
    // Slot 0 is the grid's first cell, so Up has nowhere to go.
    hub().setCurrentLocation (2, 0);
    frame().toggleBanksPanel();
    EXPECT_TRUE (key (kUp));
    ASSERT_TRUE (rig.settle());
    EXPECT_TRUE (rig.synth.takeReceived().empty()) << "nothing before the first cell";
    EXPECT_TRUE (key (kDown));
    ASSERT_TRUE (rig.settle());
    // Down moves to slot 1 of group 2 and sends it as a click would.
    EXPECT_EQ (rig.synth.takeReceived(), (std::vector<Bytes> { { 0xB0, 32, 2 }, { 0xC0, 1 } }));
}

// During a transfer nothing opens or closes; the progress box's CANCEL ends it.
TEST_F (EditorBankView, ATransferHoldsTheWindowsUntilItEnds)
{
    HandClock clock (hub());   // the held answers never run out of time
    rig.synth.setAnswer (SimulatedSynth::Answer::whenPumped);
    frame().toggleBanksPanel();
    frame().startGroupTransfer (0, 9);
    ASSERT_TRUE (rig.settle());
    // Only the request is sent; the first answer waits for pumpAnswers.
    EXPECT_EQ (rig.synth.takeReceived(), (std::vector<Bytes> { { 0xF0, 0x01, 0x32, 0x05, 9, 0, 0xF7 } }));
    auto* box = frame().getGroupTransfer().getProgressBox();
    ASSERT_NE (box, nullptr);
    // The progress box covers the whole frame.
    EXPECT_EQ (box->getBounds(), frame().getLocalBounds());

    // During the transfer neither toggle nor OK acts: the view stays up and no write window opens.
    frame().toggleBanksPanel();
    clickAt (view().getOkButton(), 5, 5);
    frame().toggleWriteWindow();
    EXPECT_TRUE (view().isVisible());
    EXPECT_EQ (writer(), nullptr);

    // Programs arrive through the frame's own handling of the hub's codes.
    for (int i = 0; i < 3; ++i)
    {
        rig.synth.pumpAnswers (1);
        ASSERT_TRUE (rig.settle());
    }
    ASSERT_TRUE (pumpMessagesUntil ([&] { return box->getValue() == 2; }, 2000));
    EXPECT_EQ (box->getText(), "Factory: Gr 5 Bn 1 Prg 3");

    // Cancelling removes the box at once, which frees the windows again.
    clickAt (box->getCancelButton(), 5, 5);
    EXPECT_EQ (frame().getGroupTransfer().getProgressBox(), nullptr);
    frame().toggleBanksPanel();
    EXPECT_FALSE (view().isVisible()) << "the toggle works again";
}

TEST_F (EditorBankView, AReceiveEndsByItselfAndTheGridShowsWhatCame)
{
    rig.synth.fillWithRandomPrograms (4);
    setName (hub(), 4, 0, "Before");
    frame().toggleBanksPanel();
    clickAt (view().getGroupButton (4), 5, 5);
    pumpPendingMessages();
    // The selection must survive the grid being rebuilt when the received programs arrive.
    view().getGrid().showCellSelected (6);

    frame().startGroupTransfer (0, 4);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return frame().getGroupTransfer().getProgressBox() == nullptr; }, 5000));
    EXPECT_FALSE (hub().getGroupTransfer().active.load());
    for (int s = 0; s < 40; ++s)
        EXPECT_EQ (hub().getGroupSlot (4, s), rig.synth.getProgram (4 * 40 + s));
    EXPECT_EQ (view().getGrid().getSelectedIndex(), 6) << "the grid rebuilt in place";
}

TEST_F (EditorBankView, TheWriteWindowOpensOnTheEditBufferAndWriteStoresIt)
{
    // Location 6 * 40 + 17: group 6, slot 17, which the write window opens on.
    hub().selectProgram (6 * 40 + 17, false, false);
    frame().toggleBanksPanel();
    frame().toggleWriteWindow();
    ASSERT_NE (writer(), nullptr);
    // Opening the write window closes the bank view first.
    EXPECT_FALSE (view().isVisible()) << "the bank view closes first";
    EXPECT_EQ (windowId(), 105);
    EXPECT_EQ (writer()->getBounds(), juce::Rectangle<int> (0, 24, 1000, 620));
    EXPECT_EQ (writer()->getGrid().getSelectedIndex(), 17);
    EXPECT_EQ (writer()->getDisplay().getLocationText(), "F:2  3  2");

    // Down moves the display from program 17 to 18.
    EXPECT_TRUE (key (kDown));
    EXPECT_EQ (writer()->getDisplay().getProgram(), 18);
    clickAt (writer()->getGroupButton (1), 5, 5);
    writer()->getGrid().selectCell (5);
    writer()->setProgramName ("Written");
    ASSERT_TRUE (rig.settle());
    rig.synth.takeReceived();

    clickAt (writer()->getWriteButton(), 5, 5);
    ASSERT_TRUE (rig.settle());
    // A successful write closes the window and sends exactly one message.
    EXPECT_EQ (writer(), nullptr);
    EXPECT_EQ (windowId(), 0);
    EXPECT_EQ (rig.synth.takeReceived().size(), 1u);
    // The name is stored padded with spaces to 16 characters.
    EXPECT_EQ (ProgramName::readRaw (hub().getGroupSlot (1, 5).data() + kNameOffset), "Written         ");
    // The written slot becomes the current location: group 1, slot 5 is 1 * 40 + 5 = 45.
    EXPECT_EQ (hub().getCurrentLocation(), 45);
}

TEST_F (EditorBankView, WithoutAnOutputWriteTellsTheUserAndCancelChangesNothing)
{
    // With the output closed, the write must refuse and leave every slot as it was.
    hub().getPorts().closePort (false, hub().getPorts().getOutputIndex());
    const auto before = allSlots (hub());
    frame().toggleWriteWindow();
    writer()->getGrid().selectCell (3);

    clickAt (writer()->getWriteButton(), 5, 5);
    ASSERT_NE (frame().getMessageBox(), nullptr);
    EXPECT_EQ (frame().getMessageBox()->getText(), "No MIDI Out Port is open: the program was not written.");
    // Acknowledging the box leaves the window open; only Cancel then closes it.
    EXPECT_NE (writer(), nullptr) << "the window stays for another try";
    frame().msgBoxButtonClicked (0, MsgCont::kOkId);

    clickAt (writer()->getCancelButton(), 5, 5);
    EXPECT_EQ (writer(), nullptr);
    EXPECT_TRUE (allSlots (hub()) == before);
    EXPECT_EQ (hub().getCurrentLocation(), 0);
}

TEST_F (EditorBankView, ClosingTheEditorDuringATransferEndsIt)
{
    rig.synth.setAnswer (SimulatedSynth::Answer::whenPumped);
    frame().toggleBanksPanel();
    frame().startGroupTransfer (108, 0);
    // The second start is the one checked: the hub reports a transmission running.
    frame().startGroupTransfer (9, 0);
    EXPECT_TRUE (hub().getGroupTransfer().transmitting.load());

    // Destroying the editor clears both flags at once, not on a later timer tick.
    editor.reset();
    EXPECT_FALSE (hub().getGroupTransfer().active.load());
    EXPECT_FALSE (hub().getGroupTransfer().transmitting.load());
    // Nothing may reach the synthesizer after the close, even with the messages pumped for a
    // while.
    pumpMessagesFor (250);
    ASSERT_TRUE (rig.settle());
    EXPECT_TRUE (rig.synth.takeReceived().empty());
}

// In the editor: a receive left without an answer ends with the message box
// saying what arrived, and a receive refused for want of an output says why.
// The sheets show both boxes at the default and the smallest size.
TEST_F (EditorBankView, TransferMessagesReachTheMessageBox)
{
    HandClock clock (hub());
    rig.synth.setAnswer (SimulatedSynth::Answer::never);
    frame().toggleBanksPanel();

    for (const auto& size : { kDefaultEditor, kSmallestEditor })
    {
        editor->setSize (size.width, size.height);

        frame().startGroupTransfer (0, 3);
        ASSERT_NE (frame().getGroupTransfer().getProgressBox(), nullptr);
        clock.advance (ReceiveConversation::kAnswerTimeoutMs);
        // Calling the timer by hand runs the timeout check at once instead of waiting for the
        // timer.
        frame().getGroupTransfer().timerCallback();
        EXPECT_EQ (frame().getGroupTransfer().getProgressBox(), nullptr);
        ASSERT_NE (frame().getMessageBox(), nullptr);
        // The count shows how many of the group's 40 programs arrived, here none.
        EXPECT_EQ (frame().getMessageBox()->getText(), "No answer: 0 of 40 programs arrived.");
        EXPECT_TRUE (writePng (editor->createComponentSnapshot (editor->getLocalBounds()),
                               sheetsFolder().getChildFile ("editor_transfer_no_answer_" + size.name() + ".png")));
        frame().msgBoxButtonClicked (0, MsgCont::kOkId);
    }

    hub().getPorts().closePort (false, hub().getPorts().getOutputIndex());
    frame().startGroupTransfer (9, 0);
    // Refused before it starts, so no progress box ever appears; the message box says why.
    EXPECT_EQ (frame().getGroupTransfer().getProgressBox(), nullptr);
    ASSERT_NE (frame().getMessageBox(), nullptr);
    EXPECT_EQ (frame().getMessageBox()->getText(), "No MIDI Out Port is open: nothing can be received.");
    EXPECT_TRUE (writePng (editor->createComponentSnapshot (editor->getLocalBounds()),
                           sheetsFolder().getChildFile ("editor_transfer_no_output_454x298.png")));
    frame().msgBoxButtonClicked (0, MsgCont::kOkId);
}
