/*
 * Feeds kInputs fuzzed MIDI inputs through the simulated synthesizer into the hub and checks slots
 * after every piece: at most one stored program may change, and when the input itself caused it,
 * it must be the slot its dump header addresses. MidiFuzzer draws every value from one seeded
 * generator, so a failing run repeats exactly. validMessage builds plausible messages, mutate
 * damages them and pieces splits them. Between inputs the test also sends NRPNs, passes an empty
 * partial SysEx, flushes synth values, starts and ends group transfers and pumps answers. It then
 * checks the hub's invariants and drains its message queue.
 */
#include "support/SynthRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

// Random and mutated MIDI into the plug-in's input, through the simulated
// synthesizer: the plug-in keeps working and no record changes that the
// input did not address.
namespace
{
constexpr int kInputs = 3000;

class MidiFuzzer
{
public:
    explicit MidiFuzzer (juce::uint32 seed) : random (seed) {}

    // Divides by n, so n must be positive; every call here passes at least 1, including the
    // size-based ones, whose containers are never empty at that point.
    int below (int n) { return (int) (random() % (juce::uint32) n); }
    bool chance (int oneIn) { return below (oneIn) == 0; }
    juce::uint8 anyByte() { return (juce::uint8) random(); }
    juce::uint8 dataByte() { return (juce::uint8) (random() & 0x7F); }

    Bytes randomBytes()
    {
        // Usually 1 to 8 bytes, one time in ten up to 400; never empty, so the test can always
        // read piece[0].
        Bytes b ((size_t) (1 + below (chance (10) ? 400 : 8)));
        for (auto& x : b)
            x = anyByte();
        return b;
    }

    // A message the synthesizer could send, often addressing places that do not exist.
    Bytes validMessage (const SimulatedSynth& synth)
    {
        static const int controllers[] = { 0, 1, 6, 7, 32, 38, 98, 99, 64, 121 };
        // ORs a random low nibble 0–15 into the given status kind.
        const auto status = [this] (int kind) { return (juce::uint8) (kind | below (16)); };

        switch (below (11))
        {
            case 0:
            case 1:
            {
                // The modulo keeps programDump's arguments below 10 and 40, then bytes 4 and 5 are
                // overwritten with the unreduced values. For example, bank 11 and prog 42 copy
                // slot (1, 2) but the header claims 11/42.
                const int bank = below (12), prog = below (44);
                auto dump = synth.programDump (bank % 10, prog % 40);
                dump[4] = (juce::uint8) bank;
                dump[5] = (juce::uint8) prog;
                return dump;
            }
            case 2: return synth.editBufferDump();
            case 3:
            {
                Bytes g { 0xF0, 0x01, 0x32, 0x0F };
                for (int i = below (130); --i >= 0;)
                    g.push_back (dataByte());
                g.push_back (0xF7);
                return g;
            }
            case 4: return { status (0xB0), (juce::uint8) controllers[below (10)], dataByte() };
            case 5: return { status (0xB0), (juce::uint8) (96 + below (4)), (juce::uint8) below (2) };
            case 6: return { status (0xC0), dataByte() };
            // 0x80 + 16 * 0..6 gives the status kinds 0x80 to 0xE0.
            case 7: return { status (0x80 + 16 * below (7)), dataByte(), dataByte() };
            case 8: return { 0xF0, 0x7E, dataByte(), 0x06, 0x02, dataByte(), 0xF7 };
            case 9: return { 0xF0, 0x01, 0x32, (juce::uint8) below (20), dataByte(), dataByte(), 0xF7 };
            default: return { (juce::uint8) (0xF8 + below (8)) };
        }
    }

    void mutate (Bytes& m)
    {
        // One to three changes; none of the cases can empty the message (truncation keeps at least
        // one byte, pop_back needs two).
        for (int n = 1 + below (3); --n >= 0 && ! m.empty();)
        {
            switch (below (7))
            {
                case 0: m[(size_t) below ((int) m.size())] = anyByte(); break;
                case 1: m.resize ((size_t) (1 + below ((int) m.size()))); break;
                case 2: for (int i = below (300); --i >= 0;) m.push_back (dataByte()); break;
                // Inserts a byte 0xF8–0xFF before a random existing byte, never after the last
                // one.
                case 3: m.insert (m.begin() + below ((int) m.size()), (juce::uint8) (0xF8 + below (8))); break;
                case 4: if (m.size() > 2) m[(size_t) (1 + below (2))] = dataByte(); break;
                case 5: if (m.size() > 1) m.pop_back(); break;
                default: m[(size_t) below ((int) m.size())] = dataByte(); break;
            }
        }
    }

    // One input as the synthesizer would deliver it: whole or in pieces.
    std::vector<Bytes> pieces (const Bytes& m)
    {
        // Only messages of four or more bytes are split, and only one time in four.
        if (m.size() < 4 || ! chance (4))
            return { m };
        std::vector<Bytes> parts;
        size_t from = 0;
        // One or two cuts, each taking at least one byte. The loop stops while at least one byte
        // is left, so every part is non-empty; with six bytes and from 0, to falls in 1..5.
        for (int cuts = 1 + below (2); cuts > 0 && from < m.size() - 1; --cuts)
        {
            const size_t to = from + 1 + (size_t) below ((int) (m.size() - from - 1));
            parts.emplace_back (m.begin() + (long) from, m.begin() + (long) to);
            from = to;
        }
        parts.emplace_back (m.begin() + (long) from, m.end());
        return parts;
    }

private:
    std::mt19937 random;
};

// Uses ASSERT, so a failure only returns from this helper; the test loop notices it through
// HasFatalFailure.
void expectHubIntact (MidiCntrState& hub, int input)
{
    for (int g = 0; g < kNumGroups; ++g)
        ASSERT_EQ (hub.getGroup (g)->getNumStoredBytes(), kGroupBytes) << "input " << input;
    ASSERT_EQ (hub.getProgramGroup().getNumStoredBytes(), kGroupBytes) << "input " << input;
    ASSERT_TRUE (juce::isPositiveAndBelow (hub.getCurrentGroup(), kNumGroups)) << "input " << input;
    ASSERT_TRUE (juce::isPositiveAndBelow (hub.getCurrentSlot(), kSlotsPerGroup)) << "input " << input;
    ASSERT_TRUE (hub.getMidiChannel() >= 1 && hub.getMidiChannel() <= 16) << "input " << input;
}

// At most the one slot that the SysEx begun by `start` addresses changed.
void expectOnlyAddressedSlot (const std::vector<ProgramRecord>& before, const std::vector<ProgramRecord>& after,
                              const Bytes& start, bool fromOwnInput, int input)
{
    // A changed slot from the input must be named by lastStart: at least six bytes, bytes 1–3
    // equal to 01 32 02, and start[4] * kSlotsPerGroup + start[5] equal to its index (bank 2, prog
    // 5 names slot 2 * kSlotsPerGroup + 5).
    int changed = 0;
    for (size_t i = 0; i < before.size(); ++i)
    {
        if (before[i] == after[i])
            continue;
        ++changed;
        if (fromOwnInput)
        {
            ASSERT_GE (start.size(), 6u) << "input " << input;
            EXPECT_EQ (start[1], 0x01);
            EXPECT_EQ (start[2], 0x32);
            EXPECT_EQ (start[3], 0x02);
            EXPECT_EQ ((size_t) (start[4] * kSlotsPerGroup + start[5]), i) << "input " << input;
        }
    }
    EXPECT_LE (changed, 1) << "input " << input;
}
} // namespace

TEST (FuzzIncomingMidi, RandomAndMutatedInputCorruptsNothing)
{
    ProcessorRig rig;
    rig.synth.fillWithRandomPrograms (4242);
    rig.synth.setAnswer (SimulatedSynth::Answer::whenPumped);
    const auto& table = rig.hub.getParameterTable();
    MidiFuzzer fuzz (20240611);

    Bytes lastStart;
    // Snapshot that checkSlots advances after each comparison, so every check sees only the
    // changes made since the previous one.
    auto slots = allSlots (rig.hub);
    const auto checkSlots = [&] (bool fromOwnInput, int input) {
        const auto now = allSlots (rig.hub);
        expectOnlyAddressedSlot (slots, now, lastStart, fromOwnInput, input);
        slots = now;
    };

    for (int input = 0; input < kInputs; ++input)
    {
        // A third of the inputs are raw random bytes and the rest are built messages; two thirds
        // of either kind are then mutated.
        auto message = fuzz.chance (3) ? fuzz.randomBytes() : fuzz.validMessage (rig.synth);
        if (! fuzz.chance (3))
            fuzz.mutate (message);

        // Each piece is sent on its own and checked at once. A piece starting with F0 restarts
        // lastStart, and a continuation whose bytes other than the last are data bytes is appended
        // to it, so a dump split across pieces still shows its whole address.
        for (const auto& piece : fuzz.pieces (message))
        {
            // The start of the SysEx being gathered, as far as its address.
            if (piece[0] == 0xF0)
                lastStart = piece;
            else if (std::all_of (piece.begin(), piece.end() - 1, [] (auto b) { return b < 0x80; }))
                lastStart.insert (lastStart.end(), piece.begin(), piece.end());
            rig.synth.sendBytes (piece);
            checkSlots (true, input);
        }

        // Whole NRPNs, to numbers with and without a parameter and any value.
        if (fuzz.chance (6))
            rig.synth.sendNrpn (fuzz.below (110), fuzz.below (16384));

        if (fuzz.chance (20))
        {
            rig.hub.handlePartialSysexMessage (nullptr, nullptr, 0, 0.0);
            checkSlots (true, input);
        }

        if (fuzz.chance (8))
        {
            // Values from the synthesizer reach the edit buffer clamped to each parameter's range.
            const auto before = rig.hub.getEditBuffer();
            rig.processor.flushSynthValues();
            const auto after = rig.hub.getEditBuffer();
            // Only parameter ids 0–99 that actually changed are compared with the table's maximum.
            for (int id = 0; id <= 99; ++id)
                if (before[(size_t) id] != after[(size_t) id])
                    EXPECT_LE (after[(size_t) id], table.getMaximum (id)) << "input " << input << " id " << id;
        }

        if (fuzz.chance (60))
            rig.hub.startGroupReceive (fuzz.chance (2) ? 0 : 7 + fuzz.below (3), fuzz.below (12));
        if (fuzz.chance (60))
            rig.hub.endGroupTransfer();
        if (fuzz.chance (10))
        {
            rig.settle();
            rig.synth.pumpAnswers (1);
            // Slots changed by answers pumped here are not tied to lastStart, so only the
            // at-most-one count applies.
            checkSlots (false, input);
        }

        expectHubIntact (rig.hub, input);
        // Drained every input so the queue does not grow across the run; HasFatalFailure then
        // stops at the first failed ASSERT, whose message names the input.
        rig.hub.getMessageCodeQueue().drain();
        if (HasFatalFailure())
            return;
    }

    // After the last input, pending synth and host values are flushed and settle must report
    // success.
    rig.processor.flushSynthValues();
    rig.hub.getHostValueQueue().drain();
    EXPECT_TRUE (rig.settle());
}
