#pragma once

#include <juce_core/juce_core.h>

#include <functional>

class FileMan;
class MidiCntrState;

// Program-group files for the bank view's FILE menu: a group loaded from the
// program dumps of a file, or saved as forty program dumps.
namespace GroupFiles
{
// Reads the file (well-formed program dumps of this synthesizer only, in
// order) into group slots 0 .. min(n, 40) - 1; later slots keep their
// programs. Returns n, the dumps found (0: the group is unchanged).
int loadIntoGroup (MidiCntrState& hub, FileMan& files, int group, const juce::String& path);

// What the user is told after a load of n >= 1 dumps into the group.
juce::String loadedMessage (int dumpsFound, int group);

// The save dialog's suggested name for the group: a legal file name,
// "Untitled" when nothing of the name is left.
juce::String defaultFileName (int group);

// Both go through the file dialog; `done` gets the message to show, empty
// when there is nothing to say (cancelled, or nothing usable in the file).
void chooseAndLoad (MidiCntrState& hub, FileMan& files, int group, std::function<void (const juce::String& message)> done);
void chooseAndSave (MidiCntrState& hub, FileMan& files, int group, std::function<void (const juce::String& message)> done);
}
