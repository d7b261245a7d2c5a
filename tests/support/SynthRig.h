#pragma once

#include "plugin/KorvexAudioProcessor.h"
#include "storage/PlatformFolders.h"
#include "support/SimulatedSynth.h"
#include "synth/MidiCntrState.h"

#include <algorithm>

// Each rig starts as on a first run: no settings, ports or banks file left by
// an earlier rig of the same test.
struct FirstRun
{
    FirstRun() { PlatformFolders::settingsFolder().deleteRecursively(); }
};

// A hub wired to a simulated synthesizer through the MIDI seam, with both
// ports chosen as the setup page would choose them.
struct SynthRig
{
    explicit SynthRig (int numGlobalBytes = SimulatedSynth::kDefaultGlobalBytes) : synth (numGlobalBytes)
    {
        hub.chooseInputPort (1);
        hub.chooseOutputPort (1);
    }

    // Waits until every send has gone out, including the chain of requests
    // and dumps of an answering synthesizer.
    bool settle() { return hub.getPorts().waitUntilSent (10000); }

    std::vector<MessageCode::Word> codes() { return hub.getMessageCodeQueue().drain(); }

    FirstRun firstRun;
    SimulatedSynth synth;
    MidiCntrState hub { synth };
};

// The same with the whole processor, so values reach the host and come back.
struct ProcessorRig
{
    ProcessorRig()
    {
        hub.chooseInputPort (1);
        hub.chooseOutputPort (1);
    }

    bool settle() { return hub.getPorts().waitUntilSent (10000); }

    FirstRun firstRun;
    SimulatedSynth synth;
    KorvexAudioProcessor processor { synth };
    MidiCntrState& hub = processor.getHub();
};

using Bytes = SimulatedSynth::Bytes;

// The 400 slots of the ten groups, group by group.
inline std::vector<ProgramRecord> allSlots (const MidiCntrState& hub)
{
    std::vector<ProgramRecord> slots;
    for (int g = 0; g < kNumGroups; ++g)
        for (int s = 0; s < kSlotsPerGroup; ++s)
            slots.push_back (hub.getGroupSlot (g, s));
    return slots;
}

inline std::vector<MessageCode::Word> withoutMidiEvents (std::vector<MessageCode::Word> codes)
{
    codes.erase (std::remove_if (codes.begin(), codes.end(), MessageCode::isMidiEvent), codes.end());
    return codes;
}
