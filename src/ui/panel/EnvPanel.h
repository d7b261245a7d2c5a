#pragma once

#include "ui/panel/Envel.h"

#include <juce_gui_basics/juce_gui_basics.h>

class KorvexAudioProcessor;

// The envelopes panel of the program bar: the filter and the amplifier
// envelope graphs under their captions.
class EnvPanel : public juce::Component,
                 public juce::ChangeListener
{
public:
    explicit EnvPanel (KorvexAudioProcessor& processor);
    ~EnvPanel() override;

    Envel& getFilterGraph() { return filterGraph; }
    Envel& getAmplifierGraph() { return amplifierGraph; }
    // The graph that is `source`, or nullptr: for the frame's change listener.
    Envel* findGraph (juce::ChangeBroadcaster* source);

    // Both graphs take their four stages from the edit buffer.
    void refreshFromProgram();

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

private:
    KorvexAudioProcessor& processor;
    Envel filterGraph;
    Envel amplifierGraph;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvPanel)
};
