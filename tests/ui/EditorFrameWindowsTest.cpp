/*
 * Checks how the editor frame opens and closes its windows. The about page appears on a
 * processor's first editor and is ended by its two second timer, a click or Escape. Nothing opens
 * or closes while the hub's group transfer is active, though message boxes replace each other even
 * then, and some windows close others. The frame's window id follows the window that takes keys
 * and falls back to the one beneath, or 0, when it closes.
 */
#include "EditorFrameFixture.h"

#include "WidgetTestSupport.h"
#include "ui/controls/DesktopDisplay.h"
#include "ui/controls/MsgCont.h"
#include "ui/frame/AboutPanel.h"

namespace
{
constexpr int kEscape = 27;   // the key strip's code
} // namespace

TEST_F (EditorFrameTest, AboutPageOnTheFirstOpeningClosesAfterTwoSeconds)
{
    openEditor (1000, 700);
    ASSERT_EQ (editor->getHeight(), 644);   // 700 is beyond the limit
    auto* page = frame().windowAs<AboutPanel> (FrameWindow::about);
    ASSERT_NE (page, nullptr);
    // The about page carries window id 108 while open, and the id is 0 once it closes.
    EXPECT_EQ (frame().getWindowId(), 108);
    EXPECT_TRUE (page->isTimerRunning());
    EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (0, 0, 1000, 644));

    EXPECT_EQ (page->getTimerInterval(), 2000);
    // Its own time ends it, however long this machine takes to get there.
    EXPECT_TRUE (pumpMessagesUntil ([this] { return ! frame().isOpen (FrameWindow::about); }, 10000));
    EXPECT_EQ (frame().findWindow (FrameWindow::about), nullptr);
    EXPECT_EQ (frame().getWindowId(), 0);

    // Later editors of the same processor do not show it.
    editor.reset();
    openEditor();
    EXPECT_FALSE (frame().isOpen (FrameWindow::about));
}

TEST_F (EditorFrameTest, AboutPagePlaceInAThousandBySevenHundredFrame)
{
    openEditor();
    frame().setSize (1000, 700);
    auto* page = frame().windowAs<AboutPanel> (FrameWindow::about);
    ASSERT_NE (page, nullptr);
    // centred by the picture's own width (512), a third of the way down
    EXPECT_EQ (page->getPictureBounds().getPosition(), juce::Point<int> (244, 80));
    EXPECT_EQ (page->getVersionLine(), "Version 1.4.1 - October 16, 2023");
}

TEST_F (EditorFrameTest, AClickClosesTheAboutPageOnceAndStopsItsTime)
{
    openEditor();
    auto* page = frame().windowAs<AboutPanel> (FrameWindow::about);
    ASSERT_NE (page, nullptr);
    page->mouseDown (mouseAt (*page, 500, 300));
    pumpPendingMessages();
    EXPECT_FALSE (frame().isOpen (FrameWindow::about));
    // 2100 ms passes the 2000 ms interval, so a timer left running would have fired by now.
    pumpMessagesFor (2100);   // no second close from the stopped timer
    EXPECT_FALSE (frame().isOpen (FrameWindow::about));
    EXPECT_EQ (frame().getWindowId(), 0);
}

TEST_F (EditorFrameTest, EscapeClosesTheAboutPageFromTheMenu)
{
    skipAboutPage();
    openEditor();
    EXPECT_FALSE (frame().isOpen (FrameWindow::about));

    frame().runCommand (968);   // FILE menu "About"
    ASSERT_TRUE (frame().isOpen (FrameWindow::about));
    // Opened from the menu, the page has no timer and stays until it is closed.
    EXPECT_FALSE (frame().windowAs<AboutPanel> (FrameWindow::about)->isTimerRunning());
    EXPECT_EQ (frame().getWindowId(), 108);

    // Escape in the front panel is handled and does nothing.
    EXPECT_TRUE (frame().keyPlayKeyPressed (0, kEscape, false, false, false, false));
    EXPECT_TRUE (frame().isOpen (FrameWindow::about));

    EXPECT_TRUE (frame().keyPlayKeyPressed (108, kEscape, false, false, false, false));
    EXPECT_FALSE (frame().isOpen (FrameWindow::about));
    EXPECT_EQ (frame().getWindowId(), 0);

    // The same command toggles.
    frame().runCommand (968);
    frame().runCommand (968);
    EXPECT_FALSE (frame().isOpen (FrameWindow::about));
}

TEST_F (EditorFrameTest, NoWindowOpensOrClosesWhileAGroupTransferRuns)
{
    skipAboutPage();
    openEditor();
    auto& transfer = hub().getGroupTransfer();

    // operation x transfer running x window open before -> open after, window id
    enum Operation { toggle, escape };
    struct Case { Operation operation; bool running, openBefore, openAfter; int windowId; };
    const Case cases[] = {
        { toggle, false, false, true, 108 },
        { toggle, false, true, false, 0 },
        { toggle, true, false, false, 0 },
        { toggle, true, true, true, 108 },
        { escape, false, true, false, 0 },
        { escape, true, true, true, 108 },
    };
    for (const auto& c : cases)
    {
        // Each case sets up its open state with the transfer off, since toggling is blocked while
        // it runs, and then sets the running flag for the operation alone.
        transfer.active = false;
        if (c.openBefore != frame().isOpen (FrameWindow::about))
            frame().toggleAbout (0);
        transfer.active = c.running;
        if (c.operation == toggle)
            frame().toggleAbout (0);
        else
            EXPECT_TRUE (frame().keyPlayKeyPressed (108, 27, false, false, false, false));
        EXPECT_EQ (frame().isOpen (FrameWindow::about), c.openAfter) << c.operation << c.running << c.openBefore;
        EXPECT_EQ (frame().getWindowId(), c.windowId) << c.operation << c.running << c.openBefore;
    }
    transfer.active = false;
}

TEST_F (EditorFrameTest, MessageBoxIsShownEvenWhileBusyAndReplacesTheLastOne)
{
    skipAboutPage();
    openEditor();
    hub().getGroupTransfer().active = true;
    // Both boxes appear despite the active transfer, and the second replaces the first, so a
    // single MsgCont child remains.
    frame().showMessage ("First");
    frame().showMessage ("Second");
    ASSERT_NE (frame().getMessageBox(), nullptr);
    EXPECT_EQ (frame().getMessageBox()->getText(), "Second");
    int boxes = 0;
    for (auto* child : frame().getChildren())
        boxes += dynamic_cast<MsgCont*> (child) != nullptr ? 1 : 0;
    EXPECT_EQ (boxes, 1);

    frame().msgBoxButtonClicked (0, MsgCont::kOkId);
    EXPECT_EQ (frame().getMessageBox(), nullptr);
    hub().getGroupTransfer().active = false;
}

TEST_F (EditorFrameTest, ClosingTheEditorWithPagesOpenIsClean)
{
    openEditor();
    frame().showMessage ("Open");
    ASSERT_TRUE (frame().isOpen (FrameWindow::about));
    editor.reset();
    pumpMessagesFor (50);
    // Destroying the editor with the about page and a message box open must leave no modal
    // component after 50 ms of messages.
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
}

TEST_F (EditorFrameTest, PresetManagerNeedsADisplay)
{
    // On any machine, a desktop's included: the editor is told there is no display.
    DesktopDisplay::ScopedAbsence noDisplay;
    skipAboutPage();
    openEditor();
    frame().openPresetManager();
    // Neither the direct call nor F5 (key code 204) opens the preset manager without a display.
    EXPECT_TRUE (frame().keyPlayKeyPressed (0, 204, false, false, false, false));   // F5
    EXPECT_FALSE (frame().isOpen (FrameWindow::presetManager));
    EXPECT_EQ (frame().findWindow (FrameWindow::presetManager), nullptr);
    EXPECT_EQ (frame().getWindowId(), 0);
    post (0x50000000);   // a host program selected: no list to follow, nothing happens
}

TEST_F (EditorFrameTest, WindowsCloseWhatMustCloseFirstAndTheKeysReturn)
{
    skipAboutPage();
    silenceSynth();
    openEditor();
    using W = FrameWindow;
    // The list comes in a fixed order, so each case's before and after lists are written in that
    // order.
    const auto openNow = [this] {
        std::vector<W> open;
        for (auto w : { W::bankView, W::midiSetup, W::writeWindow, W::about, W::programSearch })
            if (frame().isOpen (w))
                open.push_back (w);
        return open;
    };
    const auto closeAll = [this] {
        for (auto w : { W::about, W::programSearch, W::writeWindow, W::midiSetup, W::bankView })
            frame().closeWindow (w);
    };

    enum Op { toggleBanks, toggleWrite, toggleMidi, toggleAbout, openSearch, closeAbout };
    struct Case { std::vector<W> before; Op op; bool busy; std::vector<W> after; int windowId; };
    // Bank view, write window and MIDI setup replace one another. The about page opens over the
    // bank view, and closing it hands the id back to the window beneath. Program search replaces
    // the bank view with id 0, and while busy nothing changes.
    const Case cases[] = {
        { { W::bankView }, toggleWrite, false, { W::writeWindow }, 105 },
        { { W::writeWindow }, toggleBanks, false, { W::bankView }, 103 },
        { { W::midiSetup }, toggleWrite, false, { W::writeWindow }, 105 },
        { { W::bankView }, toggleMidi, false, { W::midiSetup }, 107 },
        { { W::bankView }, toggleAbout, false, { W::bankView, W::about }, 108 },
        { { W::bankView, W::about }, closeAbout, false, { W::bankView }, 103 },
        { { W::writeWindow, W::about }, closeAbout, false, { W::writeWindow }, 105 },
        { { W::bankView }, openSearch, false, { W::programSearch }, 0 },
        { { W::bankView }, toggleWrite, true, { W::bankView }, 103 },
        { { W::bankView }, toggleBanks, true, { W::bankView }, 103 },
        { {}, toggleMidi, true, {}, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "operation " << c.op << " busy " << c.busy);
        closeAll();
        for (auto w : c.before)
            w == W::about ? frame().toggleAbout (0) : frame().openWindow (w);
        ASSERT_EQ (openNow(), c.before);

        // The transfer is active for the operation alone, so setup and the checks are not blocked.
        hub().getGroupTransfer().active = c.busy;
        switch (c.op)
        {
            case toggleBanks: frame().toggleBanksPanel(); break;
            case toggleWrite: frame().toggleWriteWindow(); break;
            case toggleMidi: frame().toggleMidiSettings(); break;
            case toggleAbout: frame().toggleAbout (0); break;
            case openSearch: frame().openProgramSearch(); break;
            case closeAbout: frame().closeAbout(); break;
        }
        hub().getGroupTransfer().active = false;
        EXPECT_EQ (openNow(), c.after);
        EXPECT_EQ (frame().getWindowId(), c.windowId);
    }
    closeAll();
}
