#pragma once

#include <juce_core/juce_core.h>

// The plug-in's own files in the settings folder, asked for anew at each use.
// Each is an empty File when no settings folder can be determined: then
// nothing is read or written and the defaults stay in memory.
juce::File settingsBlockFilePath();   // "p5plugst.dat"
juce::File portsFilePath();           // "prophet5plports.dat"
juce::File banksFilePath();           // "Ph5_data.dat"
juce::File defaultLibraryFilePath();  // "default_Lib..p5_l"
