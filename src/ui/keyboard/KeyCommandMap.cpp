/*
 * Builds the command-key table once, as a function-local static on the first call, and looks a key
 * code up by a linear scan in which the first match wins.
 */
#include "ui/keyboard/KeyCommandMap.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace KeyCommandMap
{
const std::array<CommandKey, 27>& commandKeys()
{
    using K = juce::KeyPress;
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
    // KeyPlayClass::translateKey tries this before anything else, so a listed key such as Space
    // never reaches the computer-key player.
    return -1;
}
} // namespace KeyCommandMap
