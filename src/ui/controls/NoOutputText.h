#pragma once

#include <juce_core/juce_core.h>

// What the user is told when something needs the MIDI output and none is
// open: one wording for every refusal, naming the port as the MIDI setup
// page does, then what did not happen.
enum class NoOutputRefusal
{
    programNotSent,      // SEND, Ctrl+T
    programNotWritten,   // the write window's WRITE
    nothingReceived,     // RECV, Ctrl+R, a group receive
    groupsNotSent,       // a group transmit
};

juce::String noOutputText (NoOutputRefusal refusal);
