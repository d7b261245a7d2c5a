#pragma once

#include "synth/ComputerKeyMap.h"

#include <juce_core/juce_core.h>

#include <array>
#include <functional>

class MidiCntrState;

// "C4": the note's name and its octave (note / 12); note 60 is "C5".
juce::String noteNameWithOctave (int note);

// Plays the synthesizer from the computer keyboard: Shift with one of twelve
// letters plays a note of the octave above the base note, four more letters
// change the octave and the velocity. The hub owns one for its whole life;
// the key strips and the program search box hand it their keys.
//
// Each note key remembers the note and channel it sent, and its release ends
// exactly that note, whatever the base note or the channel did meanwhile.
// Message thread only.
class ComputerKeyPlayer
{
public:
    // Whether the key of a lower-case letter is down now: the window
    // system's record (put in by the processor), or a test's own. Null puts
    // back the start, where no key is down.
    using KeyDownQuery = std::function<bool (char letter)>;

    explicit ComputerKeyPlayer (MidiCntrState& hub);

    void setKeyDownQuery (KeyDownQuery query);

    // "Play Notes Using Computer Keys" is on.
    bool isEnabled() const;

    // c any character of the player's table, whatever its case; true when it
    // is one (also when it plays nothing).
    bool playKey (int c);
    // Ends the note of every note key that is up; true when one ended. Also
    // while the option is off, for the notes played before it went off.
    bool releaseKeysThatAreUp();
    // Ends every note the keys hold (the keys lost the focus, or their window
    // went away).
    void releaseAll();

    bool playNote (int offset);
    void shiftOctave (ComputerKeyMap::PlayerAction action);
    void stepVelocity (ComputerKeyMap::PlayerAction action);
    void allNotesOff();

    bool isNoteKeyHeld (int offset) const;

    const juce::String& getPlayerText() const { return playerText; }
    void setPlayerText (const juce::String& text) { playerText = text; }

private:
    struct SoundingNote
    {
        int note = -1;   // -1: the key holds no note
        int channel = 0;
    };

    void releaseKey (int offset);

    MidiCntrState& hub;
    KeyDownQuery keyIsDown;
    std::array<SoundingNote, ComputerKeyMap::kNumNoteKeys> sounding;
    juce::String playerText;

    JUCE_DECLARE_NON_COPYABLE (ComputerKeyPlayer)
};
