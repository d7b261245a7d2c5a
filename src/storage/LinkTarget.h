#pragma once

#include <juce_core/juce_core.h>

// Where a path leads: a symbolic link (or a chain of them; a relative one
// counts from its own folder) is followed to the file it names, which need not
// exist yet. Any other path is itself. The plug-in's files are written and
// kept aside there, so a link the user made stays a link.
namespace LinkTarget
{
juce::File follow (const juce::File& path);
}
