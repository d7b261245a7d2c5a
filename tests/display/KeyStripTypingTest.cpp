// Keys typed on the display's keyboard reach the focused key strip of a real
// window: Shift+Z plays a note, letting go of Z ends it, and a note still
// held when the strip loses the focus ends then.

#include "FakeKeyboard.h"
#include "NeedsDisplay.h"
#include "NotesSent.h"

#include "support/KeyboardRig.h"
#include "support/MessagePump.h"
#include "ui/keyboard/KeyBrd.h"
#include "ui/keyboard/SystemKeys.h"

#include <gtest/gtest.h>

namespace
{
using Sent = std::vector<Bytes>;

// The keyboard bar in a window of its own, with something else that can
// take the focus.
struct BarWindow : juce::Component
{
    explicit BarWindow (MidiCntrState& hub) : bar (hub)
    {
        addAndMakeVisible (bar);
        other.setWantsKeyboardFocus (true);
        addAndMakeVisible (other);
        setBounds (40, 40, 1000, 200);
        bar.setScaleAndBounds (1.0f, 0, 1000, 172);
        other.setBounds (0, 172, 1000, 28);
        addToDesktop (0);
        setVisible (true);
        toFront (true);
    }

    KeyBrd bar;
    juce::Component other;
};

struct KeyStripTyping : ::testing::Test
{
    KeyStripTyping()
    {
        rig.setComputerKeys (true);
        rig.setBaseNote (48);
        rig.setVelocity (100);
        rig.player().setKeyDownQuery (SystemKeys::letterIsDown);
    }

    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
        ASSERT_TRUE (keyboard.isOpen());
        window = std::make_unique<BarWindow> (rig.hub);
        auto& strip = window->bar.getKeyStrip();
        ASSERT_TRUE (pumpMessagesUntil ([&]
        {
            strip.grabKeyboardFocus();
            return strip.hasKeyboardFocus (false);
        }, 5000));
        rig.sent();
    }

    void TearDown() override
    {
        keyboard.release ("z");
        keyboard.release ("Shift_L");
        window.reset();
    }

    bool waitForSent (const Sent& expected) { return waitForNotesSent (rig.hub, rig.synth, expected); }

    KeyboardRig rig;
    FakeKeyboard keyboard;
    std::unique_ptr<BarWindow> window;
};
} // namespace

TEST_F (KeyStripTyping, ShiftZPlaysC4AndLettingGoEndsIt)
{
    ASSERT_TRUE (keyboard.press ("Shift_L"));
    ASSERT_TRUE (keyboard.press ("z"));
    EXPECT_TRUE (waitForSent ({ { 0x94, 48, 100 } }));
    EXPECT_EQ (window->bar.getKeyStrip().getShownText(), "Play Chn: 5 Key: C4 Vel: 100");

    ASSERT_TRUE (keyboard.release ("z"));
    EXPECT_TRUE (waitForSent ({ { 0x84, 48, 0 } }));
    ASSERT_TRUE (keyboard.release ("Shift_L"));
    pumpMessagesFor (100);
    EXPECT_TRUE (rig.sent().empty());
}

TEST_F (KeyStripTyping, ANoteHeldWhenTheStripLosesTheFocusEndsThen)
{
    ASSERT_TRUE (keyboard.press ("Shift_L"));
    ASSERT_TRUE (keyboard.press ("z"));
    EXPECT_TRUE (waitForSent ({ { 0x94, 48, 100 } }));

    window->other.grabKeyboardFocus();
    EXPECT_TRUE (waitForSent ({ { 0x84, 48, 0 } }));

    keyboard.release ("z");
    keyboard.release ("Shift_L");
    pumpMessagesFor (100);
    EXPECT_TRUE (rig.sent().empty()) << "one note off only";
}
