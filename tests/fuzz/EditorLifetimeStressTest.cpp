// The editor opened and closed over and over while the audio thread
// processes, the host changes parameters from another thread and the
// synthesizer sends NRPNs and dumps from a third: no crash, no touch of
// freed memory, and nothing left behind (the sanitizers check all three).
// The thread check runs it too, where the framework's own leak detector is
// compiled in and anything it reports as the process ends fails the test.

#include "plugin/KorvexAudioProcessor.h"
#include "support/MessagePump.h"
#include "support/SynthRig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

TEST (EditorLifetimeStress, HundredOpeningsUnderTraffic)
{
    ProcessorRig rig;
    auto& processor = rig.processor;
    processor.prepareToPlay (48000.0, 256);
    std::atomic<bool> running { true };

    std::thread audio ([&] {
        juce::AudioBuffer<float> buffer (2, 256);
        juce::MidiBuffer midi;
        while (running)
        {
            buffer.clear();
            processor.processBlock (buffer, midi);
            midi.clear();
            std::this_thread::sleep_for (std::chrono::microseconds (500));
        }
    });

    std::thread host ([&] {
        juce::Random random (7);
        auto& parameters = processor.getParameters();
        while (running)
        {
            auto* parameter = parameters[random.nextInt (parameters.size())];
            parameter->setValue (random.nextFloat());
            std::this_thread::sleep_for (std::chrono::microseconds (300));
        }
    });

    std::thread synth ([&] {
        juce::Random random (11);
        for (int i = 0; running; ++i)
        {
            if (i % 20 == 0)
                rig.synth.sendEditBufferDump();
            else
                rig.synth.sendNrpn (random.nextInt (100), random.nextInt (128));
            std::this_thread::sleep_for (std::chrono::microseconds (400));
        }
    });

    for (int i = 0; i < 100; ++i)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
        ASSERT_NE (editor, nullptr);
        pumpMessagesFor (i % 10 == 0 ? 30 : 2);
    }

    running = false;
    audio.join();
    host.join();
    synth.join();
    pumpMessagesFor (50);
    processor.releaseResources();
}
