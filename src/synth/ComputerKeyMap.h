#pragma once

#include <array>

// The keys of the computer-key player (held with Shift): one table, read by
// the player, the key strips and the MIDI setup page's key labels, so the
// labels always tell the keys' real actions.
namespace ComputerKeyMap
{
enum class PlayerAction { note, octaveDown, octaveUp, velocityDown, velocityUp, allNotesOff };

struct PlayerKey
{
    char character;         // lower case; '@' is Shift+Space in the program search box
    PlayerAction action;
    int noteOffset;         // 0-11 above the base note, for a note key
    const char* label;      // what the key does, as the MIDI setup page shows it
};

inline constexpr int kNumNoteKeys = 12;

// The twelve note keys first, in the order of their notes, then the octave,
// velocity and all-notes-off keys.
const std::array<PlayerKey, 17>& playerKeys();

// The row of a character, whatever its case; null when it is not a player key.
const PlayerKey* findPlayerKey (int character);

// The upper-case letter printed on a key cap ("Z"); "@" for the all-notes-off key.
char capLetter (const PlayerKey& key);
} // namespace ComputerKeyMap
