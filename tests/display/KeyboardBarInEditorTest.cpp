// The keyboard bar inside the real editor window: once the window has the
// keys, Shift+Z typed on the display's keyboard plays on the synthesizer,
// and letting go ends the note.

#include "FakeKeyboard.h"
#include "NeedsDisplay.h"
#include "NotesSent.h"

#include "ui/EditorFrameFixture.h"
#include "synth/ComputerKeyPlayer.h"

namespace
{
// Computer keys, base note 48 and velocity 100 are set before the editor opens, so Shift+Z is
// expected to give note 48 at velocity 100.
class KeyboardBarInEditor : public EditorFrameTest
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
        ASSERT_TRUE (keyboard.isOpen());
        hub().setSettingsByte (SettingsBlock::kComputerKeys, 1);
        hub().setSettingsByte (SettingsBlock::kBaseNote, 48);
        hub().setSettingsByte (SettingsBlock::kVelocity, 100);
        skipAboutPage();
        silenceSynth();
        hub().setMidiChannel (5);   // where a status byte built from channel - 1 differs
        openEditor();
        showOnDesktop();
    }

    // Both keys are let go even when a test stopped early, so none stays down on the display for
    // the next test.
    void TearDown() override
    {
        keyboard.release ("z");
        keyboard.release ("Shift_L");
        EditorFrameTest::TearDown();
    }

    bool waitForSent (const std::vector<Bytes>& expected) { return waitForNotesSent (rig.hub, rig.synth, expected); }

    FakeKeyboard keyboard;
};
} // namespace

TEST_F (KeyboardBarInEditor, TheKeyStripHasTheKeysOnceTheWindowHasThem)
{
    auto& strip = frame().getKeyboardBar().getKeyStrip();
    // Typing before the strip holds the focus would send the keys elsewhere.
    EXPECT_TRUE (pumpMessagesUntil ([&] { return strip.hasKeyboardFocus (false); }, 5000));

    // Drops whatever the synthesizer received while the editor opened.
    rig.synth.takeReceived();
    ASSERT_TRUE (keyboard.press ("Shift_L"));
    ASSERT_TRUE (keyboard.press ("z"));
    // 0x94 is note-on 0x90 plus channel 5 minus 1; the matching note-off is 0x84 with velocity 0.
    EXPECT_TRUE (waitForSent ({ { 0x94, 48, 100 } }));
    ASSERT_TRUE (keyboard.release ("z"));
    EXPECT_TRUE (waitForSent ({ { 0x84, 48, 0 } }));
}

TEST_F (KeyboardBarInEditor, TheKeysComeBackToTheStripWhenAWindowThatTookThemCloses)
{
    auto& strip = frame().getKeyboardBar().getKeyStrip();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return strip.hasKeyboardFocus (false); }, 5000));

    // The about window takes the focus; waiting until the strip has lost it keeps the later check
    // from passing trivially.
    frame().toggleAbout (0);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return ! strip.hasKeyboardFocus (false); }, 5000));
    frame().closeAbout();
    EXPECT_TRUE (pumpMessagesUntil ([&] { return strip.hasKeyboardFocus (false); }, 5000));
}

TEST_F (KeyboardBarInEditor, F5TypedOnTheStripOpensThePresetManager)
{
    auto& strip = frame().getKeyboardBar().getKeyStrip();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return strip.hasKeyboardFocus (false); }, 5000));

    // F5 is pressed and released while the strip holds the focus.
    ASSERT_TRUE (keyboard.press ("F5"));
    ASSERT_TRUE (keyboard.release ("F5"));
    EXPECT_TRUE (pumpMessagesUntil ([&] { return frame().isOpen (FrameWindow::presetManager); }, 5000));
}
