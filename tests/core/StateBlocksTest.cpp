/*
 * Checks the plugin's state blocks and host program handling. The bank block is a 24-byte header,
 * forty 128-byte programs, the record being edited and the index of the current program. The
 * current-program block is a 28-byte header and one record. Tests save these blocks from a
 * processor, load them into another processor (sometimes cut short or with a changed index), and
 * check the programs, the edit buffer, the host's program and parameter values, and the codes
 * queued on the hub. The synthesizer on the ports must receive nothing.
 */
#include "plugin/KorvexAudioProcessor.h"
#include "support/ExpectedCodes.h"
#include "support/FactorySlots.h"
#include "support/HostEventRecorder.h"
#include "support/SynthRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace
{
juce::MemoryBlock bankOf (KorvexAudioProcessor& p)
{
    juce::MemoryBlock block;
    p.getBankBlock (block);
    return block;
}

juce::MemoryBlock currentProgramOf (KorvexAudioProcessor& p)
{
    juce::MemoryBlock block;
    p.getCurrentProgramStateInformation (block);
    return block;
}

ProgramRecord recordAt (const juce::MemoryBlock& block, size_t offset)
{
    ProgramRecord record;
    // Copies one record's worth of bytes starting at the given offset in the block.
    std::memcpy (record.data(), static_cast<const char*> (block.getData()) + offset, record.size());
    return record;
}

ProgramRecord namedRecord (const juce::String& name)
{
    // The name is written by the bank's own rule, so the test does not depend on where names sit
    // in a record.
    Bank_Program scratch ("scratch");
    scratch.writeSlot (0, basicProgram());
    scratch.setProgramName (0, name);
    return scratch.getSlot (0);
}
} // namespace

TEST (BankBlock, FreshPluginSavedAtOnce)
{
    KorvexAudioProcessor p;
    const auto block = bankOf (p);

    // 24 + 40*128 = 5144, plus the 128-byte current record, plus one index byte, is 5273.
    ASSERT_EQ (block.getSize(), 5273u);
    EXPECT_EQ (0, std::memcmp (block.getData(), "Ph_5KorvexBankVersion100", 24));
    EXPECT_EQ (slice (bytesOf (block), 24, 24 + 5120), factoryGroup (0));
    EXPECT_EQ (recordAt (block, 5144), basicProgram());
    // The last byte is the index of the current program, 0 on a fresh plugin.
    EXPECT_EQ (static_cast<const juce::uint8*> (block.getData())[5272], 0);

    // Afterwards slot 0 of the host's programs is "Basic Program" too.
    EXPECT_EQ (p.getProgramName (0), "Basic Program");
    EXPECT_EQ (p.getCurrentProgram(), 0);
}

TEST (BankBlock, CurrentProgramIsTheProgramBeingEdited)
{
    KorvexAudioProcessor p;
    p.setCurrentProgram (5);
    const auto stored = p.getHub().getProgramGroup().getSlot (5);
    // Parameter 19 spans 0 to 120, so 0.25 stores 30 in record byte 17.
    p.getParameters()[19]->setValue (0.25f);   // edit "FILTER CUTOFF"

    // The slot keeps the stored program; the current record carries the edit.
    const auto bank = bankOf (p);
    // The bank block leaves slot 5, at offset 24 + 5*128 = 664, as it was stored; only the record
    // at 5144 carries the edit.
    EXPECT_EQ (recordAt (bank, 24 + 5 * 128), stored);
    auto edited = stored;
    edited[17] = 30;
    EXPECT_EQ (recordAt (bank, 5144), edited);
    EXPECT_EQ (static_cast<const juce::uint8*> (bank.getData())[5272], 5);
    EXPECT_EQ (p.getHub().getProgramGroup().getSlot (5), stored);

    const auto current = currentProgramOf (p);
    ASSERT_EQ (current.getSize(), 156u);
    EXPECT_EQ (0, std::memcmp (current.getData(), "Ph_5KorvexSettingsVersion100", 28));
    EXPECT_EQ (recordAt (current, 28)[17], 30);
    // Unlike the bank block, asking for the current-program block also stores the edit into the
    // current slot.
    EXPECT_EQ (p.getHub().getProgramGroup().getSlot (5)[17], 30);   // and stored into slot 5
}

TEST (BankBlock, ReadingRestoresTheProgramsTheEditAndTheHostProgram)
{
    // Saved by a project: program 2 renamed, program 4 selected and edited.
    KorvexAudioProcessor source;
    source.changeProgramName (2, "Shared Pad");
    source.setCurrentProgram (4);
    source.getParameters()[19]->setValue (0.25f);   // "FILTER CUTOFF" 30
    const auto bank = bankOf (source);
    const auto edited = source.getHub().getEditBuffer();

    // Shorter data is read as far as it goes.
    struct Case { int size; int indexByte; bool editRestored; int hostProgram; };
    // Index 40 or 255 names no program, and a 5272-byte block has no index, so in these cases the
    // host program stays at 1. At 5144 bytes the edit record is missing as well.
    const Case cases[] = {
        { 5273, 4, true, 4 },
        { 5273, 40, true, 1 },    // no such program: the host program stays
        { 5273, 255, true, 1 },
        { 5272, 4, true, 1 },     // no index byte
        { 5144, 4, false, 1 },    // the forty programs only
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.size) + " " + juce::String (c.indexByte));
        auto block = bank;
        static_cast<juce::uint8*> (block.getData())[5272] = (juce::uint8) c.indexByte;

        ProcessorRig rig;   // a synthesizer on the ports, which must hear nothing
        auto& p = rig.processor;
        // The rig is moved off the saved state, and the synth and code queue are emptied, so only
        // the effects of the load are counted.
        p.setCurrentProgram (1);
        p.getParameters()[19]->setValue (0.0f);
        ASSERT_TRUE (rig.settle());
        rig.synth.takeReceived();
        rig.hub.getMessageCodeQueue().drain();
        HostEventRecorder recorder (p);

        const auto editBefore = rig.hub.getEditBuffer();
        p.setStateInformation (block.getData(), c.size);

        EXPECT_EQ (p.getProgramName (2), "Shared Pad");
        EXPECT_EQ (p.getCurrentProgram(), c.hostProgram);
        // Every case reports exactly one program change to the host, whether or not the index is
        // used.
        EXPECT_EQ (recorder.getProgramChanges(), 1);
        const auto codes = rig.hub.getMessageCodeQueue().drain();
        if (c.editRestored)
        {
            EXPECT_EQ (rig.hub.getEditBuffer(), edited);
            EXPECT_FLOAT_EQ (p.getParameters()[19]->getValue(), 30.0f / 120.0f);
            EXPECT_EQ (codes, (std::vector<MessageCode::Word> { ExpectedCode::editBufferLoaded }));
            bool toldCutoff = false;
            for (const auto& e : recorder.getEvents())
                toldCutoff |= e.kind == 'v' && e.index == 19 && e.value == 30.0f / 120.0f;
            EXPECT_TRUE (toldCutoff);
        }
        else
        {
            EXPECT_EQ (rig.hub.getEditBuffer(), editBefore);
            EXPECT_TRUE (codes.empty());
        }

        ASSERT_TRUE (rig.settle());
        EXPECT_TRUE (rig.synth.received().empty());
    }
}

TEST (BankBlock, DataWithoutTheFortyProgramsChangesNothing)
{
    KorvexAudioProcessor source;
    source.changeProgramName (0, "Other");
    const auto bank = bankOf (source);

    // 5,144 bytes are the header and the forty programs: a real bank, with or
    // without the current record and its index after them.
    struct Case { int size; bool read; };
    // Blocks shorter than 5144 bytes lack some of the forty programs and are ignored whole.
    for (const auto c : { Case { 0, false }, Case { 24, false }, Case { 5143, false },
                          Case { 5144, true }, Case { 5272, true }, Case { 5273, true } })
    {
        KorvexAudioProcessor p;
        const auto before = p.getProgramName (0);
        ASSERT_NE (before, "Other");
        p.setStateInformation (bank.getData(), c.size);
        EXPECT_EQ (p.getProgramName (0), c.read ? juce::String ("Other") : before) << c.size;
    }

    KorvexAudioProcessor p;
    const auto name = p.getProgramName (0);
    // A null pointer is ignored even with a size large enough for a full bank.
    p.setStateInformation (nullptr, 6000);
    EXPECT_EQ (p.getProgramName (0), name);
}

TEST (CurrentProgramBlock, AnyHeaderIsAcceptedAndTheEditorRefreshes)
{
    KorvexAudioProcessor p;
    p.setCurrentProgram (3);
    p.getHub().getMessageCodeQueue().drain();

    auto changed = namedRecord ("From Library");
    changed[17] = 3;   // "FILTER CUTOFF"
    juce::MemoryBlock block;
    // The header must be exactly 28 bytes long; its content is never compared.
    block.append ("Some other header of 28 byte", 28);
    block.append (changed.data(), changed.size());

    HostEventRecorder recorder (p);
    p.setCurrentProgramStateInformation (block.getData(), (int) block.getSize());
    EXPECT_EQ (p.getHub().getEditBuffer(), changed);
    // The host reads the new program's values at once.
    EXPECT_FLOAT_EQ (p.getParameters()[19]->getValue(), 3.0f / 120.0f);
    bool toldCutoff = false;
    for (const auto& e : recorder.getEvents())
        toldCutoff |= e.kind == 'v' && e.index == 19 && e.value == 3.0f / 120.0f;
    EXPECT_TRUE (toldCutoff);
    EXPECT_EQ (p.getProgramName (3), "From Library");
    EXPECT_EQ (p.getHub().getMessageCodeQueue().drain(), (std::vector<MessageCode::Word> { ExpectedCode::editBufferLoaded }));

    const auto shortBlock = block;
    // A block one byte short of 156 is ignored and queues no code.
    p.setCurrentProgramStateInformation (shortBlock.getData(), 155);
    EXPECT_TRUE (p.getHub().getMessageCodeQueue().drain().empty());
}

TEST (HostPrograms, SelectingLoadsTheSlotAndTellsTheHost)
{
    KorvexAudioProcessor p;
    HostEventRecorder recorder (p);
    p.getHub().getMessageCodeQueue().drain();

    p.setCurrentProgram (7);
    EXPECT_EQ (p.getCurrentProgram(), 7);
    EXPECT_EQ (p.getHub().getEditBuffer(), p.getHub().getProgramGroup().getSlot (7));
    EXPECT_EQ (p.getHub().getMessageCodeQueue().drain(),
               (std::vector<MessageCode::Word> { ExpectedCode::editBufferLoaded, ExpectedCode::hostProgramSelected }));
    EXPECT_EQ (recorder.getProgramChanges(), 1);

    // The program parameters the host reads now are the new program's: the
    // built-in slot 7, each byte over its parameter's maximum.
    const auto slot7 = factorySlot (0, 7);
    struct Probe { int host; size_t byte; float maximum; };
    // Each pair is a host parameter index and the record byte behind it, with that parameter's
    // maximum. For example, parameter 19 reads byte 17 divided by 120.
    const Probe probes[] = { { 19, 17, 120 }, { 5, 3, 1 }, { 21, 19, 2 }, { 55, 53, 6 }, { 1, 89, 127 } };
    for (const auto& probe : probes)
        EXPECT_FLOAT_EQ (p.getParameters()[probe.host]->getValue(), slot7[probe.byte] / probe.maximum) << probe.host;

    // and the host was told of the cutoff, which differs from "Basic Program"'s (127).
    const float cutoff = slot7[17] / 120.0f;
    bool toldCutoff = false;
    for (const auto& e : recorder.getEvents())
        toldCutoff |= e.kind == 'v' && e.index == 19 && std::abs (e.value - cutoff) < 1.0e-6f;
    EXPECT_TRUE (toldCutoff);
}

TEST (HostPrograms, IndexesOutsideTheFortyAreIgnored)
{
    KorvexAudioProcessor p;
    p.setCurrentProgram (2);
    for (int index : { -1, 40, 1000 })
    {
        p.setCurrentProgram (index);
        p.changeProgramName (index, "Nope");
        EXPECT_EQ (p.getCurrentProgram(), 2);
        // Out-of-range indexes have no name, and renaming them stores nothing.
        EXPECT_EQ (p.getProgramName (index), "");
    }
}

TEST (HostPrograms, RenamingStoresTheNameAndReloadsTheCurrentProgram)
{
    KorvexAudioProcessor p;
    p.setCurrentProgram (7);
    p.getParameters()[19]->setValue (0.0f);   // an unsaved edit

    p.changeProgramName (3, "Pad");
    const auto slot3 = p.getHub().getProgramGroup().getSlot (3);
    // The name takes 16 bytes from byte 65, padded with spaces.
    EXPECT_EQ (0, std::memcmp (slot3.data() + 65, "Pad             ", 16));
    EXPECT_EQ (p.getProgramName (3), "Pad");
    // Renaming reloads the current slot 7 into the edit buffer, so the unsaved cutoff edit is
    // dropped.
    EXPECT_EQ (p.getHub().getEditBuffer(), p.getHub().getProgramGroup().getSlot (7));
}
