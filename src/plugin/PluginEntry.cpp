#include "plugin/KorvexAudioProcessor.h"

// The framework's factory function: one processor per plug-in instance.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new KorvexAudioProcessor();
}
