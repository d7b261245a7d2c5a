// The host closes the editor while a press is held in it: the press ends
// with the editor, so the first click in the next editor acts. A press held
// in another instance's editor goes on whatever this instance's windows do.

#include "PresetManagerBesideTheEditor.h"

#include <memory>

namespace
{
// What the hand holds in the editor when the host closes it.
enum class Held
{
    zoomCorner,   // mid-drag
    pianoKey,     // a note sounding on channel 5
};

class EditorClosedUnderAPress : public PresetManagerBesideTheEditorOnChannel5, public ::testing::WithParamInterface<Held>
{
protected:
    // Presses the thing and keeps holding it.
    void pressAndHold (Held held)
    {
        if (held == Held::zoomCorner)
        {
            dragZoomCornerAndHold (*editor);
        }
        else
        {
            auto& key = whiteKey();
            moveTo (pad().getOverlay(), onKey (key));
            ASSERT_TRUE (mouse.press());
            ASSERT_TRUE (pumpMessagesUntil ([&key] { return key.isHeld(); }, 5000));
        }
    }
};
} // namespace

TEST_P (EditorClosedUnderAPress, TheFirstClickInTheNextEditorActs)
{
    pressAndHold (GetParam());
    if (HasFatalFailure())
        return;
    editor.reset();
    ASSERT_TRUE (mouse.release());
    pumpMessagesFor (100);

    if (GetParam() == Held::pianoKey)
    {
        const auto notes = sentNotes();
        ASSERT_EQ (notes.size(), 2u);
        EXPECT_EQ (notes[0][0], 0x94) << "the note on, on channel 5";
        EXPECT_EQ (notes[1][0] & 0xEF, 0x84) << "and its end, on channel 5";
        EXPECT_EQ (notes[1][1], notes[0][1]);
    }

    showEditorWindow();
    EXPECT_TRUE (midiButtonClickActs());
}

INSTANTIATE_TEST_SUITE_P (HostClosesTheEditor, EditorClosedUnderAPress, ::testing::Values (Held::zoomCorner, Held::pianoKey),
                          [] (const auto& info) { return info.param == Held::zoomCorner ? "ZoomCornerDrag" : "PianoKey"; });

// The MIDI button (it acts on its release) held when the host closes the
// editor: the press ends with the editor, but it was never let go on the
// button, so the button does not act.
TEST_F (PresetManagerBesideTheEditor, AButtonHeldWhenTheHostClosesTheEditorDoesNotAct)
{
    struct ClickLog : qelbutListener
    {
        void qelButtonClicked (QelBut*, int) override { ++clicks; }
        int clicks = 0;
    } log;
    midiButton().addListener (&log);
    moveTo (midiButton());
    ASSERT_TRUE (mouse.press());
    ASSERT_TRUE (isPressSeen());
    editor.reset();
    EXPECT_EQ (log.clicks, 0);
    ASSERT_TRUE (mouse.release());
    pumpMessagesFor (100);
    showEditorWindow();
    EXPECT_TRUE (midiButtonClickActs());
}

namespace
{
// How this instance's Preset Manager goes while another instance's editor
// has a press held.
enum class Goes
{
    hidden,               // closed by its editor
    withTheEditorClosed,  // deleted with its editor
};

class AnotherInstancesPress : public PresetManagerBesideTheEditor, public ::testing::WithParamInterface<Goes>
{
};
} // namespace

// Instance B's zoom corner is dragged while instance A's Preset Manager goes,
// by its closing or with A's editor: B's drag goes on to its release.
TEST_P (AnotherInstancesPress, GoesOnWhileThisInstancesWindowsGo)
{
    ProcessorRig rigB;
    auto editorB = showEditor (rigB, 20, 340);
    openPresetManager (false);
    window()->setTopLeftPosition (500, 20);   // clear of B's editor

    auto& cornerB = zoomCornerOf (*editorB);
    ASSERT_TRUE (isFound (cornerB, grip()));
    const auto from = cornerB.localPointToGlobal (grip());
    ASSERT_NO_FATAL_FAILURE (dragZoomCornerAndHold (*editorB));
    const auto midway = editorB->getWidth();

    if (GetParam() == Goes::hidden)
    {
        frame().closeWindow (FrameWindow::presetManager);
        ASSERT_TRUE (isWindowGone());
    }
    else
    {
        editor.reset();
    }
    pumpPendingMessages();
    ASSERT_TRUE (mouse.moveTo (from.x + 60, from.y + 60));
    ASSERT_TRUE (mouse.moveTo (from.x + 100, from.y + 100));
    ASSERT_TRUE (mouse.release());
    EXPECT_TRUE (pumpMessagesUntil ([&] { return editorB->getWidth() > midway; }, 5000)) << "B's drag went on";
}

INSTANTIATE_TEST_SUITE_P (TwoInstances, AnotherInstancesPress, ::testing::Values (Goes::hidden, Goes::withTheEditorClosed),
                          [] (const auto& info) { return info.param == Goes::hidden ? "PresetManagerClosed" : "EditorClosed"; });

// The Preset Manager's SET CURRENT box opens its menu on the press and the
// hand keeps holding; the host closes the editor: the menu goes, and the
// first click in the next editor acts.
TEST_F (PresetManagerBesideTheEditor, TheHostClosesTheEditorUnderAMenuHeldOpen)
{
    openPresetManager (false);
    auto& page = *content().getPresetBankPage();
    page.openSetCurrentDialog();
    auto* box = page.getSetCurrentBox();
    ASSERT_NE (box, nullptr);
    const auto target = box->getTargetBox().getCentre();
    ASSERT_TRUE (isFound (*box, target));
    moveTo (*box, target);
    ASSERT_TRUE (mouse.press());
    const auto menusOpen = [] { return juce::ModalComponentManager::getInstance()->getNumModalComponents(); };
    ASSERT_TRUE (pumpMessagesUntil ([&] { return menusOpen() > 0; }, 5000)) << "the menu opened";
    ASSERT_TRUE (mouse.moveTo (box->getScreenX() + target.x + 5, box->getScreenY() + target.y + 40));   // over its items
    pumpMessagesFor (100);

    editor.reset();
    pumpPendingMessages();
    EXPECT_TRUE (pumpMessagesUntil ([&] { return menusOpen() == 0; }, 5000)) << "the menu went with the editor";
    ASSERT_TRUE (mouse.release());
    pumpMessagesFor (100);
    showEditorWindow();
    EXPECT_TRUE (midiButtonClickActs());
}
