/*
 * Maps a key code to text by three checks in turn: letters, then the number pad's codes, then a
 * table of other keys with a plain and a shifted text. A code found in none of them gives an empty
 * string.
 */
#include "ui/frame/ProgramSearchKeys.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
struct KeyText
{
    int keyCode;
    const char* plain;
    const char* shifted;
};

// Each key's plain and shifted text, searched in order; the first entry with the code wins.
const KeyText kKeyTexts[] = {
    { '0', "0", ")" }, { '1', "1", "!" }, { '2', "2", "@" }, { '3', "3", "#" }, { '4', "4", "$" },
    { '5', "5", "%" }, { '6', "6", "^" }, { '7', "7", "&" }, { '8', "8", "*" }, { '9', "9", "(" },
    { '`', "`", "~" }, { ',', ",", "<" }, { '.', ".", ">" }, { '/', "/", "?" }, { '[', "[", "{" },
    { ']', "]", "}" }, { '\\', "", "|" }, { '*', "*", "*" }, { '-', "-", "-" }, { '+', "+", "+" },
    { '=', "=", "+" }, { ';', ";", ":" }, { '\'', "'", "\"" },
};

bool isLetter (int keyCode)
{
    return (keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= 'a' && keyCode <= 'z');
}

int numberPadDigit (int keyCode)
{
    const int pad[] = { juce::KeyPress::numberPad0, juce::KeyPress::numberPad1, juce::KeyPress::numberPad2,
                        juce::KeyPress::numberPad3, juce::KeyPress::numberPad4, juce::KeyPress::numberPad5,
                        juce::KeyPress::numberPad6, juce::KeyPress::numberPad7, juce::KeyPress::numberPad8,
                        juce::KeyPress::numberPad9 };
    for (int digit = 0; digit < 10; ++digit)
        if (pad[digit] == keyCode)
            return digit;
    // -1: not a number-pad key.
    return -1;
}
} // namespace

juce::String searchKeyText (int keyCode, bool shift)
{
    // Letters arrive as capitals or, with Caps Lock, as small letters.
    if (isLetter (keyCode))
        return juce::String::charToString ((juce::juce_wchar) juce::CharacterFunctions::toLowerCase ((juce::juce_wchar) keyCode));

    const int digit = numberPadDigit (keyCode);
    if (digit >= 0)
        return juce::String (digit);

    for (const auto& key : kKeyTexts)
        if (key.keyCode == keyCode)
            return shift ? key.shifted : key.plain;
    return {};
}

int computerKeyCharacter (int keyCode)
{
    // Letters in either case give lower case, so 'A' (65) gives 'a' (97); the space bar, 32, gives
    // 64.
    return isLetter (keyCode) ? (int) juce::CharacterFunctions::toLowerCase ((juce::juce_wchar) keyCode) : keyCode + 32;
}
