#pragma once

#include "storage/SettingsBlock.h"
#include "synth/MidiCntrState.h"

// Note play from the computer keys at base note 48, velocity 100, on MIDI
// channel 5 (where a status byte built from channel - 1 would differ).
inline void playNotesOnChannel5 (MidiCntrState& hub)
{
    hub.setSettingsByte (SettingsBlock::kComputerKeys, 1);
    hub.setSettingsByte (SettingsBlock::kBaseNote, 48);
    hub.setSettingsByte (SettingsBlock::kVelocity, 100);
    hub.setMidiChannel (5);
}
