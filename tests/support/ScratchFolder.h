#pragma once

#include <juce_core/juce_core.h>

// A fresh temporary folder, removed again when this goes out of scope.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();

    const juce::File& getFolder() const { return folder; }
    juce::File settingsFolder() const { return folder.getChildFile ("PlugSettings"); }
    juce::File documentsFolder() const { return folder.getChildFile ("Documents"); }

    // The plug-in's settings and documents folders point here until reset.
    void pointPlatformFoldersHere() const;

private:
    juce::File folder;
};
