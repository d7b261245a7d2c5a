#pragma once

// The editor as a host shows it at its smallest size, the Preset Manager
// beside it, and the display's own mouse.

#include "FakeMouse.h"
#include "NeedsDisplay.h"
#include "TwoEditorWindows.h"

#include "library/LibClass.h"
#include "library/Lib_Manager_Win.h"
#include "library/Plugin_Bank.h"
#include "ui/EditorFrameFixture.h"
#include "ui/frame/AppBar.h"
#include "ui/frame/FrameCommands.h"
#include "ui/keyboard/PianoPad.h"

#include <optional>
#include <stdexcept>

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
    juce::Component& zoomCorner() { return zoomCornerOf (*editor); }
    // The zoom corner of an editor shown by showEditor, this instance's or another's.
    static juce::Component& zoomCornerOf (juce::Component& anEditor)
    {
        for (auto* child : anEditor.getChildren())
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

    // The first gesture in the editor: true when it acted.
    bool midiButtonClickActs()
    {
        EXPECT_TRUE (isFound (midiButton()));
        moveTo (midiButton());
        EXPECT_TRUE (mouse.press() && mouse.release());
        return pumpMessagesUntil ([this] { return frame().isOpen (FrameWindow::midiSetup); }, 5000);
    }

    // The display's mouse presses the editor's zoom corner at its grip and
    // drags it 20 pixels on, still held, until the editor has grown.
    void dragZoomCornerAndHold (juce::Component& anEditor)
    {
        auto& corner = zoomCornerOf (anEditor);
        const auto start = anEditor.getWidth();
        const auto from = corner.localPointToGlobal (grip());
        moveTo (corner, grip());
        ASSERT_TRUE (mouse.press());
        ASSERT_TRUE (mouse.moveTo (from.x + 20, from.y + 20));
        ASSERT_TRUE (pumpMessagesUntil ([&anEditor, start] { return anEditor.getWidth() > start; }, 5000));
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

    FakeMouse mouse;
};

// The same with the synthesizer silent, on channel 5, and every note sent so
// far taken: the notes a press on the keyboard bar's pad sends are all there is.
class PresetManagerBesideTheEditorOnChannel5 : public PresetManagerBesideTheEditor
{
protected:
    void SetUp() override
    {
        PresetManagerBesideTheEditor::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        hub().setMidiChannel (5);
        silenceSynth();
        sentNotes();
    }

    PianoPad& pad() { return frame().getKeyboardBar().getPad(); }

    // A white key of the pad, whole on the display.
    PianoKey& whiteKey()
    {
        for (int i = 0; i < 24; ++i)
            if (! pad().getKey (i).isBlack() && pad().getKey (i).isShowing())
                return pad().getKey (i);
        throw std::logic_error ("no white key shows");
    }

    // Where a press plays that key: the overlay over its lower half.
    juce::Point<int> onKey (PianoKey& key)
    {
        const auto p = key.getScreenBounds().getCentre().translated (0, key.getHeight() / 4);
        return pad().getOverlay().getLocalPoint (nullptr, p);
    }
};
