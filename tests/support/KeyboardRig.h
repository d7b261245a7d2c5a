#pragma once

#include "support/SynthRig.h"
#include "storage/SettingsBlock.h"
#include "synth/ComputerKeyPlayer.h"
#include "synth/GlobalParameterTable.h"

#include <set>

// A hub on a simulated synthesizer with the keyboard's settings in hand: the
// base note, the velocity, the computer-key option and the keys held down on
// a keyboard that exists only in the test.
//
// Both play on MIDI channel 5, where a status byte built from the channel
// (0x94) and one built wrongly (0x90 or 0x95) differ.
struct KeyboardRig : SynthRig
{
    static constexpr int kChannel = 5;

    KeyboardRig()
    {
        player().setKeyDownQuery ([this] (char letter) { return down.count (letter) > 0; });
        sent();   // whatever choosing the ports sent
        synth.setGlobal (GlobalParameters::kMidiChannelRow, kChannel);
        hub.setMidiChannel (kChannel);
    }

    ComputerKeyPlayer& player() { return hub.getComputerKeyPlayer(); }

    void setBaseNote (int note) { hub.setSettingsByte (SettingsBlock::kBaseNote, note); }
    void setVelocity (int velocity) { hub.setSettingsByte (SettingsBlock::kVelocity, velocity); }
    void setComputerKeys (bool on) { hub.setSettingsByte (SettingsBlock::kComputerKeys, on ? 1 : 0); }

    void keyDown (char letter) { down.insert (letter); }
    void keyUp (char letter) { down.erase (letter); }

    // The messages the synthesizer received since the last call.
    std::vector<Bytes> sent()
    {
        settle();
        return synth.takeReceived();
    }

    std::set<char> down;
};
