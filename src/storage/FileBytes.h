#pragma once

#include <juce_core/juce_core.h>

// Reading whole files that may be missing, foreign or far too large.
namespace FileBytes
{
// The whole file; empty when the path is empty, nothing readable is there,
// or the file holds more than maxBytes (a file that big is not one of ours
// and is not pulled into memory). The bytes are all of the one file opened,
// even when another writer renames a new file over the name meanwhile.
juce::MemoryBlock read (const juce::File& file, size_t maxBytes);

// As read(), telling apart a file that is there but could not be opened or
// read whole (the process out of descriptors, no permission): such a file may
// be perfectly good, so nothing may be concluded from its contents. Also
// tells a file over maxBytes from an empty one.
struct Found
{
    juce::MemoryBlock bytes;
    bool unreadable = false;
    juce::String error;      // why it was unreadable
    bool tooLarge = false;   // over maxBytes: no bytes given
};
Found readTelling (const juce::File& file, size_t maxBytes);
}
