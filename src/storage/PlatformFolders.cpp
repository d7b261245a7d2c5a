/*
 * Resolves the settings and documents folders; tests may replace both under one lock. Each query
 * returns its override when set, else the platform location.
 */
#include "storage/PlatformFolders.h"

namespace
{
juce::CriticalSection& overrideLock()
{
    static juce::CriticalSection lock;
    return lock;
}

juce::File& settingsOverride()
{
    static juce::File folder;
    return folder;
}

juce::File& documentsOverride()
{
    static juce::File folder;
    return folder;
}

juce::File roamingParent()
{
    const auto xdg = juce::SystemStats::getEnvironmentVariable ("XDG_CONFIG_HOME", {});
    // Only an absolute XDG_CONFIG_HOME counts; an empty or relative value falls through to HOME,
    // and with neither usable the result is empty, so settingsFolder returns an empty File.
    if (xdg.isNotEmpty() && juce::File::isAbsolutePath (xdg))
        return juce::File (xdg);

    const auto home = juce::SystemStats::getEnvironmentVariable ("HOME", {});
    if (home.isNotEmpty() && juce::File::isAbsolutePath (home))
        return juce::File (home).getChildFile (".config");

    return {};
}
} // namespace

namespace PlatformFolders
{
juce::File settingsFolder()
{
    {
        // The lock is held only while the override is read; the default folder is worked out after
        // it is released.
        const juce::ScopedLock sl (overrideLock());
        if (settingsOverride() != juce::File())
            return settingsOverride();
    }

    const auto parent = roamingParent();
    return parent == juce::File() ? juce::File() : parent.getChildFile ("PlugSettings");
}

juce::File documentsFolder()
{
    {
        const juce::ScopedLock sl (overrideLock());
        if (documentsOverride() != juce::File())
            return documentsOverride();
    }

    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
}

void overrideFolders (const juce::File& settings, const juce::File& documents)
{
    const juce::ScopedLock sl (overrideLock());
    settingsOverride() = settings;
    documentsOverride() = documents;
}

void resetOverrides()
{
    overrideFolders ({}, {});
}
} // namespace PlatformFolders
