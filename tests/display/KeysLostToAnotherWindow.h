#pragma once

#include "FakeKeyboard.h"
#include "NotesSent.h"
#include "OtherWindow.h"

#include "ui/NotePlayOnChannel5.h"

// With Shift down on the display's keyboard and the keys where the test put
// them: Z plays C4; another window takes the keys, so Z goes up there; the
// note must end when ours lose the keys, and only once.
inline void expectZEndsWhenAnotherWindowTakesTheKeys (FakeKeyboard& keyboard, MidiCntrState& hub, SimulatedSynth& synth)
{
    ASSERT_TRUE (keyboard.press ("z"));
    EXPECT_TRUE (waitForNotesSent (hub, synth, { { 0x94, 48, 100 } }));

    OtherWindow other;
    ASSERT_TRUE (other.takeKeys());
    EXPECT_TRUE (waitForNotesSent (hub, synth, { { 0x84, 48, 0 } }));

    keyboard.release ("z");
    keyboard.release ("Shift_L");
    pumpMessagesFor (100);
    hub.getPorts().waitUntilSent (1000);
    EXPECT_TRUE (synth.takeReceived().empty()) << "one note off only";
}
