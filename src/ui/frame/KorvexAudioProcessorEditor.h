#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class KorvexAudioProcessor;
class MainComp;

// The window the host shows: a thin shell around the frame (MainComp) with
// a resize corner and the tooltip window; it fixes the size limits and the
// first size, and follows the frame's width when the frame changes it.
class KorvexAudioProcessorEditor : public juce::AudioProcessorEditor,
                                   public juce::ChangeListener
{
public:
    static constexpr int kCornerSize = 16;

    explicit KorvexAudioProcessorEditor (KorvexAudioProcessor& processor);
    ~KorvexAudioProcessorEditor() override;

    MainComp& getMainComp() { return *mainComp; }
    const juce::ComponentBoundsConstrainer& getSizeLimits() const { return sizeLimits; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

private:
    juce::ComponentBoundsConstrainer sizeLimits;
    juce::TooltipWindow tooltipWindow;
    std::unique_ptr<MainComp> mainComp;
    std::unique_ptr<juce::ResizableCornerComponent> resizeCorner;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KorvexAudioProcessorEditor)
};
