/*
 * Sends each named kind of malformed or out-of-range MIDI through a simulated synthesizer to a
 * fresh rig's hub. It then compares a snapshot of every slot, the edit buffer, the globals, the
 * channel and the location with what the case allows. It also checks that no message codes other
 * than MIDI events were queued when nothing may change.
 */
#include "support/SynthRig.h"

#include <gtest/gtest.h>

#include <functional>

// Whatever arrives on the MIDI input, nothing outside the addressed record
// changes: every named kind of bad input is ignored or clamped.
namespace
{
struct HubState
{
    std::vector<ProgramRecord> slots;
    ProgramRecord editBuffer {};
    std::vector<int> globals;
    int channel = 0;
    int location = 0;

    // Snapshots every slot, the edit buffer, each global, the channel and the current location.
    static HubState of (const MidiCntrState& hub)
    {
        HubState state;
        state.slots = allSlots (hub);
        state.editBuffer = hub.getEditBuffer();
        for (int r = 0; r < MidiCntrState::kNumGlobals; ++r)
            state.globals.push_back (hub.getGlobal (r));
        state.channel = hub.getMidiChannel();
        state.location = hub.getCurrentLocation();
        return state;
    }

    bool operator== (const HubState& o) const
    {
        return slots == o.slots && editBuffer == o.editBuffer && globals == o.globals
               && channel == o.channel && location == o.location;
    }
};

Bytes sysexOfLength (size_t size)
{
    // A SysEx of exactly size bytes: F0 and five fixed bytes, 0x10 filler, then F7. size must be
    // at least 7 for the last writes to stay apart.
    Bytes b (size, 0x10);
    b[0] = 0xF0; b[1] = 0x01; b[2] = 0x32; b[3] = 0x02; b[4] = 2; b[5] = 3;
    b.back() = 0xF7;
    return b;
}

// Location 2 * 40 + 3 = 83, the slot a stored dump lands in.
constexpr int kGroup = 2, kSlot = 3, kLocation = kGroup * 40 + kSlot;
} // namespace

TEST (BadMidiInput, EachKindIsIgnoredOrClamped)
{
    // How the state may change: nothing, or the dump of group 2 slot 3 taken
    // as a single dump, or one edit-buffer byte.
    enum class Change { none, dumpStored, cutoffClamped };

    struct Case
    {
        const char* what;
        std::function<std::vector<Bytes> (const SimulatedSynth&)> messages;
        Change change;
        // When true, an empty partial-SysEx report follows the messages, standing for an input
        // that stops mid-message.
        bool partialReportAfter = false;
    };

    const auto dump = [] (const SimulatedSynth& s) { return s.programDump (kGroup, kSlot); };

    // Cases built with withByte change one byte of a valid dump for group 2 slot 3, at the index
    // the case names. Every case expects no change except the last three.
    const Case cases[] = {
        { "random data bytes",        [] (auto&) { return std::vector<Bytes> { { 0x12, 0x34, 0x56 } }; }, Change::none },
        { "lone F7",                  [] (auto&) { return std::vector<Bytes> { { 0xF7 } }; }, Change::none },
        { "empty SysEx",              [] (auto&) { return std::vector<Bytes> { { 0xF0, 0xF7 } }; }, Change::none },
        { "truncated dump",           [=] (auto& s) { auto d = dump (s); d.erase (d.end() - 2); return std::vector<Bytes> { d }; }, Change::none },
        { "dump without its end",     [=] (auto& s) { auto d = dump (s); d.pop_back(); return std::vector<Bytes> { d }; }, Change::none, true },
        { "oversize SysEx",           [] (auto&) { return std::vector<Bytes> { sysexOfLength (5000) }; }, Change::none },
        { "oversize SysEx in pieces", [] (auto&) { const auto b = sysexOfLength (9000);
                                                   // Three 3000-byte pieces of one 9000-byte SysEx.
                                                   return std::vector<Bytes> { slice (b, 0, 3000), slice (b, 3000, 6000), slice (b, 6000, 9000) }; }, Change::none },
        { "another maker",            [=] (auto& s) { return std::vector<Bytes> { withByte (dump (s), 1, 0x41) }; }, Change::none },
        { "another model",            [=] (auto& s) { return std::vector<Bytes> { withByte (dump (s), 2, 0x33) }; }, Change::none },
        { "status byte inside",       [=] (auto& s) { return std::vector<Bytes> { withByte (dump (s), 50, 0x90) }; }, Change::none },
        { "dump for bank 10",         [=] (auto& s) { return std::vector<Bytes> { withByte (dump (s), 4, 10) }; }, Change::none },
        { "dump for bank 127",        [=] (auto& s) { return std::vector<Bytes> { withByte (dump (s), 4, 127) }; }, Change::none },
        { "dump for slot 40",         [=] (auto& s) { return std::vector<Bytes> { withByte (dump (s), 5, 40) }; }, Change::none },
        { "unknown command",          [=] (auto& s) { return std::vector<Bytes> { withByte (dump (s), 3, 0x09) }; }, Change::none },
        { "identity reply",           [] (auto&) { return std::vector<Bytes> { { 0xF0, 0x7E, 0x00, 0x06, 0x02, 0x01, 0x32, 0x01, 0xF7 } }; }, Change::none },
        { "short global dump",        [] (auto&) { return std::vector<Bytes> { { 0xF0, 0x01, 0x32, 0x0F, 0x01, 0x02, 0x05, 0xF7 } }; }, Change::none },
        { "global dump without end",  [] (auto&) { auto g = Bytes { 0xF0, 0x01, 0x32, 0x0F }; g.resize (40, 0x05);
                                                   return std::vector<Bytes> { g }; }, Change::none, true },
        { "CC 32 beyond the groups",  [] (auto&) { return std::vector<Bytes> { { 0xB0, 32, 10 }, { 0xB0, 32, 127 } }; }, Change::none },
        { "program beyond the last",  [] (auto&) { return std::vector<Bytes> { { 0xB0, 32, 9 }, { 0xC0, 45 } }; }, Change::none },
        { "NRPN beyond the numbers",  [] (auto&) { return fullNrpn (1, 16383, 16383); }, Change::none },
        { "NRPN to a byte without host parameter",
                                      [] (auto&) { return fullNrpn (1, 60, 9); }, Change::none },
        { "truncated channel messages", [] (auto&) { return std::vector<Bytes> { { 0xB0, 7 }, { 0xC0 }, { 0x90 } }; }, Change::none },
        { "NRPN value beyond maximum", [] (auto&) { return fullNrpn (1, 17, 16383); }, Change::cutoffClamped },
        { "real-time bytes inside a SysEx", [=] (auto& s) { const auto d = dump (s);
                                      // Real-time bytes split the dump at byte 100, and the dump
                                      // must still be stored whole.
                                      return std::vector<Bytes> { slice (d, 0, 100), { 0xF8 }, { 0xFE }, slice (d, 100, d.size()) }; }, Change::dumpStored },
        { "pressure inside a SysEx",  [=] (auto& s) { const auto d = dump (s);
                                      return std::vector<Bytes> { slice (d, 0, 70), { 0xA0, 60, 16 }, { 0xD0, 9 }, slice (d, 70, d.size()) }; }, Change::dumpStored },
    };

    for (const auto& c : cases)
    {
        ProcessorRig rig;
        // Programs seeded with 99, then location group 9 slot 0, so a stored dump visibly moves
        // the location to 83.
        rig.synth.fillWithRandomPrograms (99);
        rig.hub.setCurrentLocation (9, 0);
        auto expected = HubState::of (rig.hub);
        // Draining first means only codes caused by the case's messages are checked.
        rig.hub.getMessageCodeQueue().drain();

        for (const auto& m : c.messages (rig.synth))
            rig.synth.sendBytes (m);
        if (c.partialReportAfter)
            rig.hub.handlePartialSysexMessage (nullptr, nullptr, 0, 0.0);
        // Pending synth values are flushed into the hub before its state is read.
        rig.processor.flushSynthValues();

        const auto codes = withoutMidiEvents (rig.hub.getMessageCodeQueue().drain());
        switch (c.change)
        {
            case Change::none:
                EXPECT_TRUE (codes.empty()) << c.what;
                break;
            case Change::dumpStored:
                // A stored dump sets slot 83 and the edit buffer to the synth's program and moves
                // the location there.
                expected.slots[(size_t) kLocation] = rig.synth.getProgram (kLocation);
                expected.editBuffer = rig.synth.getProgram (kLocation);
                expected.location = kLocation;
                break;
            case Change::cutoffClamped:
                // Byte 17 takes 120, the value the clamping gives for the NRPN value 16383.
                expected.editBuffer[17] = 120;
                break;
        }
        EXPECT_TRUE (HubState::of (rig.hub) == expected) << c.what;
    }
}
