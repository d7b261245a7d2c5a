#pragma once

#include <juce_core/juce_core.h>

// The two folders the design asks the operating system for: the settings
// folder "PlugSettings" (beside the roaming application-data folder; on Linux
// $XDG_CONFIG_HOME or ~/.config is that folder's parent) and the documents
// folder that save dialogs start in. Tests point both at scratch folders.
namespace PlatformFolders
{
// An empty File when no application-data folder can be determined.
juce::File settingsFolder();
juce::File documentsFolder();

// Replaces both folders until reset (an empty File restores the default).
void overrideFolders (const juce::File& settings, const juce::File& documents);
void resetOverrides();
}
