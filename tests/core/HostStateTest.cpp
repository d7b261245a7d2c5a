// The host's saved state: the bank block, then the values of the host
// parameters the block does not hold. A restore brings every parameter back
// to what the host read when it saved, and sends nothing.
#include "support/Bytes.h"
#include "support/SynthRig.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kBankSize = 5273;
constexpr int kValuesHeaderSize = 30;
constexpr int kNumSavedValues = 259;   // PROGRAM, then host indexes 59-316
constexpr int kStateSize = kBankSize + kValuesHeaderSize + 2 * kNumSavedValues;

constexpr int kProgram = 0, kFilterCutoff = 19, kCc74 = 133, kAt60 = 247, kPitchBend = 315, kChannelPressure = 316;

// The offset of the saved value of host parameter h.
size_t offsetOfValue (int h)
{
    const int n = h == kProgram ? 0 : h - 58;
    return (size_t) (kBankSize + kValuesHeaderSize + 2 * n);
}

void expectReads (const ProcessorRig& rig, const std::vector<float>& expected, const char* when)
{
    const auto now = rig.parameterValues();
    for (size_t h = 0; h < now.size(); ++h)
        EXPECT_EQ (now[h], expected[h]) << when << ": host " << h << " " << rig.processor.getParameters()[(int) h]->getName (32);
}

// A processor on MIDI channel 5 whose live values are not their defaults:
// the location, a controller, a poly pressure, pitch bend, channel pressure.
struct LiveRig : ProcessorRig
{
    explicit LiveRig (int location = 41, float level = 1.0f)
    {
        hub.setMidiChannel (5);
        set (kProgram, (float) location / 399.0f);
        set (kFilterCutoff, 0.25f);
        set (kCc74, level);
        set (kAt60, level);
        set (kPitchBend, level * 0.5f);
        set (kChannelPressure, level);
        settle();
        synth.takeReceived();
    }

    void set (int h, float x) { processor.getParameters()[h]->setValue (x); }
};
} // namespace

TEST (HostState, TheBankBlockThenTheValuesBesideIt)
{
    LiveRig rig;
    // The first block taken stores the edit buffer into program 0 (the host
    // chose none yet): the blocks compared are taken after it.
    juce::MemoryBlock bank;
    rig.processor.getBankBlock (bank);
    bank.reset();
    rig.processor.getBankBlock (bank);
    const auto state = bytesOf (rig.savedState());

    ASSERT_EQ (state.size(), (size_t) kStateSize);
    EXPECT_EQ (firstBytes (state, kBankSize), bytesOf (bank));
    EXPECT_EQ (slice (state, kBankSize, kBankSize + kValuesHeaderSize), bytesOfText ("Ph_5KorvexHostValuesVersion100"));

    // Each value as its high and low seven bits.
    struct Case { int host; Bytes bytes; };
    const Case cases[] = {
        { kProgram, { 0, 41 } },                  // group 1 slot 1
        { kCc74, { 0, 127 } },
        { kAt60, { 0, 127 } },
        { kPitchBend, { 64, 0 } },                // 8,192
        { kChannelPressure, { 0, 127 } },
        { 59, { 0, 0 } },                         // CC# 0, never set
    };
    for (const auto& c : cases)
        EXPECT_EQ (slice (state, offsetOfValue (c.host), offsetOfValue (c.host) + 2), c.bytes) << c.host;
}

TEST (HostState, EveryParameterReadsBackWhatItReadWhenSaved)
{
    for (const bool programChange : { false, true })
    {
        SCOPED_TRACE (programChange ? "program change option on" : "off");
        LiveRig rig;
        rig.hub.setProgramChangeOption (programChange);
        const auto saved = rig.parameterValues();
        const auto state = rig.savedState();

        // Every parameter moved, PROGRAM first: with the option on it loads a program.
        juce::Random random (5);
        for (int h = 0; h < rig.processor.getNumParameters(); ++h)
            rig.set (h, random.nextFloat());
        ASSERT_TRUE (rig.settle());
        rig.synth.takeReceived();

        rig.processor.setStateInformation (state.getData(), (int) state.getSize());
        expectReads (rig, saved, "at once");
        ASSERT_TRUE (rig.settle());
        expectReads (rig, saved, "once settled");
        EXPECT_TRUE (rig.synth.received().empty());
        EXPECT_EQ (bytesOf (rig.savedState()), bytesOf (state));
    }
}

TEST (HostState, WithoutAWholeSecondPartTheValuesStayAsTheyAre)
{
    // Saved by one instance; restored into another whose live values differ.
    LiveRig source (41, 1.0f);
    source.processor.changeProgramName (3, "From Source");
    const auto state = bytesOf (source.savedState());
    const float cutoff = source.processor.getParameters()[kFilterCutoff]->getValue();

    struct Case { const char* what; Bytes bytes; };
    const Case cases[] = {
        { "the bank block alone", firstBytes (state, kBankSize) },
        { "one byte short", firstBytes (state, state.size() - 1) },
        { "one byte more", join<juce::uint8> ({ state, { 0 } }) },
        { "another header", withByte (state, kBankSize + 4, 'X') },
        { "a byte above 127", withByte (state, offsetOfValue (kAt60) + 1, 0x80) },
        { "a controller above 127", withByte (state, offsetOfValue (kCc74), 1) },
        { "a location above 399", withByte (state, offsetOfValue (kProgram), 3) },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        LiveRig rig (7, 0.25f);
        const auto before = rig.parameterValues();

        rig.processor.setStateInformation (c.bytes.data(), (int) c.bytes.size());
        EXPECT_EQ (rig.processor.getProgramName (3), "From Source");   // the bank block was read
        EXPECT_EQ (rig.processor.getParameters()[kFilterCutoff]->getValue(), cutoff);   // and the edit
        for (const int h : { kProgram, kCc74, kAt60, kPitchBend, kChannelPressure })
            EXPECT_EQ (rig.processor.getParameters()[h]->getValue(), before[(size_t) h]) << h;
        ASSERT_TRUE (rig.settle());
        EXPECT_TRUE (rig.synth.received().empty());
    }
}
