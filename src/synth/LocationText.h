#pragma once

#include <juce_core/juce_core.h>

// "U: 1  1  1" .. "F:5  5  8": the host's text for program number n (0-399).
juce::String programNumberText (int n);

// "User: Gr 1 Bn 1 Prg 1" .. "Factory: Gr 5 Bn 5 Prg 8", shown during a group receive.
juce::String programLocationText (int group, int slot);
