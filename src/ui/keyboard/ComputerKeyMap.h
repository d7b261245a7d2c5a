#pragma once

#include <array>

// What each computer key does: the keys the key strip always hands to its
// listeners as key command codes, and the keys of the computer-key player
// (held with Shift). One table each, read by the key strip, the player and
// the MIDI setup page's key labels, so the labels always tell the keys'
// real actions.
namespace ComputerKeyMap
{
// ---- key command codes ------------------------------------------------------
// A key (the framework's key code) and the code the strip's listeners
// receive for it, whatever modifiers are held.
struct CommandKey
{
    int keyCode;
    int code;
};

const std::array<CommandKey, 27>& commandKeys();

// The command code of a key code; -1 when the key is not in the table.
int commandCodeFor (int keyCode);

// ---- the player's keys ----------------------------------------------------------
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
