#pragma once

#include <juce_core/juce_core.h>

// The text a key adds to the program search's typed text (typed with Alt
// held), by the key's code and whether Shift is held. Letters give their
// lower-case letter either way; keys without a text give an empty string.
juce::String searchKeyText (int keyCode, bool shift);

// The character the computer-key player is handed for a key typed with
// Shift in the search: a letter's lower-case character, any other key its
// code + 32 (the space bar becomes the player's all-notes-off key '@').
int computerKeyCharacter (int keyCode);
