// The yardstick of the host benchmarks: an empty plug-in and an empty editor
// of the editor's default size, built from the same JUCE with the same flags
// as the real plug-in.

#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
// Editor with the reference size; its whole paint is one black fill.
class EmptyEditor : public juce::AudioProcessorEditor
{
public:
    // 1000 x 644, the size the benchmarks compare against.
    explicit EmptyEditor (juce::AudioProcessor& p) : juce::AudioProcessorEditor (p) { setSize (1000, 644); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
};

// Declares stereo input and output buses, enabled by default, and takes and produces MIDI. Every
// audio and state callback does nothing, so a host's cost is only its own handling.
class EmptyProcessor : public juce::AudioProcessor
{
public:
    EmptyProcessor()
        : AudioProcessor (BusesProperties()
                              .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                              .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
    {
    }

    const juce::String getName() const override { return "Empty"; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return true; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool hasEditor() const override { return true; }
    // Returns a new editor each time; per the JUCE convention, the caller owns it.
    juce::AudioProcessorEditor* createEditor() override { return new EmptyEditor (*this); }
    // One program, number 0, with an empty name; setting or renaming it is ignored.
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    // Leaves the audio and MIDI buffers as they arrive.
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    using juce::AudioProcessor::processBlock;
};
} // namespace

// Entry point the JUCE plug-in wrappers call to create the processor; the caller owns the returned
// object.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new EmptyProcessor();
}
