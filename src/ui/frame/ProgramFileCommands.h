#pragma once

#include "synth/ProgramRecord.h"

#include <juce_core/juce_core.h>

#include <functional>

class FileMan;

// The single-program file commands of the frame's menus, through the
// frame's FileMan: its dialogs, its reader and its writer (which replaces a
// file only once the new one is whole).
namespace ProgramFileCommands
{
// Asks for a single-program file and hands its program to onLoaded; a
// cancelled dialog or a file without a program changes nothing.
void load (FileMan& files, std::function<void (const ProgramRecord&)> onLoaded);

// Asks where to save the program, offering its name, and writes it as an
// edit-buffer dump. onFailed is told when the file could not be written.
void save (FileMan& files, const ProgramRecord& record, const juce::String& name,
           std::function<void (const juce::String& message)> onFailed);

// The name the save dialog offers: the program's name made a legal file
// name, "Program" when nothing of it is left.
juce::String defaultFileName (const juce::String& programName);
}
