#pragma once

#include "library/LibraryMerge.h"

#include <juce_core/juce_core.h>

// What the LIBRARY page says of its changes that were not made because
// another instance had changed the same programs first; empty when every
// change was made.
juce::String notMadeMessage (const std::vector<ChangeNotMade>& notMade);
