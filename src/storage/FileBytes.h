#pragma once

#include <juce_core/juce_core.h>

// Reading whole files that may be missing, foreign or far too large.
namespace FileBytes
{
// The whole file; empty when the path is empty, nothing readable is there,
// or the file holds more than maxBytes (a file that big is not one of ours
// and is not pulled into memory).
juce::MemoryBlock read (const juce::File& file, size_t maxBytes);

// As read(), telling apart a file that is there but could not be opened or
// read whole (the process out of descriptors, no permission): such a file may
// be perfectly good, so nothing may be concluded from its contents.
struct Found
{
    juce::MemoryBlock bytes;
    bool unreadable = false;
};
Found readTelling (const juce::File& file, size_t maxBytes);
}
