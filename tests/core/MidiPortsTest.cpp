/*
 * Drives MidiCntrState against a SimulatedSynth to check how MIDI ports are chosen, opened and
 * closed, and which bytes reach the synthesizer. Port choices go through stored names. Choice 0
 * means none and is stored as "NONE", and the output index is the 0-based place in the device list
 * or -1. Sends are queued and delivered later, so each check waits with settle() or
 * waitUntilSent() before reading what the synthesizer received. Channel messages are checked for
 * their range rules, and SysEx blocks for the pieces they are split into and their order among
 * other messages.
 */
#include "support/SynthRig.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Identifier of the synthesizer's port as synthPort (false) lists it, used to count how often that
// output device is open.
const juce::String kSynthOut = SimulatedSynth::synthPort (false).identifier;
// A second output device, for cases that need two outputs or a device list in another order.
const juce::MidiDeviceInfo kOtherOut { "Other Port", "other-out" };

// Data bytes count 0 to 127 and repeat, then the ends become 0xF0 and 0xF7. The block is one SysEx
// message of size bytes, for sizes of two or more, and the pieces it is split into can be matched
// back by joining.
Bytes sysexBlock (int size)
{
    Bytes block ((size_t) size);
    for (int i = 0; i < size; ++i)
        block[(size_t) i] = (juce::uint8) (i % 128);
    block.front() = 0xF0;
    block.back() = 0xF7;
    return block;
}
} // namespace

// ---- choosing and opening -----------------------------------------------------------------

TEST (MidiPorts, StoredNamesOpenTheMatchingDevices)
{
    SimulatedSynth synth;
    MidiCntrState hub (synth);
    EXPECT_FALSE (hub.getPorts().isOutputOpen());   // "NONE" opens nothing

    // Stored name 0 belongs to the input and 1 to the output; openStoredPorts opens each by
    // looking its name up in the device list.
    hub.getStoredPortNames().set (0, "Simulated Synth");
    hub.getStoredPortNames().set (1, "Simulated Synth");
    hub.openStoredPorts();

    EXPECT_TRUE (hub.getPorts().isInputOpen());
    EXPECT_TRUE (synth.isInputStarted());
    EXPECT_TRUE (hub.getPorts().isOutputOpen());
    EXPECT_EQ (synth.numOpenOutputs (kSynthOut), 1);
    // getOutputIndex is the 0-based place in the device list, whereas chooseOutputPort counts from
    // 1 with 0 meaning none.
    EXPECT_EQ (hub.getPorts().getOutputIndex(), 0);
}

TEST (MidiPorts, AnInputNameThatIsGoneLeavesOnlyTheInputClosed)
{
    SimulatedSynth synth;
    MidiCntrState hub (synth);
    // An input name with no device behind it fails alone; the output still opens from its own
    // stored name.
    hub.getStoredPortNames().set (0, "Unplugged Interface");
    hub.getStoredPortNames().set (1, "Simulated Synth");
    hub.openStoredPorts();

    EXPECT_FALSE (hub.getPorts().isInputOpen());
    EXPECT_TRUE (hub.getPorts().isOutputOpen());
}

TEST (MidiPorts, LookupByNameIsExactAndNeedsThreeCharacters)
{
    SimulatedSynth synth;
    // The list holds a device literally called NONE and one whose name is under three characters.
    synth.setDevices (false, { { "NO", "a" }, { "NONE", "b" }, { "Simulated Synth", "c" } });
    MidiCntrState hub (synth);

    struct Case { const char* name; int position; };
    // position is the 1-based place in the list, with 0 for not found. "NO" sits at place 1 but is
    // too short to match, while "NONE" matches the device of that name at 2. A different case, a
    // prefix and the empty name find nothing.
    const Case cases[] = {
        { "NO", 0 }, { "NONE", 2 }, { "Simulated Synth", 3 }, { "simulated synth", 0 }, { "Simulated", 0 }, { "", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (hub.findOutputByName (c.name), c.position) << c.name;
}

TEST (MidiPorts, ChoosingNoneClosesTheOutput)
{
    // A SynthRig starts with the synthesizer's output open, as the assert below checks.
    SynthRig rig;
    ASSERT_EQ (rig.synth.numOpenOutputs (kSynthOut), 1);

    rig.hub.chooseOutputPort (0);

    EXPECT_EQ (rig.hub.getStoredPortNames()[1], "NONE");
    EXPECT_FALSE (rig.hub.getPorts().isOutputOpen());
    EXPECT_EQ (rig.hub.getPorts().getOutputIndex(), -1);
    EXPECT_EQ (rig.synth.numOpenOutputs (kSynthOut), 0);

    // A direct controller and an NRPN sent now are dropped, not held for a later output: the
    // synthesizer still has nothing after settle.
    rig.hub.getPorts().sendControlChange (1, 7, 100);
    rig.hub.sendParameterNrpn (17, 5);
    ASSERT_TRUE (rig.settle());
    EXPECT_TRUE (rig.synth.received().empty());
}

TEST (MidiPorts, ChoosingAnotherOutputClosesThePreviousOne)
{
    SimulatedSynth synth;
    // Choice 1 is the synthesizer's port and choice 2 the other port, each one more than its place
    // in this list.
    synth.setDevices (false, { SimulatedSynth::synthPort (false), kOtherOut });
    MidiCntrState hub (synth);

    hub.chooseOutputPort (1);
    hub.chooseOutputPort (2);
    EXPECT_EQ (hub.getStoredPortNames()[1], "Other Port");
    EXPECT_EQ (synth.numOpenOutputs (kSynthOut), 0);
    EXPECT_EQ (synth.numOpenOutputs (kOtherOut.identifier), 1);

    // The controller reaches only the other port: received() stays empty because the synthesizer's
    // output is closed, and receivedOn shows a control change on channel 1 (0xB0).
    hub.getPorts().sendControlChange (1, 7, 100);
    ASSERT_TRUE (hub.getPorts().waitUntilSent (5000));
    EXPECT_TRUE (synth.received().empty());
    EXPECT_EQ (synth.receivedOn (kOtherOut.identifier), (std::vector<Bytes> { { 0xB0, 7, 100 } }));

    // The same output again: closed and reopened, still one device.
    hub.chooseOutputPort (2);
    EXPECT_EQ (synth.numOpenOutputs (kOtherOut.identifier), 1);
    // Index 1 is choice 2 less one.
    EXPECT_EQ (hub.getPorts().getOutputIndex(), 1);
}

TEST (MidiPorts, ChoosingNoInputStopsTheInput)
{
    SynthRig rig;
    ASSERT_TRUE (rig.synth.isInputStarted());

    // Choice 0 stops the input device, so a program change the synthesizer sends afterwards leaves
    // rig.codes() empty.
    rig.hub.chooseInputPort (0);

    EXPECT_FALSE (rig.synth.isInputStarted());
    EXPECT_FALSE (rig.hub.getPorts().isInputOpen());
    EXPECT_EQ (rig.hub.getStoredPortNames()[0], "NONE");
    rig.synth.sendProgramChange (5);
    EXPECT_TRUE (rig.codes().empty());
}

TEST (MidiPorts, ARebuiltListKeepsTheOpenDeviceOrClosesAVanishedOne)
{
    SynthRig rig;
    auto& ports = rig.hub.getPorts();

    // A new device listed first: the open output keeps its entry at its new place.
    rig.synth.setDevices (false, { kOtherOut, SimulatedSynth::synthPort (false) });
    // deviceListDiffers reports the reordered list as changed before refreshDeviceList, and as the
    // same after it.
    EXPECT_TRUE (ports.deviceListDiffers (ports.getSystemDevices (false), false));
    ports.refreshDeviceList (false);
    EXPECT_TRUE (ports.isOutputOpen());
    // The open output is found again at its new place, 1, and the device stays open once.
    EXPECT_EQ (ports.getOutputIndex(), 1);
    EXPECT_EQ (rig.synth.numOpenOutputs (kSynthOut), 1);
    EXPECT_FALSE (ports.deviceListDiffers (ports.getSystemDevices (false), false));

    // The synthesizer's port disappears: its output is closed.
    rig.synth.setDevices (false, { kOtherOut });
    // Refreshing with the device gone closes it and sets the index back to -1.
    ports.refreshDeviceList (false);
    EXPECT_FALSE (ports.isOutputOpen());
    EXPECT_EQ (ports.getOutputIndex(), -1);
    EXPECT_EQ (rig.synth.numOpenOutputs (kSynthOut), 0);
}

TEST (MidiPorts, IndexesOutsideTheListsDoNothing)
{
    SynthRig rig;
    auto& ports = rig.hub.getPorts();
    // Indexes 5 and -1 lie outside the one-output list, so closePort ignores them.
    ports.closePort (false, 5);
    ports.closePort (false, -1);
    rig.hub.openPort (false, 7);
    EXPECT_FALSE (ports.isOutputOpen());   // opening closes what was open first
    // Choice 9 is past the list: it opens nothing and keeps the stored name.
    rig.hub.chooseOutputPort (9);
    EXPECT_FALSE (ports.isOutputOpen());
    EXPECT_EQ (rig.hub.getStoredPortNames()[1], "Simulated Synth");
}

// ---- channel messages ---------------------------------------------------------------------------

TEST (MidiPorts, ChannelAndVelocityRules)
{
    using Send = std::function<void (SynthRig&)>;
    // Each case sends through a fresh rig and compares every message the synthesizer received.
    struct Case { const char* what; Send send; std::vector<Bytes> expected; };

    // Channels run 1 to 16, with 0 taken as 1, and 17 or -1 send nothing. Controller bytes are
    // masked to seven bits: 200 & 0x7F is 72 (0x48), 300 & 0x7F is 44 (0x2C). Pitch bend 8192
    // splits into a low part of 0 and a high part of 64 (0x40). Note-on velocity is clamped to
    // 1..127, so 0 never acts as a note-off; note-off sends velocity 0. Program 127, being 3 * 40
    // + 7, sends bank 3 on CC 32, then program 7.
    const Case cases[] = {
        { "CC channel 0 goes on 1",   [] (SynthRig& r) { r.hub.getPorts().sendControlChange (0, 7, 100); },  { { 0xB0, 7, 100 } } },
        { "CC channel 16",            [] (SynthRig& r) { r.hub.getPorts().sendControlChange (16, 7, 100); }, { { 0xBF, 7, 100 } } },
        { "CC channel 17: nothing",   [] (SynthRig& r) { r.hub.getPorts().sendControlChange (17, 7, 100); }, {} },
        { "CC channel -1: nothing",   [] (SynthRig& r) { r.hub.getPorts().sendControlChange (-1, 7, 100); }, {} },
        { "CC bytes masked",          [] (SynthRig& r) { r.hub.getPorts().sendControlChange (1, 200, 300); }, { { 0xB0, 0x48, 0x2C } } },
        { "PC channel 16",            [] (SynthRig& r) { r.hub.getPorts().sendProgramChange (16, 5); },      { { 0xCF, 5 } } },
        { "PC channel 17: nothing",   [] (SynthRig& r) { r.hub.getPorts().sendProgramChange (17, 5); },      {} },
        { "PC channel -1: nothing",   [] (SynthRig& r) { r.hub.getPorts().sendProgramChange (-1, 5); },      {} },
        { "PC 128: nothing",          [] (SynthRig& r) { r.hub.getPorts().sendProgramChange (1, 128); },     {} },
        { "PC -1: nothing",           [] (SynthRig& r) { r.hub.getPorts().sendProgramChange (1, -1); },      {} },
        { "pitch bend centre",        [] (SynthRig& r) { r.hub.getPorts().sendPitchBend (1, 8192); },        { { 0xE0, 0x00, 0x40 } } },
        { "pitch bend channel 17",    [] (SynthRig& r) { r.hub.getPorts().sendPitchBend (17, 8192); },       {} },
        { "poly pressure",            [] (SynthRig& r) { r.hub.getPorts().sendPolyPressure (2, 60, 100); },  { { 0xA1, 60, 100 } } },
        { "channel pressure",         [] (SynthRig& r) { r.hub.getPorts().sendChannelPressure (3, 90); },    { { 0xD2, 90 } } },
        { "velocity 200 is 127",      [] (SynthRig& r) { r.hub.sendNoteOn (1, 60, 200); },                   { { 0x90, 60, 127 } } },
        { "velocity 0 sounds as 1",   [] (SynthRig& r) { r.hub.sendNoteOn (1, 60, 0); },                     { { 0x90, 60, 1 } } },
        { "velocity -5 sounds as 1",  [] (SynthRig& r) { r.hub.sendNoteOn (1, 60, -5); },                    { { 0x90, 60, 1 } } },
        { "velocity 300 is 127",      [] (SynthRig& r) { r.hub.sendNoteOn (1, 60, 300); },                   { { 0x90, 60, 127 } } },
        { "velocity 1 and 127 stay",  [] (SynthRig& r) { r.hub.sendNoteOn (1, 60, 1); r.hub.sendNoteOn (1, 61, 127); },
                                                                                                              { { 0x90, 60, 1 }, { 0x90, 61, 127 } } },
        { "note 128: nothing",        [] (SynthRig& r) { r.hub.sendNoteOn (1, 128, 100); },                  {} },
        { "note on channel 17",       [] (SynthRig& r) { r.hub.sendNoteOn (17, 60, 100); },                  {} },
        { "note off channel 16",      [] (SynthRig& r) { r.hub.sendNoteOff (16, 60); },                      { { 0x8F, 60, 0 } } },
        { "note off channel 0",       [] (SynthRig& r) { r.hub.sendNoteOff (0, 60); },                       { { 0x80, 60, 0 } } },
        { "bank select and program",  [] (SynthRig& r) { r.hub.selectProgram (3 * 40 + 7, true, false); },   { { 0xB0, 32, 3 }, { 0xC0, 7 } } },
    };

    for (const auto& c : cases)
    {
        SynthRig rig;
        c.send (rig);
        ASSERT_TRUE (rig.settle());
        EXPECT_EQ (rig.synth.received(), c.expected) << c.what;
    }
}

// Channel n (1-16) goes out in the status byte's low four bits as n - 1.
TEST (MidiPorts, TheStatusByteCarriesTheChannelLessOne)
{
    SynthRig rig;
    for (int channel = 1; channel <= 16; ++channel)
    {
        SCOPED_TRACE (channel);
        rig.hub.sendNoteOn (channel, 48, 100);
        rig.hub.sendNoteOff (channel, 48);
        rig.hub.getPorts().sendPitchBend (channel, 8192);
        rig.hub.getPorts().sendControlChange (channel, 1, 10);
        ASSERT_TRUE (rig.settle());
        // n is the channel less one, ORed into the low four bits: channel 16 gives 0x9F for a
        // note-on.
        const auto n = (juce::uint8) (channel - 1);
        // takeReceived empties the record, so each channel's check sees only its own four
        // messages.
        EXPECT_EQ (rig.synth.takeReceived(), (std::vector<Bytes> { { (juce::uint8) (0x90 | n), 48, 100 },
                                                                    { (juce::uint8) (0x80 | n), 48, 0 },
                                                                    { (juce::uint8) (0xE0 | n), 0x00, 0x40 },
                                                                    { (juce::uint8) (0xB0 | n), 1, 10 } }));
    }
}

TEST (MidiPorts, NothingIsSentWhileNoOutputIsOpen)
{
    SimulatedSynth synth;
    MidiCntrState hub (synth);
    auto& ports = hub.getPorts();
    // 600 bytes, more than one 256-byte piece at the default piece size.
    const auto block = sysexBlock (600);

    ports.sendControlChange (1, 7, 1);
    ports.sendProgramChange (1, 1);
    ports.sendPitchBend (1, 1);
    ports.sendPolyPressure (1, 1, 1);
    ports.sendChannelPressure (1, 1);
    ports.sendSysex (block.data(), block.size());
    hub.sendNoteOn (1, 60, 100);
    hub.sendParameterNrpn (17, 5);
    hub.sendGlobalNrpn (1027, 5);
    hub.requestGlobals();

    // Opening an output afterwards releases nothing sent while none was open: nothing was queued
    // for it.
    hub.chooseOutputPort (1);
    ASSERT_TRUE (ports.waitUntilSent (5000));
    EXPECT_TRUE (synth.received().empty());
}

// ---- SysEx and long blocks ------------------------------------------------------------------

TEST (MidiPorts, LongSysexGoesOutInOrderedPieces)
{
    struct Case { int choice; int size; std::vector<size_t> pieces; };
    // choice sets the largest piece: 0 gives 256 bytes, 1 and 7 give 6000. So 600 bytes at choice
    // 0 go out as 256 + 256 + 88, and 12500 at choice 7 as 6000 + 6000 + 500.
    const Case cases[] = {
        { 0, 256, { 256 } },
        { 0, 257, { 256, 1 } },
        { 0, 600, { 256, 256, 88 } },
        { 1, 600, { 600 } },
        { 1, 6000, { 6000 } },
        { 1, 6001, { 6000, 1 } },
        { 7, 12500, { 6000, 6000, 500 } },
    };

    for (const auto& c : cases)
    {
        SynthRig rig;
        auto& ports = rig.hub.getPorts();
        ports.setSysexSizeChoice (c.choice);
        const auto block = sysexBlock (c.size);

        // The controllers before and after check that every piece stays between them, in order.
        ports.sendControlChange (1, 7, 1);
        ports.sendSysex (block.data(), block.size());
        ports.sendControlChange (1, 7, 2);
        ASSERT_TRUE (rig.settle());

        const auto got = rig.synth.received();
        ASSERT_EQ (got.size(), c.pieces.size() + 2) << c.size;
        EXPECT_EQ (got.front(), (Bytes { 0xB0, 7, 1 }));
        EXPECT_EQ (got.back(), (Bytes { 0xB0, 7, 2 }));

        for (size_t i = 0; i < c.pieces.size(); ++i)
            EXPECT_EQ (got[i + 1].size(), c.pieces[i]) << c.size << " piece " << i;
        // Joined, the pieces give back the block byte for byte, so none was reordered, cut or
        // doubled.
        EXPECT_EQ (join (std::vector<Bytes> (got.begin() + 1, got.end() - 1)), block) << c.size;
    }
}

TEST (MidiPorts, LongSysexNeitherBlocksTheCallerNorDropsWhatWasQueued)
{
    SynthRig rig;
    auto& ports = rig.hub.getPorts();
    const auto block = sysexBlock (1000);

    // The device is stuck in its first send; the callers go on queueing.
    rig.synth.holdOutput (true);
    ports.sendControlChange (1, 7, 1);
    ports.sendControlChange (1, 7, 2);
    ports.sendSysex (block.data(), block.size());
    rig.hub.sendParameterNrpn (17, 64);
    // The calls above have already returned while the device holds, but the short wait for
    // delivery fails.
    EXPECT_FALSE (ports.waitUntilSent (20));

    rig.synth.holdOutput (false);
    ASSERT_TRUE (rig.settle());

    const auto got = rig.synth.received();
    const std::vector<Bytes> head { { 0xB0, 7, 1 }, { 0xB0, 7, 2 } };
    // 2 controllers, 4 SysEx pieces (1000 bytes at 256 per piece: 256 * 3 + 232) and the 4
    // messages of the NRPN.
    ASSERT_EQ (got.size(), 2u + 4u + 4u);
    EXPECT_EQ (std::vector<Bytes> (got.begin(), got.begin() + 2), head);
    EXPECT_EQ (got[2].size(), 256u);
    EXPECT_EQ (got[5].size(), 232u);
    EXPECT_EQ (join (std::vector<Bytes> (got.begin() + 2, got.begin() + 6)), block);
    EXPECT_EQ (std::vector<Bytes> (got.begin() + 6, got.end()), fullNrpn (1, 17, 64));
    // The NRPN queued behind the held pieces still reached the edit buffer.
    EXPECT_EQ (rig.synth.getEditBuffer()[17], 64);
}

TEST (MidiPorts, AShortBlockSendsItsFirstCompleteMessage)
{
    SynthRig rig;
    // Only 0xF0 through the first 0xF7 goes out; the trailing 0x90 0x3C is dropped.
    const Bytes block { 0xF0, 0x01, 0xF7, 0x90, 0x3C };
    rig.hub.getPorts().sendSysex (block.data(), block.size());
    // A block not starting with 0xF0 sends nothing at all.
    const Bytes stray { 0x12, 0x34 };
    rig.hub.getPorts().sendSysex (stray.data(), stray.size());
    ASSERT_TRUE (rig.settle());
    EXPECT_EQ (rig.synth.received(), (std::vector<Bytes> { { 0xF0, 0x01, 0xF7 } }));
}
