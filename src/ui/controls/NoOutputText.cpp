/*
 * Builds the one sentence shown when an action needs a MIDI output: a fixed opening, then what the
 * given refusal left undone.
 */
#include "ui/controls/NoOutputText.h"

namespace
{
const char* whatDidNotHappen (NoOutputRefusal refusal)
{
    switch (refusal)
    {
        case NoOutputRefusal::programNotSent:    return "the program was not sent.";
        case NoOutputRefusal::programNotWritten: return "the program was not written.";
        case NoOutputRefusal::nothingReceived:   return "nothing can be received.";
        case NoOutputRefusal::groupsNotSent:     return "nothing was sent.";
    }
    // Reached only for a value outside the enum; the sentence then ends after the colon.
    return "";
}
} // namespace

juce::String noOutputText (NoOutputRefusal refusal)
{
    return juce::String ("No MIDI Out Port is open: ") + whatDidNotHappen (refusal);
}
