#pragma once

#include <juce_core/juce_core.h>

// Where a path leads: a symbolic link (or a chain of them; a relative one
// counts from its own folder) is followed to the file it names, which need not
// exist yet. Any other path is itself. The plug-in's files are written, locked
// and kept aside there, so a link the user made stays a link, and every link
// to one file leads its writers to one lock.
namespace LinkTarget
{
juce::File follow (const juce::File& path);
}
