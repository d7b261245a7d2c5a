#pragma once

#include "library/LibraryStore.h"

// What the LIBRARY page says when a change could not be written to the
// default library: what stopped the write, in the system's words where it
// gave some, and that the change waits in the page for a later write.
namespace DefaultLibraryNotSaved
{
extern const char* const kChangeKept;

juce::String text (const juce::File& library, const LibraryStore::Synced& synced);
// A kept change was written later, with nobody acting (the page's status line).
juce::String keptChangeSaved (const juce::File& library);
}
