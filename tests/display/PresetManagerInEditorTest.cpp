#include "FakeKeyboard.h"
#include "KeysLostToAnotherWindow.h"
#include "NeedsDisplay.h"

#include "library/LibClass.h"
#include "library/Lib_Manager_Win.h"
#include "library/Plugin_Bank.h"
#include "storage/SettingsPaths.h"
#include "ui/EditorFrameFixture.h"
#include "ui/WidgetTestSupport.h"

// The Preset Manager as the editor opens it: the tool bar's button or F5,
// closed by its own keys and close button, following the host's program.
namespace
{
struct ListLog : PlugFileListener
{
    void plugFileEvent (int code, int) override { codes.push_back (code); }
    void plugFileDoubleClicked (int, int) override {}
    std::vector<int> codes;
};

class PresetManagerInEditor : public EditorFrameTest
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
        skipAboutPage();
        openEditor();
    }

    Lib_Manager_Win* window() { return frame().windowAs<Lib_Manager_Win> (FrameWindow::presetManager); }
    Lib_Manager_Comp& content() { return window()->getContent(); }
    KeyPlayClass& windowKeys() { return content().getKeyStrip(); }
};
} // namespace

TEST_F (PresetManagerInEditor, OpensFromTheToolBarAndF5AndIsKept)
{
    auto& button = frame().getToolBar().getPresetManagerButton();
    button.mouseUp (mouseAt (button, 10, 10));
    pumpPendingMessages();
    ASSERT_NE (window(), nullptr);
    EXPECT_TRUE (frame().isOpen (FrameWindow::presetManager));
    EXPECT_TRUE (window()->isVisible());
    EXPECT_EQ (content().getWindowId(), 111);
    EXPECT_EQ (frame().getWindowId(), 0);   // the frame's own keys stay with the frame
    EXPECT_EQ (window()->getBounds().getWidth(), 1000);

    // Escape on the window's own key strip hides it; F5 in the frame brings the same one back.
    auto* first = window();
    EXPECT_TRUE (windowKeys().keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (frame().isOpen (FrameWindow::presetManager));
    EXPECT_FALSE (first->isVisible());
    EXPECT_TRUE (frame().keyPlayKeyPressed (0, 204, false, false, false, false));
    EXPECT_EQ (window(), first);
    EXPECT_TRUE (first->isVisible());

    // The close button: pressed, released anywhere.
    content().getCloseButton().sendCommand (122);
    EXPECT_FALSE (frame().isOpen (FrameWindow::presetManager));
    EXPECT_FALSE (first->isVisible());
    // Another tool or another source closes nothing.
    frame().openPresetManager();
    frame().windowToolCommand (&content().getCloseButton(), 121);
    frame().windowToolCommand (nullptr, 122);
    EXPECT_TRUE (first->isVisible());
}

// Escape typed on the display's keyboard closes the window as soon as it
// opens, on either page, with no click inside it first. On the PRESET BANK
// page the keys are with SET CURRENT's name field, which opens with it.
TEST_F (PresetManagerInEditor, EscapeClosesItRightAfterItOpens)
{
    FakeKeyboard keyboard;
    ASSERT_TRUE (keyboard.isOpen());
    for (const bool libraryPage : { false, true, false })
    {
        SCOPED_TRACE (libraryPage ? "LIBRARY" : "PRESET BANK");
        frame().openPresetManager();
        ASSERT_NE (window(), nullptr);
        if (libraryPage)
        {
            content().getTab (1).click();
            frame().closeWindow (FrameWindow::presetManager);
            frame().openPresetManager();
        }
        ASSERT_TRUE (pumpMessagesUntil ([this] { return window()->isVisible() && window()->isActiveWindow(); }, 5000));
        auto* setCurrent = libraryPage ? nullptr : content().getPresetBankPage()->getSetCurrentBox();
        auto* keys = setCurrent != nullptr ? static_cast<juce::Component*> (&setCurrent->getNameField()) : &windowKeys();
        EXPECT_TRUE (pumpMessagesUntil ([keys] { return keys->hasKeyboardFocus (false); }, 5000));

        keyboard.press ("Escape");
        keyboard.release ("Escape");
        EXPECT_TRUE (pumpMessagesUntil ([this] { return ! window()->isVisible(); }, 5000));
        EXPECT_FALSE (frame().isOpen (FrameWindow::presetManager));
        if (libraryPage)
            content().getTab (0).click();
    }
}

TEST_F (PresetManagerInEditor, TheHostsProgramSelectsThePresetRowAndTellsNobody)
{
    frame().openPresetManager();
    auto& page = *content().getPresetBankPage();
    page.setCurCancel();
    ListLog log;
    page.getList().addListener (&log);

    rig.processor.setCurrentProgram (17);
    pumpPendingMessages();
    EXPECT_EQ (page.getList().getSelectedRow(), 17);
    EXPECT_TRUE (log.codes.empty());

    // Up and Down on the window's keys step in the list, and the host follows.
    EXPECT_TRUE (windowKeys().keyPressed (juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_EQ (rig.processor.getCurrentProgram(), 18);
    EXPECT_EQ (log.codes, std::vector<int> { 65 });

    // "Host program selected" with no host program yet (-1): made 0, row 0.
    log.codes.clear();
    hub().setCurrentHostProgram (-1);
    post (0x50000000);
    EXPECT_EQ (page.getList().getSelectedRow(), 0);
    EXPECT_EQ (hub().getCurrentHostProgram(), 0);
    EXPECT_TRUE (log.codes.empty());
}

TEST_F (PresetManagerInEditor, NotWhileAGroupTransferRuns)
{
    hub().getGroupTransfer().active = true;
    frame().openPresetManager();
    EXPECT_EQ (window(), nullptr);
    hub().getGroupTransfer().active = false;

    frame().openPresetManager();
    hub().getGroupTransfer().active = true;
    content().getCloseButton().sendCommand (122);
    EXPECT_TRUE (window()->isVisible());
    hub().getGroupTransfer().active = false;
}

TEST_F (PresetManagerInEditor, ClosingTheEditorDeletesTheWindowAndWritesAChangedLibrary)
{
    frame().openPresetManager();
    content().getTab (1).click();
    content().getLibraryPage()->loadMenuChosen (100);
    juce::Component::SafePointer<juce::Component> shown (window());
    editor.reset();
    EXPECT_EQ (shown, nullptr);
    EXPECT_EQ (defaultLibraryFilePath().getSize(), 40 * 128 + 26);
}

// A focused part of the window that does not use the keys hands them to the
// key strip: Shift+Z played from there ends when another window takes the
// keys and Z goes up there.
TEST_F (PresetManagerInEditor, ANotePlayedFromAFocusedPartEndsWhenAnotherWindowTakesTheKeys)
{
    FakeKeyboard keyboard;
    ASSERT_TRUE (keyboard.isOpen());
    silenceSynth();
    playNotesOnChannel5 (hub());

    frame().openPresetManager();
    ASSERT_NE (window(), nullptr);
    content().getPresetBankPage()->setCurCancel();
    // The window system's focus event for the opening comes before the
    // Shift key: once Shift is seen, the keys have settled where the opening
    // put them.
    ASSERT_TRUE (keyboard.press ("Shift_L"));
    ASSERT_TRUE (pumpMessagesUntil ([] { return juce::ModifierKeys::currentModifiers.isShiftDown(); }, 5000));

    juce::Component focused;
    focused.setWantsKeyboardFocus (true);
    content().addAndMakeVisible (focused);
    ASSERT_TRUE (pumpMessagesUntil ([&focused] { focused.grabKeyboardFocus(); return focused.hasKeyboardFocus (false); }, 5000));
    rig.settle();
    rig.synth.takeReceived();

    expectZEndsWhenAnotherWindowTakesTheKeys (keyboard, rig.hub, rig.synth);
    content().removeChildComponent (&focused);
}
