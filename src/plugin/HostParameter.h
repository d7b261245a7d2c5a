#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>

class KorvexAudioProcessor;

// One of the processor's 317 host parameters. Holds no value of its own:
// every read and write goes to the processor (edit buffer, location, MIDI values).
class HostParameter : public juce::AudioProcessorParameter
{
public:
    HostParameter (KorvexAudioProcessor& owner, int hostIndex);

    float getValue() const override;
    void setValue (float newValue) override;
    float getDefaultValue() const override;
    juce::String getName (int maximumStringLength) const override;
    juce::String getLabel() const override { return {}; }
    juce::String getText (float normalisedValue, int maximumStringLength) const override;
    float getValueForText (const juce::String& text) const override;
    bool isAutomatable() const override { return true; }

    // The value the host was last told or last set, as the processor holds it.
    float getHostSeenValue() const { return hostSeen.load(); }
    void setHostSeenValue (float value) { hostSeen.store (value); }

private:
    KorvexAudioProcessor& processor;
    const int index;
    const float defaultValue;
    std::atomic<float> hostSeen { 0.0f };
};
