#pragma once

#include <juce_core/juce_core.h>

// A file of ours that could not be read is moved out of the way before a new
// one takes its name, so whatever it held can still be looked at or mended:
// "NAME.bad", or "NAME(2).bad" and so on when an earlier one is there. Behind
// a link, the file it leads to is moved, beside itself; the link stays.
namespace KeepAside
{
// The file it was moved to; an empty File when it could not be moved (then
// it stays where it is, and nothing may be written over it).
juce::File moveAside (const juce::File& file);
}
