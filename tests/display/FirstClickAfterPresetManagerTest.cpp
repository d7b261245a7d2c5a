// The editor as a host shows it, the Preset Manager beside it, and the
// display's own mouse: whatever takes the Preset Manager away, by a press
// (DONE acts on the press), a release, a key or the editor's closing, the
// very next click or drag in the editor acts.

#include "FakeKeyboard.h"
#include "PresetManagerBesideTheEditor.h"

#include <ostream>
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

class FirstGestureAfterThePresetManagerGoes : public PresetManagerBesideTheEditor,
                                              public ::testing::WithParamInterface<std::tuple<Road, Gesture>>
{
protected:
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

    bool actsOnTheFirstTry (Gesture gesture)
    {
        return gesture == Gesture::midiButtonClick ? midiButtonClickActs() : zoomCornerDragActs();
    }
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
    const auto from = corner.localPointToGlobal (grip());
    ASSERT_NO_FATAL_FAILURE (dragZoomCornerAndHold (*editor));
    const auto midway = editor->getWidth();

    frame().closeWindow (FrameWindow::presetManager);
    ASSERT_TRUE (isWindowGone());
    ASSERT_TRUE (mouse.moveTo (from.x + 100, from.y + 100));
    ASSERT_TRUE (mouse.release());
    EXPECT_TRUE (pumpMessagesUntil ([this, midway] { return editor->getWidth() > midway; }, 5000)) << "the drag went on";
}
