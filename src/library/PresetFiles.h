#pragma once

#include <juce_core/juce_core.h>

// Preset files (".fxp", the host's current-program block) and preset bank
// files (".fxb", the host's bank block): byte for byte the processor's two
// state blocks. A file is handed to the state call only when it is one.
namespace PresetFiles
{
// The 28-byte preset header and exactly 156 bytes.
bool isPresetFile (const juce::MemoryBlock& bytes);
// The 24-byte bank header and at least the forty programs (5,144 bytes); the
// current record and its index follow when the file has them.
bool isBankFile (const juce::MemoryBlock& bytes);

// A file name made from a program name: legal on every file system,
// "Untitled" when nothing of it is left.
juce::String defaultFileName (const juce::String& programName);
}
