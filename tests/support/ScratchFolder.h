#pragma once

#include <juce_core/juce_core.h>

// A fresh temporary folder that the plug-in's settings and documents folders
// point at while it lives, so nothing reads or writes the user's own. It is
// removed again when it goes out of scope, and the folders go back to the
// scratch folder around it, or to the user's own when there is none.
// Scratch folders nest like scopes: on the one thread that makes them.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();

    ScratchFolder (const ScratchFolder&) = delete;
    ScratchFolder& operator= (const ScratchFolder&) = delete;

    const juce::File& getFolder() const { return folder; }
    juce::File settingsFolder() const { return folder.getChildFile ("PlugSettings"); }
    juce::File documentsFolder() const { return folder.getChildFile ("Documents"); }

    // The innermost scratch folder alive; the test main makes one per test.
    static const ScratchFolder& current();

private:
    void pointPlatformFoldersHere() const;

    juce::File folder;
    const ScratchFolder* outer;
};
