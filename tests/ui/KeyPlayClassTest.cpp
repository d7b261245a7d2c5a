// The key strip: command keys for its listeners, Shift + letter for the
// computer-key player, the player's message, and no note left sounding when
// the strip loses the keys.

#include "WidgetTestSupport.h"

#include "support/KeyboardRig.h"
#include "ui/keyboard/KeyPlayClass.h"

#include <gtest/gtest.h>

namespace
{
using Sent = std::vector<Bytes>;

// Records every key the strip reports and answers with the handles flag, so a test can have a
// listener that uses keys or one that passes them on.
struct KeyLog : KeyPlayListener
{
    explicit KeyLog (bool handles) : handles (handles) {}

    bool keyPlayKeyPressed (int windowId, int code, bool shift, bool, bool ctrl, bool) override
    {
        keys.push_back ({ windowId, code, shift, ctrl });
        // This return tells the strip whether the key was used, which decides whether it still
        // plays a note or shows a message.
        return handles;
    }
    void keyPlayMouseDown (int, int) override {}
    void keyPlayMouseUp (int, int) override {}
    void keyPlayMouseDrag (int, int) override {}

    struct Key
    {
        int windowId, code;
        bool shift, ctrl;
        bool operator== (const Key& o) const { return windowId == o.windowId && code == o.code && shift == o.shift && ctrl == o.ctrl; }
    };
    bool handles;
    std::vector<Key> keys;
};

const auto shift = juce::ModifierKeys::shiftModifier;
const auto ctrl = juce::ModifierKeys::ctrlModifier;

juce::KeyPress withShift (char c) { return juce::KeyPress (c, shift, c); }

// Computer keys are on, base 48, velocity 100, and a listener that uses no key is attached, so by
// default keys fall through to the player.
struct KeyStripTest : ::testing::Test
{
    KeyStripTest()
    {
        rig.setComputerKeys (true);
        rig.setBaseNote (48);
        rig.setVelocity (100);
        strip.addListener (&log);
    }

    KeyboardRig rig;
    KeyPlayClass strip { rig.hub, 0 };
    KeyLog log { false };
};
} // namespace

// The rig's key state matters for the release: keyUp followed by keyStateChanged(false) is what
// sends the note-off for Z.
TEST_F (KeyStripTest, ShiftZPlaysAndShowsTheNoteForAMoment)
{
    rig.keyDown ('z');
    EXPECT_TRUE (strip.keyPressed (withShift ('Z')));
    EXPECT_EQ (rig.sent(), Sent ({ { 0x94, 48, 100 } }));
    EXPECT_EQ (strip.getShownText(), "Play Chn: 5 Key: C4 Vel: 100");

    // The message stays for the strip's 750 ms, read from its timer; gone
    // when the timer has run, however fast this machine is.
    EXPECT_EQ (strip.getMessageInterval(), 750);
    // Waits up to 10000 for the timer to clear the message, then checks that the timer has
    // stopped.
    EXPECT_TRUE (pumpMessagesUntil ([&] { return strip.getShownText().isEmpty(); }, 10000));
    EXPECT_EQ (strip.getMessageInterval(), 0);

    rig.keyUp ('z');
    EXPECT_TRUE (strip.keyStateChanged (false));
    EXPECT_EQ (rig.sent(), Sent ({ { 0x84, 48, 0 } }));
}

// Shift + a lower-case letter plays as well, so Z gives 48 and S gives 49 whichever case arrives.
TEST_F (KeyStripTest, LettersPlayWhateverCaseTheWindowSystemDelivers)
{
    EXPECT_TRUE (strip.keyPressed (withShift ('z')));   // Caps Lock and Shift
    EXPECT_TRUE (strip.keyPressed (withShift ('S')));
    EXPECT_EQ (rig.sent(), Sent ({ { 0x94, 48, 100 }, { 0x94, 49, 100 } }));
}

TEST_F (KeyStripTest, ShiftPAtBase108ShowsOctave8)
{
    rig.setBaseNote (108);
    EXPECT_TRUE (strip.keyPressed (withShift ('P')));
    EXPECT_EQ (strip.getShownText(), "Octave 8");
    EXPECT_EQ (rig.hub.getSettingsByte (221), 120);
}

// Without Shift a letter is not played; with the option off even Shift + Z goes unused and key
// releases are not claimed.
TEST_F (KeyStripTest, NothingPlaysWithoutShiftOrWithTheOptionOff)
{
    EXPECT_FALSE (strip.keyPressed (juce::KeyPress ('z', 0, 'z')));
    rig.setComputerKeys (false);
    EXPECT_FALSE (strip.keyPressed (withShift ('Z')));
    EXPECT_FALSE (strip.keyStateChanged (false));
    EXPECT_TRUE (rig.sent().empty());
}

// Space goes to the listeners even with Shift held; it plays nothing, and returns false because no
// listener used it.
TEST_F (KeyStripTest, SpaceAlwaysGoesToTheListenersAndNeverPlays)
{
    EXPECT_FALSE (strip.keyPressed (juce::KeyPress (juce::KeyPress::spaceKey, shift, ' ')));
    EXPECT_EQ (log.keys, std::vector<KeyLog::Key> ({ { 0, 32, true, false } }));
    EXPECT_TRUE (rig.sent().empty());
}

// Listeners receive the window id given here and the strip's key codes, F5 as 204, Escape as 27
// and Down as 31, with Shift and Ctrl flags.
TEST_F (KeyStripTest, CommandKeysReachTheListenersWithAnyModifiers)
{
    strip.setWindowId (103);
    KeyLog handler { true };
    strip.addListener (&handler);

    EXPECT_TRUE (strip.keyPressed (juce::KeyPress (juce::KeyPress::F5Key)));
    EXPECT_TRUE (strip.keyPressed (juce::KeyPress (juce::KeyPress::F5Key, shift | ctrl, 0)));
    EXPECT_TRUE (strip.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_TRUE (strip.keyPressed (juce::KeyPress (juce::KeyPress::downKey)));
    const std::vector<KeyLog::Key> expected { { 103, 204, false, false }, { 103, 204, true, true },
                                              { 103, 27, false, false }, { 103, 31, false, false } };
    EXPECT_EQ (log.keys, expected) << "every listener hears every key";
    EXPECT_EQ (handler.keys, expected);
    EXPECT_EQ (strip.getShownText(), "") << "a key a listener used shows no message";
}

// Ctrl + Shift + Z goes to the listeners before the player, and since one of them uses it, no note
// is played.
TEST_F (KeyStripTest, CtrlZGoesToTheListenersFirst)
{
    KeyLog handler { true };
    strip.addListener (&handler);
    EXPECT_TRUE (strip.keyPressed (juce::KeyPress ('Z', ctrl | shift, 'Z')));
    EXPECT_EQ (handler.keys, std::vector<KeyLog::Key> ({ { 0, 'Z', true, true } }));
    EXPECT_TRUE (rig.sent().empty()) << "the listener used it";
}

// Returning false lets the parent handle keys that are neither played nor used by a listener: a
// plain q, Shift + Q, and Shift + 1.
TEST_F (KeyStripTest, AKeyNobodyUsesGoesOnToTheParent)
{
    EXPECT_FALSE (strip.keyPressed (juce::KeyPress ('q', 0, 'q')));
    EXPECT_FALSE (strip.keyPressed (withShift ('Q')));
    EXPECT_FALSE (strip.keyPressed (juce::KeyPress ('1', shift, '!')));
}

// Letting go of the focus sends a note-off for each note still held, in the order the notes were
// pressed: Z = 48, J = 48 + 10 = 58.
TEST_F (KeyStripTest, LosingTheFocusEndsTheHeldNotes)
{
    rig.keyDown ('z');
    rig.keyDown ('j');
    strip.keyPressed (withShift ('Z'));
    strip.keyPressed (withShift ('J'));
    // Discards the note-ons so that only the focus loss's messages are compared.
    rig.sent();

    strip.focusLost (juce::Component::focusChangedByMouseClick);
    EXPECT_EQ (rig.sent(), Sent ({ { 0x84, 48, 0 }, { 0x84, 58, 0 } }));
}
