#pragma once

#include <juce_core/juce_core.h>

// Reading whole files that may be missing, foreign or far too large.
namespace FileBytes
{
// The whole file; empty when the path is empty, nothing readable is there,
// or the file holds more than maxBytes (a file that big is not one of ours
// and is not pulled into memory).
juce::MemoryBlock read (const juce::File& file, size_t maxBytes);
}
