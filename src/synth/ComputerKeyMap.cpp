/*
 * Holds the player's key table as one static array built on first use. It offers a lookup that
 * folds case and gives the letter printed on a key cap. Only A-Z fold, so any other character has
 * to match its row exactly.
 */
#include "synth/ComputerKeyMap.h"

namespace ComputerKeyMap
{
const std::array<PlayerKey, 17>& playerKeys()
{
    using A = PlayerAction;
    // The note rows come first, with offset equal to row index, so the first twelve rows can be
    // indexed by note offset.
    static const std::array<PlayerKey, 17> table { {
        { 'z', A::note, 0, "C" },   { 's', A::note, 1, "C#" },  { 'x', A::note, 2, "D" },   { 'd', A::note, 3, "D#" },
        { 'c', A::note, 4, "E" },   { 'v', A::note, 5, "F" },   { 'g', A::note, 6, "F#" },  { 'b', A::note, 7, "G" },
        { 'h', A::note, 8, "G#" },  { 'n', A::note, 9, "A" },   { 'j', A::note, 10, "A#" }, { 'm', A::note, 11, "B" },
        { 'o', A::octaveDown, 0, "Oct-" },   { 'p', A::octaveUp, 0, "Oct+" },
        { 'u', A::velocityDown, 0, "Vel-" }, { 'i', A::velocityUp, 0, "Vel+" },
        { '@', A::allNotesOff, 0, "Off" },
    } };
    return table;
}

const PlayerKey* findPlayerKey (int character)
{
    // 'Z' becomes 'z' and matches the C row; '@' is left as it is.
    const auto lower = character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
    for (const auto& key : playerKeys())
        if (key.character == lower)
            return &key;
    return nullptr;
}

char capLetter (const PlayerKey& key)
{
    // Non-letters such as '@' come back unchanged.
    return key.character >= 'a' && key.character <= 'z' ? (char) (key.character - 'a' + 'A') : key.character;
}
} // namespace ComputerKeyMap
