/*
 * Forwards every read and write of one host parameter to the processor by its host index, keeping
 * only the default read at construction and hostSeen. setValue hands the value on, then records it
 * snapped to the parameter's steps, so that later comparisons with getParameter match exactly.
 */
#include "plugin/HostParameter.h"

#include "plugin/KorvexAudioProcessor.h"

HostParameter::HostParameter (KorvexAudioProcessor& owner, int hostIndex)
    : processor (owner),
      index (hostIndex),
      defaultValue (owner.getDefaultParameterValue (hostIndex))
{
    hostSeen.store (processor.getParameter (index));
}

float HostParameter::getValue() const
{
    return processor.getParameter (index);
}

void HostParameter::setValue (float newValue)
{
    processor.setParameter (index, newValue);
    // With a scale of 127, 0.5 gives 63.5, rounded to 64, so hostSeen holds 64/127.
    hostSeen.store (processor.snapToParameter (index, newValue));
}

float HostParameter::getDefaultValue() const
{
    return defaultValue;
}

juce::String HostParameter::getName (int maximumStringLength) const
{
    return processor.getParameterName (index).substring (0, juce::jmax (0, maximumStringLength));
}

juce::String HostParameter::getText (float normalisedValue, int maximumStringLength) const
{
    const auto text = normalisedValue == getValue() ? processor.getParameterText (index)
                                                    : processor.textForValue (index, normalisedValue);
    return text.substring (0, juce::jmax (0, maximumStringLength));
}

float HostParameter::getValueForText (const juce::String& text) const
{
    const float x = processor.valueForText (index, text.trim());
    // valueForText gives -1 when no step's text matches; the current value then stands.
    return x >= 0.0f ? x : getValue();
}
