#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstunits.h>

// Loads a VST3 bundle the way a host does: through the framework's VST3
// hosting, plus direct reads of the module's factory and unit-info interface
// where the framework's own host caches what it read at load time.
class HostSession
{
public:
    explicit HostSession (const juce::File& bundle);
    ~HostSession();

    bool isLoaded() const { return instance != nullptr; }
    juce::String getError() const { return error; }

    const juce::PluginDescription& getDescription() const { return description; }
    juce::AudioPluginInstance& getInstance() { return *instance; }

    // The factory as the module reports it.
    struct FactoryClass
    {
        juce::String name, category, subCategories, version, sdkVersion;
        juce::uint32 id[4];
    };
    struct FactoryInfo
    {
        juce::String vendor, email;
        int flags = 0;
        std::vector<FactoryClass> classes;
    };
    FactoryInfo readFactory() const;

    // Program names read live through the component's unit-info interface.
    juce::StringArray readProgramNamesLive();

    // The component's own state, out of the framework's state wrapper.
    juce::MemoryBlock readComponentState();
    static juce::MemoryBlock componentStateOf (const juce::MemoryBlock& hostState);
    // Replaces the component's state the way a host restoring a project does.
    void writeComponentState (const juce::MemoryBlock& componentState);

private:
    juce::File bundle;
    juce::AudioPluginFormatManager formats;
    juce::PluginDescription description;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    juce::String error;
};

// The bundle's shared object: NAME.vst3/Contents/x86_64-linux/NAME.so
juce::File sharedObjectOf (const juce::File& bundle);
