#pragma once

#include "library/LibraryMerge.h"

#include <juce_core/juce_core.h>

// Library changes whose instance went before they could be written (a full
// disk, a folder that cannot be written): kept for the life of the process,
// and made by the next instance that writes that library file.
namespace LeftOverLibraries
{
void keep (const juce::File& file, LibraryChanges changes);
bool has (const juce::File& file);
// Those kept for the file, oldest first; they are no longer kept here.
std::vector<LibraryChanges> take (const juce::File& file);
}
