// The editor as a host shows it, the Preset Manager beside it, and the
// display's own mouse: whatever takes the Preset Manager away, by a press
// (DONE acts on the press), a release, a key or the editor's closing, the
// very next click or drag in the editor acts.

#include "FakeKeyboard.h"
#include "FakeMouse.h"
#include "NeedsDisplay.h"
#include "TwoEditorWindows.h"

#include "library/LibClass.h"
#include "library/Lib_Manager_Win.h"
#include "library/Plugin_Bank.h"
#include "ui/EditorFrameFixture.h"
#include "ui/frame/AppBar.h"
#include "ui/frame/FrameCommands.h"

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>

namespace
{
// What takes the window away.
enum class Road
{
    doneOnPresetBank,               // on the press
    doneOnLibrary,                  // on the press
    doneOverTheEditor,              // on the press; its release falls on the editor's MIDI button
    doubleClickOnLibraryRow,        // on the second release
    doubleClickOnPresetRow,         // on the second release
    closeButton,                    // on the release
    escapeKey,                      // no press
    escapeKeyWhileTheListScrolls,   // a press held on the list's scroll track
    editorClosedUnderAPress,        // the window goes with the editor, a press held in it
};

// The first thing done in the editor afterwards.
enum class Gesture
{
    midiButtonClick,
    zoomCornerDrag,
};

const char* nameOf (Road road)
{
    switch (road)
    {
        case Road::doneOnPresetBank:             return "DoneOnPresetBank";
        case Road::doneOnLibrary:                return "DoneOnLibrary";
        case Road::doneOverTheEditor:            return "DoneOverTheEditor";
        case Road::doubleClickOnLibraryRow:      return "DoubleClickOnLibraryRow";
        case Road::doubleClickOnPresetRow:       return "DoubleClickOnPresetRow";
        case Road::closeButton:                  return "CloseButton";
        case Road::escapeKey:                    return "EscapeKey";
        case Road::escapeKeyWhileTheListScrolls: return "EscapeKeyWhileTheListScrolls";
        case Road::editorClosedUnderAPress:      return "EditorClosedUnderAPress";
    }
    return "";
}

const char* nameOf (Gesture gesture)
{
    return gesture == Gesture::midiButtonClick ? "MidiButtonClick" : "ZoomCornerDrag";
}

void PrintTo (Road road, std::ostream* out) { *out << nameOf (road); }
void PrintTo (Gesture gesture, std::ostream* out) { *out << nameOf (gesture); }

// Records the presses and releases a component hears.
struct PressLog : juce::MouseListener
{
    void mouseDown (const juce::MouseEvent&) override { ++downs; }
    void mouseUp (const juce::MouseEvent&) override { ++ups; }
    int downs = 0, ups = 0;
};

class PresetManagerBesideTheEditor : public EditorFrameTest
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
        ASSERT_TRUE (mouse.isOpen());
        showEditorWindow();
    }

    // The editor at its smallest size in its own window near the display's
    // corner, where any display shows it whole.
    void showEditorWindow()
    {
        editor = showEditor (rig, 20, 20);
        settleLayout();
        ASSERT_TRUE (isFound (midiButton())) << "the editor's window is on the display";
    }

    // The Preset Manager in front of the editor, on the given page, placed
    // so that DONE lies beside the editor's window, not over it: the press's
    // release, once the window is gone, falls on no window of ours.
    void openPresetManager (bool libraryPage)
    {
        frame().openPresetManager();
        ASSERT_NE (window(), nullptr);
        window()->setTopLeftPosition (10, 60);
        if (libraryPage)
        {
            content().getTab (1).click();
            content().getLibraryPage()->loadMenuChosen (100);   // rows to double-click
            ASSERT_GT (content().getLibraryPage()->getList().getModel().size(), 0);
        }
        else
        {
            content().getPresetBankPage()->setCurCancel();
        }
        ASSERT_TRUE (isFound (done (libraryPage))) << "the window is on the display";
        ASSERT_TRUE (pumpMessagesUntil ([this] { return window()->isActiveWindow(); }, 5000));
    }

    Lib_Manager_Win* window() { return frame().windowAs<Lib_Manager_Win> (FrameWindow::presetManager); }
    Lib_Manager_Comp& content() { return window()->getContent(); }
    LibBut& done (bool libraryPage)
    {
        return libraryPage ? content().getLibraryPage()->getButtons().last() : content().getPresetBankPage()->getButtons().last();
    }

    QelBut& midiButton() { return *frame().getToolBar().findButton (ToolbarCommand::midi); }
    juce::Component& zoomCorner()
    {
        for (auto* child : editor->getChildren())
            if (auto* corner = dynamic_cast<juce::ResizableCornerComponent*> (child))
                return *corner;
        throw std::logic_error ("the editor has no zoom corner");
    }
    // Inside the corner's grip (it takes presses on its lower right half only).
    static juce::Point<int> grip() { return { 12, 12 }; }

    // The display's mouse moved to c's point (its centre when none is given).
    // The windows stand near the display's top left: any display of at least
    // 1024 x 768 shows every point a test presses.
    void moveTo (juce::Component& c, std::optional<juce::Point<int>> point = std::nullopt)
    {
        const auto p = c.localPointToGlobal (point.value_or (c.getLocalBounds().getCentre()));
        ASSERT_TRUE (juce::Desktop::getInstance().getDisplays().getTotalBounds (false).contains (p)) << p.toString();
        ASSERT_TRUE (mouse.moveTo (p.x, p.y));
    }

    // Whether a press at c's point reaches c on the display: its window is
    // shown there and none of ours lies over it.
    bool isFound (juce::Component& c, std::optional<juce::Point<int>> point = std::nullopt)
    {
        const auto p = c.localPointToGlobal (point.value_or (c.getLocalBounds().getCentre()));
        return pumpMessagesUntil ([&] { return juce::Desktop::getInstance().findComponentAt (p) == &c; }, 5000);
    }

    bool isWindowGone()
    {
        return pumpMessagesUntil ([this] { return window() == nullptr || ! window()->isVisible(); }, 5000);
    }

    bool isPressSeen()
    {
        return pumpMessagesUntil ([] { return juce::Desktop::getInstance().getMainMouseSource().isDragging(); }, 5000);
    }

    void doubleClick (juce::Component& list)
    {
        moveTo (list, juce::Point<int> (100, ProgramListView::kRowHeight / 2));
        for (int n = 0; n < 2; ++n)
            ASSERT_TRUE (mouse.press() && mouse.release());
    }

    void takeTheWindowAway (Road road)
    {
        const bool libraryPage = road == Road::doneOnLibrary || road == Road::doubleClickOnLibraryRow
                              || road == Road::escapeKeyWhileTheListScrolls;
        openPresetManager (libraryPage);
        switch (road)
        {
            case Road::doneOnPresetBank:
            case Road::doneOnLibrary:
            case Road::doneOverTheEditor:
            {
                auto& button = done (libraryPage);
                if (road == Road::doneOverTheEditor)
                {
                    // Were the release taken for a click there, the MIDI
                    // button's first click would close its page again.
                    const auto onMidi = midiButton().getScreenBounds().getCentre();
                    window()->setTopLeftPosition (window()->getPosition() + onMidi - button.getScreenBounds().getCentre());
                    ASSERT_TRUE (isFound (button));
                    ASSERT_EQ (juce::Desktop::getInstance().findComponentAt (onMidi), &button);
                }
                else
                {
                    ASSERT_TRUE (isFound (button));
                    ASSERT_FALSE (editor->getScreenBounds().contains (button.getScreenBounds().getCentre()));
                }
                moveTo (button);
                ASSERT_TRUE (mouse.press());
                EXPECT_TRUE (isWindowGone()) << "DONE closes on the press";
                ASSERT_TRUE (mouse.release());
                break;
            }
            case Road::doubleClickOnLibraryRow:
                doubleClick (content().getLibraryPage()->getList());
                EXPECT_TRUE (isWindowGone());
                break;
            case Road::doubleClickOnPresetRow:
                doubleClick (content().getPresetBankPage()->getList());
                EXPECT_TRUE (isWindowGone());
                break;
            case Road::closeButton:
                moveTo (content().getCloseButton());
                ASSERT_TRUE (mouse.press());
                ASSERT_TRUE (isPressSeen());
                EXPECT_TRUE (window()->isVisible()) << "the close button acts on the release";
                ASSERT_TRUE (mouse.release());
                EXPECT_TRUE (isWindowGone());
                break;
            case Road::escapeKey:
            {
                FakeKeyboard keyboard;
                ASSERT_TRUE (keyboard.isOpen());
                auto& keys = content().getKeyTaker();
                ASSERT_TRUE (pumpMessagesUntil ([&keys] { return keys.hasKeyboardFocus (false); }, 5000));
                ASSERT_TRUE (keyboard.press ("Escape") && keyboard.release ("Escape"));
                EXPECT_TRUE (isWindowGone());
                break;
            }
            case Road::escapeKeyWhileTheListScrolls:
            {
                FakeKeyboard keyboard;
                ASSERT_TRUE (keyboard.isOpen());
                auto& list = content().getLibraryPage()->getList();
                const auto track = juce::Point<int> (list.getThumbBounds().getCentreX(), list.getHeight() - 10);   // below the thumb
                ASSERT_TRUE (isFound (list, track));
                moveTo (list, track);
                ASSERT_TRUE (mouse.press());
                ASSERT_TRUE (pumpMessagesUntil ([&list] { return list.isRepeating(); }, 5000));
                ASSERT_TRUE (pumpMessagesUntil ([this] { return content().hasKeyboardFocus (true); }, 5000));
                ASSERT_TRUE (keyboard.press ("Escape") && keyboard.release ("Escape"));
                EXPECT_TRUE (isWindowGone());
                EXPECT_FALSE (list.isRepeating()) << "the press ended with the window";
                ASSERT_TRUE (mouse.release());
                break;
            }
            case Road::editorClosedUnderAPress:
                moveTo (content(), juce::Point<int> (500, 10));   // the title band
                ASSERT_TRUE (mouse.press());
                ASSERT_TRUE (isPressSeen());
                editor.reset();
                ASSERT_TRUE (mouse.release());
                pumpPendingMessages();
                showEditorWindow();
                break;
        }
    }

    // The first gesture in the editor: true when it acted.
    bool midiButtonClickActs()
    {
        EXPECT_TRUE (isFound (midiButton()));
        moveTo (midiButton());
        EXPECT_TRUE (mouse.press() && mouse.release());
        return pumpMessagesUntil ([this] { return frame().isOpen (FrameWindow::midiSetup); }, 5000);
    }

    bool zoomCornerDragActs()
    {
        auto& corner = zoomCorner();
        const auto start = editor->getBounds();
        EXPECT_TRUE (isFound (corner, grip()));
        moveTo (corner, grip());
        const auto from = corner.localPointToGlobal (grip());
        EXPECT_TRUE (mouse.press());
        for (const int step : { 20, 60, 100 })
            EXPECT_TRUE (mouse.moveTo (from.x + step, from.y + step));
        EXPECT_TRUE (mouse.release());
        return pumpMessagesUntil ([this, start] { return editor->getWidth() > start.getWidth(); }, 5000);
    }

    bool actsOnTheFirstTry (Gesture gesture)
    {
        return gesture == Gesture::midiButtonClick ? midiButtonClickActs() : zoomCornerDragActs();
    }

    FakeMouse mouse;
};

class FirstGestureAfterThePresetManagerGoes : public PresetManagerBesideTheEditor,
                                              public ::testing::WithParamInterface<std::tuple<Road, Gesture>>
{
};
} // namespace

TEST_P (FirstGestureAfterThePresetManagerGoes, ActsOnTheFirstTry)
{
    const auto [road, gesture] = GetParam();
    takeTheWindowAway (road);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE (actsOnTheFirstTry (gesture));
}

INSTANTIATE_TEST_SUITE_P (EveryRoad, FirstGestureAfterThePresetManagerGoes,
                          ::testing::Combine (::testing::Values (Road::doneOnPresetBank, Road::doneOnLibrary, Road::doneOverTheEditor,
                                                                 Road::doubleClickOnLibraryRow, Road::doubleClickOnPresetRow,
                                                                 Road::closeButton, Road::escapeKey, Road::escapeKeyWhileTheListScrolls,
                                                                 Road::editorClosedUnderAPress),
                                              ::testing::Values (Gesture::midiButtonClick, Gesture::zoomCornerDrag)),
                          [] (const auto& info) {
                              return std::string (nameOf (std::get<0> (info.param))) + "_" + nameOf (std::get<1> (info.param));
                          });

// A press that leaves the window open gets its release where and when it
// happens, as every press does: a tab, or a page's button that opens a box.
TEST_F (PresetManagerBesideTheEditor, APressThatKeepsTheWindowGetsItsOwnRelease)
{
    openPresetManager (false);
    auto* setCurrent = &content().getPresetBankPage()->getButtons().get (Plugin_Bank::kSetCurrent);
    for (auto* button : { &content().getTab (1), &content().getTab (0), setCurrent })
    {
        SCOPED_TRACE (button->getText());
        PressLog log;
        button->addMouseListener (&log, false);
        ASSERT_TRUE (isFound (*button));
        moveTo (*button);
        ASSERT_TRUE (mouse.press());
        ASSERT_TRUE (pumpMessagesUntil ([&log] { return log.downs == 1; }, 5000));
        pumpPendingMessages();
        EXPECT_EQ (log.ups, 0) << "held";
        EXPECT_TRUE (window()->isVisible());
        ASSERT_TRUE (mouse.release());
        EXPECT_TRUE (pumpMessagesUntil ([&log] { return log.ups == 1; }, 5000));
        button->removeMouseListener (&log);
        if (button == setCurrent)
            content().getPresetBankPage()->setCurCancel();
    }
    frame().closeWindow (FrameWindow::presetManager);
    EXPECT_TRUE (midiButtonClickActs());
}

// The window going while a press is held in the editor leaves that press
// alone: the zoom corner's drag goes on to its release.
TEST_F (PresetManagerBesideTheEditor, APressHeldInTheEditorGoesOnWhileTheWindowGoes)
{
    openPresetManager (false);
    window()->setTopLeftPosition (editor->getScreenBounds().getRight() + 10, 20);   // the corner stays uncovered
    auto& corner = zoomCorner();
    ASSERT_TRUE (isFound (corner, grip()));
    const auto start = editor->getBounds();
    const auto from = corner.localPointToGlobal (grip());
    moveTo (corner, grip());
    ASSERT_TRUE (mouse.press());
    ASSERT_TRUE (mouse.moveTo (from.x + 20, from.y + 20));
    ASSERT_TRUE (pumpMessagesUntil ([this, start] { return editor->getWidth() > start.getWidth(); }, 5000));
    const auto midway = editor->getWidth();

    frame().closeWindow (FrameWindow::presetManager);
    ASSERT_TRUE (isWindowGone());
    ASSERT_TRUE (mouse.moveTo (from.x + 100, from.y + 100));
    ASSERT_TRUE (mouse.release());
    EXPECT_TRUE (pumpMessagesUntil ([this, midway] { return editor->getWidth() > midway; }, 5000)) << "the drag went on";
}
