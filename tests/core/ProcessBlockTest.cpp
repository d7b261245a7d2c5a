/*
 * Checks the audio path: processBlock leaves stereo input unchanged, consumes incoming MIDI
 * without sending any back, and silences output channels that have no matching input.
 */
#include "plugin/KorvexAudioProcessor.h"

#include <gtest/gtest.h>

TEST (ProcessBlock, StereoPassesThroughAndNoMidiGoesBack)
{
    KorvexAudioProcessor p;
    p.prepareToPlay (48000.0, 512);

    juce::AudioBuffer<float> audio (2, 512);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 512; ++i)
            audio.setSample (ch, i, std::sin ((float) i * 0.01f * (float) (ch + 1)));
    const juce::AudioBuffer<float> original (audio);

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 10);
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 74, 10), 20);

    p.processBlock (audio, midi);

    EXPECT_TRUE (midi.isEmpty());
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 512; ++i)
            ASSERT_EQ (audio.getSample (ch, i), original.getSample (ch, i));
    p.releaseResources();
}

TEST (ProcessBlock, OutputsBeyondTheInputsAreCleared)
{
    KorvexAudioProcessor p;
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (juce::AudioChannelSet::mono());
    layout.outputBuses.add (juce::AudioChannelSet::stereo());
    // With a mono input bus and a stereo output bus, channel 1 has no input. Its 0.25 samples must
    // be cleared, while channel 0 keeps its 0.5.
    ASSERT_TRUE (p.setBusesLayout (layout));

    juce::AudioBuffer<float> audio (2, 64);
    audio.clear();
    for (int i = 0; i < 64; ++i)
    {
        audio.setSample (0, i, 0.5f);
        audio.setSample (1, i, 0.25f);
    }
    juce::MidiBuffer midi;
    p.processBlock (audio, midi);

    EXPECT_EQ (audio.getSample (0, 10), 0.5f);
    EXPECT_EQ (audio.getMagnitude (1, 0, 64), 0.0f);
}
