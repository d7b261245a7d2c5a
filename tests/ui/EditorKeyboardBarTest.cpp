// The keyboard bar inside the editor: keys on its key strip reach the
// frame's key table with the window that has the keys, and closing the
// editor ends every note the bar holds.

#include "EditorFrameFixture.h"
#include "SheetOutput.h"
#include "WidgetTestSupport.h"

#include "synth/ComputerKeyPlayer.h"

namespace
{
class EditorKeyboardBar : public EditorFrameTest
{
protected:
    // Notes and wheels play on channel 5, where a status byte built from the
    // channel and one built from channel - 1 differ.
    void SetUp() override
    {
        skipAboutPage();
        silenceSynth();
        hub().setMidiChannel (5);
        openEditor();
    }

    KeyBrd& bar() { return frame().getKeyboardBar(); }
    KeyPlayClass& strip() { return bar().getKeyStrip(); }
    bool press (int keyCode) { return strip().keyPressed (juce::KeyPress (keyCode)); }
};
} // namespace

TEST_F (EditorKeyboardBar, KeysOnTheStripReachTheFrameWithTheWindowThatHasThem)
{
    frame().toggleAbout (0);
    EXPECT_EQ (strip().getWindowId(), 108);
    EXPECT_TRUE (press (juce::KeyPress::escapeKey));
    EXPECT_FALSE (frame().isOpen (FrameWindow::about));
    EXPECT_EQ (strip().getWindowId(), 0);

    EXPECT_TRUE (press (juce::KeyPress::F8Key)) << "handled, does nothing";
    EXPECT_FALSE (strip().keyPressed (juce::KeyPress ('q', 0, 'q'))) << "goes on to the parent";
}

TEST_F (EditorKeyboardBar, ClosingTheEditorEndsEveryHeldNote)
{
    hub().setSettingsByte (SettingsBlock::kComputerKeys, 1);
    hub().setSettingsByte (SettingsBlock::kBaseNote, 48);
    hub().setSettingsByte (SettingsBlock::kVelocity, 100);
    hub().getComputerKeyPlayer().setKeyDownQuery ([] (char) { return true; });
    sentNotes();

    auto& overlay = bar().getPad().getOverlay();
    overlay.mouseDown (mouseAt (overlay, 30, 120));   // D, the second white key
    strip().keyPressed (juce::KeyPress ('M', juce::ModifierKeys::shiftModifier, 'M'));
    EXPECT_EQ (sentNotes(), std::vector<Bytes> ({ { 0x94, 50, 100 }, { 0x94, 59, 100 } }));

    editor.reset();
    EXPECT_EQ (sentNotes(), std::vector<Bytes> ({ { 0x84, 50, 0 }, { 0x84, 59, 0 } }));
}

// The centre goes to the channel the wheel was bent on, also when the MIDI
// channel changed while it was held.
TEST_F (EditorKeyboardBar, ClosingTheEditorWhileThePitchWheelIsHeldLeavesTheSynthesizerInTune)
{
    for (const int channelWhenItCloses : { 5, 7 })
    {
        SCOPED_TRACE (channelWhenItCloses);
        hub().setMidiChannel (5);
        if (editor == nullptr)
            openEditor();
        ASSERT_TRUE (rig.settle());
        rig.synth.takeReceived();   // what opening the editor sent
        auto& wheel = bar().getPitchWheel();
        wheel.mouseDown (mouseAt (wheel, 15, 100));
        wheel.mouseDrag (mouseAt (wheel, 15, 60));   // 104: bend 13312
        ASSERT_TRUE (rig.settle());
        EXPECT_EQ (rig.synth.takeReceived(), std::vector<Bytes> ({ { 0xE4, 0x00, 0x68 } }));

        hub().setMidiChannel (channelWhenItCloses);
        editor.reset();
        ASSERT_TRUE (rig.settle());
        EXPECT_EQ (rig.synth.takeReceived(), std::vector<Bytes> ({ { 0xE4, 0x00, 0x40 } }));
    }
}

// editor_keyboard.png: the whole editor with a key held, to see the bar in
// its place under the panel.
TEST_F (EditorKeyboardBar, SheetOfTheEditorWithAKeyHeld)
{
    settleLayout();
    auto& overlay = bar().getPad().getOverlay();
    overlay.mouseDown (mouseAt (overlay, 30, 120));
    bar().setStatusText ("SEQUENTIAL:  PROPHET~5/10 ON-LINE");
    EXPECT_TRUE (writePng (editor->createComponentSnapshot (editor->getLocalBounds()),
                           sheetsFolder().getChildFile ("editor_keyboard.png")));
    overlay.mouseUp (mouseAt (overlay, 30, 120));
}
