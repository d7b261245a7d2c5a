/*
 * Builds each of the plug-in's file paths inside the settings folder, asking PlatformFolders for
 * that folder again on every call.
 */
#include "storage/SettingsPaths.h"

#include "storage/PlatformFolders.h"

namespace
{
juce::File inSettingsFolder (const char* name)
{
    const auto folder = PlatformFolders::settingsFolder();
    // With no folder the result is the empty File, which callers test for before reading or
    // writing.
    return folder == juce::File() ? juce::File() : folder.getChildFile (name);
}
} // namespace

juce::File settingsBlockFilePath() { return inSettingsFolder ("p5plugst.dat"); }
juce::File portsFilePath() { return inSettingsFolder ("prophet5plports.dat"); }
juce::File banksFilePath() { return inSettingsFolder ("Ph5_data.dat"); }
juce::File defaultLibraryFilePath() { return inSettingsFolder ("default_Lib..p5_l"); }
