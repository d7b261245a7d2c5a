/*
 * Holds the computer-key tables as function-local statics, built on the first call and shared by
 * every caller after it, and answers lookups by a linear scan in which the first matching row
 * wins. Player lookups fold upper-case ASCII letters to lower case before the scan, and capLetter
 * folds them back for display.
 */
#include "ui/keyboard/ComputerKeyMap.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace ComputerKeyMap
{
const std::array<CommandKey, 27>& commandKeys()
{
    using K = juce::KeyPress;
    // Holds the same 27 pairs as KeyCommandMap's table, which is the one
    // KeyPlayClass::translateKey consults.
    static const std::array<CommandKey, 27> table { {
        { K::backspaceKey, 8 },  { K::tabKey, 9 },        { K::returnKey, 13 },  { K::escapeKey, 27 },
        { K::spaceKey, 32 },     { K::homeKey, 1 },       { K::endKey, 4 },      { K::insertKey, 5 },
        { K::pageUpKey, 11 },    { K::pageDownKey, 12 },  { K::leftKey, 28 },    { K::rightKey, 29 },
        { K::upKey, 30 },        { K::downKey, 31 },      { K::deleteKey, 127 },
        { K::F1Key, 200 },       { K::F2Key, 201 },       { K::F3Key, 202 },     { K::F4Key, 203 },
        { K::F5Key, 204 },       { K::F6Key, 205 },       { K::F7Key, 206 },     { K::F8Key, 207 },
        { K::F9Key, 208 },       { K::F10Key, 209 },      { K::F11Key, 210 },    { K::F12Key, 211 },
    } };
    return table;
}

int commandCodeFor (int keyCode)
{
    for (const auto& key : commandKeys())
        if (key.keyCode == keyCode)
            return key.code;
    // A key code absent from the table, such as a plain letter, falls through to -1.
    return -1;
}

const std::array<PlayerKey, 17>& playerKeys()
{
    using A = PlayerAction;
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
    // Only A to Z is folded, so 'Z' (90) becomes 'z' and finds note offset 0, while '@' and other
    // characters are matched as they are.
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
