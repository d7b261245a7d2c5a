#pragma once

#include "library/LibraryMerge.h"

#include <juce_core/juce_core.h>

// Library changes whose instance went before they could be written (a full
// disk, a folder that cannot be written, a lock another program holds): kept
// for the life of the process, and made by the next write of that library
// file, a page's or the kept-change writer's (KeptLibraryWriter).
namespace LeftOverLibraries
{
void keep (const juce::File& file, LibraryChanges changes);
bool has (const juce::File& file);
// Those kept for the file, oldest first; they are no longer kept here.
std::vector<LibraryChanges> take (const juce::File& file);
// Changes taken for a write that failed: kept again, before any kept since.
void putBack (const juce::File& file, std::vector<LibraryChanges> changes);
// Every file some changes are kept for.
juce::Array<juce::File> files();
}
