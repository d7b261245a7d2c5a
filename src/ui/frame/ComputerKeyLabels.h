#pragma once

#include <juce_core/juce_core.h>

// What a computer key does when played with Shift, as the MIDI setup page
// labels it: the note of a note key ("C" .. "B"), "Vel-", "Vel+", "Oct-" or
// "Oct+" for the velocity and octave keys; empty for any other key.
juce::String computerKeyAction (juce::juce_wchar key);
