// The program search in a real window: keys typed on the display's keyboard
// reach it, Alt+letters search, the arrows move, Return loads and closes.

#include "FakeKeyboard.h"
#include "KeysLostToAnotherWindow.h"
#include "NeedsDisplay.h"

#include "support/MessagePump.h"
#include "support/SynthRig.h"
#include "ui/frame/ProgramSearch.h"

#include <gtest/gtest.h>

namespace
{
// Holds the program search alone in its own desktop window of 1000 x 644 and counts each change
// message the search broadcasts as one closing.
struct SearchWindow : juce::Component, juce::ChangeListener
{
    explicit SearchWindow (KorvexAudioProcessor& processor) : search (processor)
    {
        setBounds (0, 0, 1000, 644);
        addAndMakeVisible (search);
        search.setBounds (getLocalBounds());
        search.addChangeListener (this);
        // Added to the desktop, shown and brought to the front with focus, so keys typed on the
        // display's keyboard can reach this window.
        addToDesktop (0);
        setVisible (true);
        toFront (true);
    }

    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++closes; }

    ContainerClass search;
    int closes = 0;
};

void tap (FakeKeyboard& keyboard, const std::string& key)
{
    keyboard.press (key);
    keyboard.release (key);
}
} // namespace

TEST (ProgramSearchTyping, TypedOnTheKeyboardOfARealWindow)
{
    SKIP_WITHOUT_DISPLAY();
    FakeKeyboard keyboard;
    ASSERT_TRUE (keyboard.isOpen());

    ProcessorRig rig;
    {
        const MidiCntrState::ProgramLock::ScopedLockType sl (rig.hub.getProgramLock());
        // Every location 0 to 399 maps to group location / 40 and slot location % 40, so "Bass"
        // sits at 3 * 40 + 4 = 124 and "bass" at 8 * 40 + 1 = 321; the other names start with "Zz"
        // and do not match.
        for (int location = 0; location < 400; ++location)
            rig.hub.getGroup (location / 40)->setProgramName (location % 40, "Zz" + juce::String (location));
        rig.hub.getGroup (3)->setProgramName (4, "Bass");
        rig.hub.getGroup (8)->setProgramName (1, "bass");
    }

    SearchWindow window (rig.processor);
    window.search.open();
    // Focus is grabbed again on each poll until the window system hands the keys to the window.
    ASSERT_TRUE (pumpMessagesUntil ([&] { window.search.grabKeyboardFocus(); return window.search.hasKeyboardFocus (false); }, 5000));

    // Alt stays held across all three taps, so they arrive as Alt+letters.
    ASSERT_TRUE (keyboard.press ("Alt_L"));
    for (const auto* key : { "b", "a", "s" })
        tap (keyboard, key);
    ASSERT_TRUE (keyboard.release ("Alt_L"));
    ASSERT_TRUE (pumpMessagesUntil ([&] { return window.search.getTextField().getText() == "Bas"; }, 5000))
        << window.search.getTextField().getText();
    EXPECT_EQ (window.search.getNumberField().getText(), "124");

    // Down steps to the next match, "bass" at location 321.
    tap (keyboard, "Down");
    ASSERT_TRUE (pumpMessagesUntil ([&] { return window.search.getNumberField().getText() == "321"; }, 5000));
    EXPECT_EQ (window.search.getTextField().getText(), "bass");

    tap (keyboard, "Return");
    ASSERT_TRUE (pumpMessagesUntil ([&] { return window.closes == 1; }, 5000));
    ASSERT_TRUE (rig.settle());
    EXPECT_EQ (rig.hub.getCurrentLocation(), 321);
    // Loading 321 sends bank select (controller 32) with group 8, then program change 1, both on
    // MIDI channel 1.
    EXPECT_EQ (rig.synth.takeReceived(), (std::vector<Bytes> { { 0xB0, 32, 8 }, { 0xC0, 1 } }));
}

// Shift+Z played in the search, then another window takes the keys: Z goes up
// there, so the note ends when the search loses them.
TEST (ProgramSearchTyping, ANoteEndsWhenAnotherWindowTakesTheKeys)
{
    SKIP_WITHOUT_DISPLAY();
    FakeKeyboard keyboard;
    ASSERT_TRUE (keyboard.isOpen());

    ProcessorRig rig;
    playNotesOnChannel5 (rig.hub);

    SearchWindow window (rig.processor);
    window.search.open();
    ASSERT_TRUE (pumpMessagesUntil ([&] { window.search.grabKeyboardFocus(); return window.search.hasKeyboardFocus (false); }, 5000));
    // Settling and taking the received messages drops what playNotesOnChannel5 sent, so only the Z
    // note is checked.
    rig.settle();
    rig.synth.takeReceived();

    ASSERT_TRUE (keyboard.press ("Shift_L"));
    expectZEndsWhenAnotherWindowTakesTheKeys (keyboard, rig.hub, rig.synth);
}
