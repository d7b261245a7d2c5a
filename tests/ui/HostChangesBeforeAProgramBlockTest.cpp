// Host changes still queued when the edit buffer is replaced wholesale: a
// program's block lands (a LIBRARY row chosen, a preset file loaded on the
// PRESET BANK page, a host preset) or a program of the preset bank is
// selected (by the host, by a row of the PRESET BANK page, by the host
// renaming a program, which reloads the current one). A queued change of
// anything else (controllers, pressures, pitch bend, the program number)
// reaches the synthesizer and reads as set before the edit buffer is
// replaced, never after it; a queued change of a program parameter is passed
// over.

#include "PresetManagerTestSupport.h"

#include "library/LibClass.h"
#include "library/Plugin_Bank.h"
#include "plugin/StateBlocks.h"
#include "support/HostEventRecorder.h"
#include "support/MessagePump.h"
#include "support/SynthRig.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

namespace
{
// A processor on a simulated synthesizer (channel 5), audio running, with
// the LIBRARY page (built-in group 3 in its list) and the PRESET BANK page.
struct BlockRig
{
    BlockRig()
    {
        SynthRig::choosePorts (hub);
        hub.setMidiChannel (5);
        library.setBounds (0, 50, 1000, 528);
        library.openDefaultLibrary();
        library.loadMenuChosen (103);   // "Load From User Bank 3" into the empty library
        bank.setBounds (0, 50, 1000, 528);
    }

    void startAudio()
    {
        processor.prepareToPlay (48000.0, 256);
        juce::AudioBuffer<float> audio (2, 256);
        juce::MidiBuffer midi;
        processor.processBlock (audio, midi);
    }

    float read (int h) const { return processor.getParameters()[h]->getValue(); }

    // As the host's audio thread sets it: queued while the worker is held.
    void setFromAnotherThread (int h, float x)
    {
        std::thread host ([this, h, x] { processor.getParameters()[h]->setValue (x); });
        host.join();
    }

    ScratchFolder firstRun;
    EmbeddedFonts fonts;
    SimulatedSynth synth;
    KorvexAudioProcessor processor { synth };
    MidiCntrState& hub = processor.getHub();
    LibClass library { processor };
    Plugin_Bank bank { processor };
    DialogAnswers answers { bank.getFileMan() };
};

constexpr int kChosenGroup = 3, kChosenSlot = 2;   // row 3 of the library
constexpr int kChosenPreset = 6;                    // the preset bank's program that holds it

juce::MemoryBlock programBlock (const ProgramRecord& record)
{
    juce::MemoryBlock block (StateBlocks::kProgramHeader, (size_t) StateBlocks::kProgramHeaderSize);
    block.append (record.data(), record.size());
    return block;
}

// A whole preset bank (no host values beside it) whose program being edited is the record.
juce::MemoryBlock bankBlock (const ProgramRecord& record)
{
    juce::MemoryBlock block (StateBlocks::kBankHeader, (size_t) StateBlocks::kBankHeaderSize);
    for (int slot = 0; slot < kSlotsPerGroup; ++slot)
        block.append (factorySlot (0, slot).data(), (size_t) kProgramBytes);
    block.append (record.data(), record.size());
    const auto index = (juce::uint8) kChosenPreset;
    block.append (&index, 1);
    return block;
}

enum class Road { libraryRow, presetFile, bankFile, hostPreset, hostProgram, presetRow, programRenamed };
using Roads = std::vector<std::pair<Road, const char*>>;

// Before anything is queued: a selection finds the chosen program in the preset bank.
void prepareRoad (BlockRig& r, Road road)
{
    if (road != Road::hostProgram && road != Road::presetRow && road != Road::programRenamed)
        return;
    {
        const MidiCntrState::ProgramLock::ScopedLockType sl (r.hub.getProgramLock());
        r.hub.getProgramGroup().writeSlot (kChosenPreset, factorySlot (kChosenGroup, kChosenSlot));
    }
    if (road == Road::programRenamed)
        r.hub.setCurrentHostProgram (kChosenPreset);
}

void replaceEditBuffer (BlockRig& r, Road road)
{
    const auto block = programBlock (factorySlot (kChosenGroup, kChosenSlot));
    switch (road)
    {
        case Road::libraryRow:
        {
            auto& list = r.library.getList();
            list.mouseDown (mouseAt (list, 100, 34 * kChosenSlot + 10));
            break;
        }
        case Road::presetFile:
        {
            const auto file = ScratchFolder::current().getFolder().getChildFile ("Chosen.fxp");
            ASSERT_TRUE (file.replaceWithData (block.getData(), block.getSize()));
            r.answers.next.push_back (file);
            r.bank.loadMenuChosen (Plugin_Bank::kLoadPresetFile);
            break;
        }
        case Road::bankFile:
        {
            const auto bank = bankBlock (factorySlot (kChosenGroup, kChosenSlot));
            ASSERT_EQ ((int) bank.getSize(), StateBlocks::kBankSize);
            const auto file = ScratchFolder::current().getFolder().getChildFile ("Chosen.fxb");
            ASSERT_TRUE (file.replaceWithData (bank.getData(), bank.getSize()));
            r.answers.next.push_back (file);
            r.bank.loadMenuChosen (Plugin_Bank::kLoadBankFile);
            break;
        }
        case Road::hostPreset:
            r.processor.setCurrentProgramStateInformation (block.getData(), (int) block.getSize());
            break;
        case Road::hostProgram:
            r.processor.setCurrentProgram (kChosenPreset);
            break;
        case Road::presetRow:
        {
            auto& list = r.bank.getList();
            list.mouseDown (mouseAt (list, 100, 34 * kChosenPreset + 10));
            break;
        }
        case Road::programRenamed:
            r.processor.changeProgramName (0, "Renamed");
            break;
    }
}

void expectEachQueuedChangeBeforeTheEditBufferIsReplaced (const Roads& roads)
{
    const auto chosen = factorySlot (kChosenGroup, kChosenSlot);
    ASSERT_NE (chosen, factorySlot (1, 1));
    ASSERT_NE (chosen[17], 0);   // FILTER CUTOFF
    ASSERT_NE (chosen[89], 0);   // VOLUME

    // `before`: set and sent while nothing is queued. `passedOver`: the
    // edit-buffer byte that comes back with the chosen program, -1 for a change that must
    // get through.
    struct Change
    {
        const char* what;
        int host;
        std::optional<float> before;
        float queued;
        float readBack;
        std::vector<Bytes> sent;
        bool programChange = false;
        int passedOver = -1;
    };
    const Change changes[] = {
        { "CC# 64 (sustain) back to 0", 123, 1.0f, 0.0f, 0.0f, { { 0xB4, 64, 0 } } },
        { "CC# 7 (volume) down to 0", 66, 1.0f, 0.0f, 0.0f, { { 0xB4, 7, 0 } } },
        { "AT# 60 back to 0", 247, 1.0f, 0.0f, 0.0f, { { 0xA4, 60, 0 } } },
        { "PITCHBEND back to the centre", 315, 1.0f, 0.5f, 8192.0f / 16383.0f, { { 0xE4, 0x00, 0x40 } } },
        { "CHANNELPRESS back to 0", 316, 1.0f, 0.0f, 0.0f, { { 0xD4, 0 } } },
        { "PROGRAM group 1 slot 1, program change on", 0, {}, 41.0f / 399.0f, 41.0f / 399.0f,
          { { 0xB4, 32, 1 }, { 0xC4, 1 } }, true },
        { "PROGRAM group 1 slot 1, program change off", 0, {}, 41.0f / 399.0f, 41.0f / 399.0f, {} },
        { "FILTER CUTOFF: passed over", 19, {}, 0.0f, (float) chosen[17] / 120.0f, {}, false, 17 },
        { "VOLUME, a program byte: passed over", 1, {}, 0.0f, (float) chosen[89] / 127.0f, {}, false, 89 },
    };
    for (const auto& [road, roadName] : roads)
        for (const auto& c : changes)
        {
            SCOPED_TRACE (std::string (roadName) + ", " + c.what);
            BlockRig r;
            r.hub.setProgramChangeOption (c.programChange);
            prepareRoad (r, road);
            r.startAudio();
            if (c.before.has_value())
            {
                r.processor.getParameters()[c.host]->setValue (*c.before);
                ASSERT_TRUE (SynthRig::settle (r.hub));
                ASSERT_EQ (r.synth.takeReceived().size(), 1u);
            }
            if (c.passedOver >= 0)
            {
                ASSERT_NE (r.hub.getEditBufferByte (c.passedOver), chosen[(size_t) c.passedOver]);
            }

            HostEventRecorder host (r.processor);
            {
                const juce::ScopedLock holdingTheWorker (r.processor.getHostChangeLock());
                r.setFromAnotherThread (c.host, c.queued);
                ASSERT_FLOAT_EQ (r.read (c.host), r.processor.snapToParameter (c.host, c.queued)) << "the host reads its queued value";
                ASSERT_FALSE (r.processor.waitUntilHostChangesApplied (0));

                replaceEditBuffer (r, road);

                EXPECT_TRUE (r.processor.waitUntilHostChangesApplied (0)) << "nothing is left to land after it";
                ASSERT_TRUE (SynthRig::settle (r.hub));
                EXPECT_EQ (r.synth.received(), c.sent) << "sent before the edit buffer was replaced";
                EXPECT_FLOAT_EQ (r.read (c.host), c.readBack);
                EXPECT_EQ (r.hub.getEditBuffer(), chosen);
            }

            ASSERT_TRUE (r.processor.waitUntilHostChangesApplied (10000) && SynthRig::settle (r.hub));
            EXPECT_EQ (r.synth.received(), c.sent) << "nothing after it";
            EXPECT_FLOAT_EQ (r.read (c.host), c.readBack);
            EXPECT_EQ (r.hub.getEditBuffer(), chosen) << "the chosen program stands";

            // The host hears back only a value that differs from what it set.
            pumpPendingMessages();
            if (c.passedOver >= 0)
                EXPECT_FLOAT_EQ (host.lastValue (c.host), c.readBack);
            else
                EXPECT_EQ (host.lastValue (c.host), -1.0f) << "what the host set is not echoed";
            r.processor.releaseResources();
        }
}
} // namespace

TEST (HostChangesBeforeAProgramBlock, WhatTheBlockDoesNotBringBackReachesTheSynthesizerBeforeIt)
{
    expectEachQueuedChangeBeforeTheEditBufferIsReplaced ({ { Road::libraryRow, "a LIBRARY row chosen" },
                                                           { Road::presetFile, "a preset file loaded" },
                                                           { Road::bankFile, "a preset bank file loaded" },
                                                           { Road::hostPreset, "a host preset" } });
}

// The preset bank's program replaces the edit buffer as a block does.
TEST (HostChangesBeforeAProgramBlock, WhatAProgramSelectionDoesNotReplaceReachesTheSynthesizerBeforeIt)
{
    expectEachQueuedChangeBeforeTheEditBufferIsReplaced ({ { Road::hostProgram, "the host selects a program" },
                                                           { Road::presetRow, "a PRESET BANK row chosen" },
                                                           { Road::programRenamed, "the host renames a program" } });
}
