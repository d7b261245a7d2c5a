#pragma once

#include "plugin/KorvexAudioProcessor.h"
#include "support/Bytes.h"
#include "support/ScratchFolder.h"
#include "support/SimulatedSynth.h"
#include "synth/MidiCntrState.h"

#include <algorithm>
#include <thread>
#include <utility>
#include <vector>

// A hub wired to a simulated synthesizer through the MIDI seam, with both
// ports chosen as the setup page would choose them. Each rig starts as on a
// first run: its folders are a scratch folder of its own, with no settings,
// ports or banks file left by an earlier rig.
struct SynthRig
{
    explicit SynthRig (int numGlobalBytes = SimulatedSynth::kDefaultGlobalBytes) : synth (numGlobalBytes)
    {
        choosePorts (hub);
    }

    bool settle() { return settle (hub); }

    std::vector<MessageCode::Word> codes() { return hub.getMessageCodeQueue().drain(); }

    static void choosePorts (MidiCntrState& h)
    {
        h.chooseInputPort (1);
        h.chooseOutputPort (1);
    }

    // Waits until every send has gone out, including the chain of requests
    // and dumps of an answering synthesizer.
    static bool settle (MidiCntrState& h) { return h.getPorts().waitUntilSent (10000); }

    ScratchFolder firstRun;
    SimulatedSynth synth;
    MidiCntrState hub { synth };
};

// The same with the whole processor, so values reach the host and come back.
struct ProcessorRig
{
    ProcessorRig() { SynthRig::choosePorts (hub); }

    // Host changes queued off the message thread are applied first; then
    // every send has gone out.
    bool settle() { return processor.waitUntilHostChangesApplied (10000) && SynthRig::settle (hub); }

    // What the host reads from every parameter, by host index.
    std::vector<float> parameterValues() const
    {
        std::vector<float> values;
        for (const auto* parameter : processor.getParameters())
            values.push_back (parameter->getValue());
        return values;
    }

    // The state a host saves.
    juce::MemoryBlock savedState()
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return block;
    }

    ScratchFolder firstRun;
    SimulatedSynth synth;
    KorvexAudioProcessor processor { synth };
    MidiCntrState& hub = processor.getHub();
};

// The processor as a host runs it: audio prepared, and a block processed.
inline void startAudio (KorvexAudioProcessor& processor)
{
    processor.prepareToPlay (48000.0, 256);
    juce::AudioBuffer<float> audio (2, 256);
    juce::MidiBuffer midi;
    processor.processBlock (audio, midi);
}

// Host parameters (host index, value) set in turn from a thread of their
// own, as the host's audio thread sets them: queued while the worker is held.
inline void setFromAnotherThread (KorvexAudioProcessor& processor, const std::vector<std::pair<int, float>>& values)
{
    std::thread host ([&processor, &values] {
        for (const auto& [h, x] : values)
            processor.getParameters()[h]->setValue (x);
    });
    host.join();
}

// A synthesizer that answers when pumped gives `count` answers (all it has
// when count is -1) one at a time, each once every send before it has gone
// out, so that each answer's next request is waiting before the next answer.
// false when an answer was missing or the sends did not finish.
template <typename Rig>
bool answerInTurn (Rig& rig, int count = -1)
{
    for (int i = 0; count < 0 || i < count; ++i)
    {
        if (! rig.settle())
            return false;
        if (rig.synth.pumpAnswers (1) != 1)
            return count < 0;
    }
    return rig.settle();
}

// The 400 slots of the ten groups, group by group.
inline std::vector<ProgramRecord> allSlots (const MidiCntrState& hub)
{
    std::vector<ProgramRecord> slots;
    for (int g = 0; g < kNumGroups; ++g)
        for (int s = 0; s < kSlotsPerGroup; ++s)
            slots.push_back (hub.getGroupSlot (g, s));
    return slots;
}

// The codes split into the received MIDI events and all the others.
inline std::vector<MessageCode::Word> midiEvents (std::vector<MessageCode::Word> codes)
{
    codes.erase (std::remove_if (codes.begin(), codes.end(), [] (auto code) { return ! MessageCode::isMidiEvent (code); }),
                 codes.end());
    return codes;
}

inline std::vector<MessageCode::Word> withoutMidiEvents (std::vector<MessageCode::Word> codes)
{
    codes.erase (std::remove_if (codes.begin(), codes.end(), MessageCode::isMidiEvent), codes.end());
    return codes;
}
