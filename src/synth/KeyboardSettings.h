#pragma once

#include "storage/SettingsBlock.h"
#include "synth/MidiCntrState.h"

// The keyboard's two settings bytes, read as the signed bytes they are.
namespace KeyboardSettings
{
// The note of the keyboard's lowest key and of the player's Z key.
inline int baseNote (const MidiCntrState& hub)
{
    return (juce::int8) hub.getSettingsByte (SettingsBlock::kBaseNote);
}

// The stored note velocity; from kFixedVelocityFrom up it is used as it
// stands, below that the on-screen keys take it from where they are struck.
inline constexpr int kFixedVelocityFrom = 6;
inline int noteVelocity (const MidiCntrState& hub)
{
    return (juce::int8) hub.getSettingsByte (SettingsBlock::kVelocity);
}

inline bool isNote (int note) { return note >= 0 && note <= 127; }
} // namespace KeyboardSettings
