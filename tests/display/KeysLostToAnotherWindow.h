#pragma once

#include "FakeKeyboard.h"
#include "NotesSent.h"
#include "OtherWindow.h"

#include "storage/SettingsBlock.h"

// Note play from the computer keys at base note 48, velocity 100, on MIDI
// channel 5 (where a status byte built from channel - 1 would differ).
inline void playNotesOnChannel5 (MidiCntrState& hub)
{
    hub.setSettingsByte (SettingsBlock::kComputerKeys, 1);
    hub.setSettingsByte (SettingsBlock::kBaseNote, 48);
    hub.setSettingsByte (SettingsBlock::kVelocity, 100);
    hub.setMidiChannel (5);
}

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
