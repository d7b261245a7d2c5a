#include "support/ExpectedCodes.h"
#include "support/HandClock.h"
#include "support/SynthRig.h"
#include "synth/SysexMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace
{
Bytes programRequest (int bank, int prog)
{
    return { 0xF0, 0x01, 0x32, 0x05, (juce::uint8) bank, (juce::uint8) prog, 0xF7 };
}

// What a whole receive of groups first to last posts: one progress code per
// program, then the end codes.
std::vector<MessageCode::Word> receiveCodes (int firstGroup, int lastGroup)
{
    std::vector<MessageCode::Word> codes;
    for (int g = firstGroup; g <= lastGroup; ++g)
        for (int s = 0; s < kSlotsPerGroup; ++s)
            codes.push_back (ExpectedCode::bulkProgramReceived (g, s));
    codes.push_back (ExpectedCode::programStored);
    codes.push_back (ExpectedCode::bulkReceiveDone);
    return codes;
}

// Its requests, one per program.
std::vector<Bytes> receiveRequests (int firstGroup, int lastGroup)
{
    std::vector<Bytes> requests;
    for (int g = firstGroup; g <= lastGroup; ++g)
        for (int s = 0; s < kSlotsPerGroup; ++s)
            requests.push_back (programRequest (g, s));
    return requests;
}

// A synthesizer answering by hand: the dumps of the first `count` slots of
// `bank`, each sent once every send before it has gone out. false when the
// sends did not finish.
bool answerByHand (SynthRig& rig, int bank, int count)
{
    for (int s = 0; s < count; ++s)
    {
        if (! rig.settle())
            return false;
        rig.synth.sendBytes (rig.synth.programDump (bank, s));
    }
    return rig.settle();
}
// A synthesizer on channel 5 with its own programs, answering when pumped,
// and an unsaved edit of program 1/7, where the player is: what a receive
// and the answers after it must leave as it is.
struct UnsavedEditBeforeAReceive
{
    explicit UnsavedEditBeforeAReceive (juce::uint32 programsSeed)
    {
        rig.hub.setMidiChannel (5);
        rig.synth.fillWithRandomPrograms (programsSeed);
        rig.synth.setAnswer (SimulatedSynth::Answer::whenPumped);
        rig.hub.selectProgram (47, false, false);
        rig.hub.setEditBufferByte (17, 99);
        editBuffer = rig.hub.getEditBuffer();
    }

    SynthRig rig;
    HandClock clock { rig.hub };
    ProgramRecord editBuffer;
};

// The location's program edited on the synthesizer's panel (FILTER CUTOFF
// moved one step), as it has it now.
ProgramRecord editOnThePanel (SimulatedSynth& synth, int location)
{
    auto program = synth.getProgram (location);
    program[17] = (juce::uint8) ((program[17] + 1) % 121);
    synth.setProgram (location, program);
    return program;
}

// What the hub must hold as dumps arrive after a receive has ended: its
// slots, the edit buffer shown and the location, which only a dump that
// loads moves, and the codes each arrival posts.
class HeldAsDumpsArrive
{
public:
    HeldAsDumpsArrive (const MidiCntrState& hub, const ProgramRecord& editBuffer, int location)
        : slots (allSlots (hub)), shown (editBuffer), current (location)
    {
    }

    // A program dump that loads: stored at its location, shown, the location current.
    void programLoads (int location, const ProgramRecord& program)
    {
        codes = { ExpectedCode::programStored, ExpectedCode::editBufferLoaded };
        slots[(size_t) location] = program;
        shown = program;
        current = location;
    }

    // An edit-buffer dump that loads: shown alone.
    void editBufferLoads (const ProgramRecord& program)
    {
        codes = { ExpectedCode::editBufferLoaded };
        shown = program;
    }

    // After an arrival: its codes (none unless it loaded), and what the hub holds.
    void expectHeld (SynthRig& rig, const testing::Message& trace)
    {
        EXPECT_EQ (rig.codes(), codes) << trace;
        EXPECT_EQ (rig.hub.getEditBuffer(), shown) << trace;
        EXPECT_EQ (rig.hub.getCurrentLocation(), current) << trace;
        EXPECT_TRUE (allSlots (rig.hub) == slots) << trace;
        codes.clear();
    }

private:
    std::vector<ProgramRecord> slots;
    ProgramRecord shown;
    int current;
    std::vector<MessageCode::Word> codes;
};
} // namespace

// Every receive mode, against a synthesizer that answers at once: the groups
// of the mode become its memory byte for byte, with one progress code per
// program and the end codes after the last one; nothing else changes.
TEST (SysexConversation, GroupReceivesMirrorTheSynthesizer)
{
    struct Case { int mode; int group; int firstGroup; int lastGroup; };
    const Case cases[] = {
        { 9, 0, 0, 9 },   // all groups
        { 7, 0, 0, 4 },   // user groups
        { 8, 0, 5, 9 },   // factory groups
        { 0, 2, 2, 2 },   // one group
        { 0, 9, 9, 9 },
    };

    for (const auto& c : cases)
    {
        SynthRig rig;
        rig.synth.fillWithRandomPrograms (77);
        const auto before = allSlots (rig.hub);
        const auto editBuffer = rig.hub.getEditBuffer();

        ASSERT_TRUE (rig.hub.startGroupReceive (c.mode, c.group));
        ASSERT_TRUE (rig.settle());

        EXPECT_EQ (rig.codes(), receiveCodes (c.firstGroup, c.lastGroup)) << "mode " << c.mode;
        EXPECT_EQ (rig.synth.received(), receiveRequests (c.firstGroup, c.lastGroup)) << "mode " << c.mode;

        const auto after = allSlots (rig.hub);
        for (int g = 0; g < kNumGroups; ++g)
            for (int s = 0; s < kSlotsPerGroup; ++s)
            {
                const auto i = (size_t) (g * kSlotsPerGroup + s);
                const bool received = g >= c.firstGroup && g <= c.lastGroup;
                EXPECT_EQ (after[i], received ? rig.synth.getProgram ((int) i) : before[i])
                    << "mode " << c.mode << " group " << g << " slot " << s;
            }

        EXPECT_EQ (rig.hub.getEditBuffer(), editBuffer);
        EXPECT_EQ (rig.hub.getCurrentLocation(), 0);
    }
}

// Pumped answers: each dump brings exactly the next request; after CANCEL
// the answer still on its way changes nothing and asks for nothing.
TEST (SysexConversation, AReceiveGoesOneRequestAtATimeAndEndsOnCancel)
{
    SynthRig rig;
    rig.synth.fillWithRandomPrograms (5);
    rig.synth.setAnswer (SimulatedSynth::Answer::whenPumped);
    const auto editBuffer = rig.hub.getEditBuffer();

    ASSERT_TRUE (rig.hub.startGroupReceive (7, 0));
    ASSERT_TRUE (rig.settle());
    EXPECT_EQ (rig.synth.numPendingAnswers(), 1);

    // Up to the end of group 3: the next request is group 4, slot 0.
    ASSERT_TRUE (answerInTurn (rig, 4 * kSlotsPerGroup));
    EXPECT_EQ (rig.synth.received().back(), programRequest (4, 0));
    EXPECT_EQ (rig.hub.getGroupTransfer().group.load(), 4);
    EXPECT_EQ (rig.codes().back(), ExpectedCode::bulkProgramReceived (3, 39));
    const auto slots = allSlots (rig.hub);

    rig.hub.endGroupTransfer();
    EXPECT_EQ (rig.synth.pumpAnswers(), 1);
    ASSERT_TRUE (rig.settle());

    EXPECT_TRUE (rig.codes().empty());
    EXPECT_EQ (rig.hub.getCurrentLocation(), 0);
    EXPECT_EQ (rig.hub.getEditBuffer(), editBuffer);
    EXPECT_TRUE (allSlots (rig.hub) == slots);
    EXPECT_EQ (rig.synth.received().back(), programRequest (4, 0));   // nothing further
}

// The synthesizer answers by hand here. Whatever comes that is not the dump
// of the location last requested is ignored: not stored, not loaded, not
// answered; the receive waits on for its own dump.
TEST (SysexConversation, AReceiveStoresOnlyTheProgramItAskedFor)
{
    struct Case { const char* what; int bank, prog; };
    const Case cases[] = {
        { "a stray dump of another group", 7, 39 },
        { "the answer naming the next slot", 3, 6 },
        { "a slot received before, again", 3, 2 },
    };

    for (const auto& c : cases)
    {
        SynthRig rig;
        rig.synth.fillWithRandomPrograms (8);
        rig.synth.setAnswer (SimulatedSynth::Answer::never);
        const auto editBuffer = rig.hub.getEditBuffer();

        ASSERT_TRUE (rig.hub.startGroupReceive (0, 3));
        ASSERT_TRUE (answerByHand (rig, 3, 5));
        ASSERT_EQ (rig.synth.takeReceived().back(), programRequest (3, 5));
        rig.codes();

        // The synthesizer's program there differs from the mirror's.
        rig.synth.setProgram (c.bank * 40 + c.prog, rig.synth.getProgram (399 - c.bank * 40 - c.prog));
        const auto slots = allSlots (rig.hub);
        rig.synth.sendBytes (rig.synth.programDump (c.bank, c.prog));
        ASSERT_TRUE (rig.settle());

        EXPECT_TRUE (allSlots (rig.hub) == slots) << c.what;
        EXPECT_EQ (rig.hub.getEditBuffer(), editBuffer) << c.what;
        EXPECT_EQ (rig.hub.getCurrentLocation(), 0) << c.what;
        EXPECT_TRUE (rig.codes().empty()) << c.what;
        EXPECT_TRUE (rig.synth.takeReceived().empty()) << c.what;
        EXPECT_EQ (rig.hub.programsReceived(), 5) << c.what;

        // The awaited answer still counts.
        rig.synth.sendBytes (rig.synth.programDump (3, 5));
        ASSERT_TRUE (rig.settle());
        EXPECT_EQ (rig.hub.getGroupSlot (3, 5), rig.synth.getProgram (3 * 40 + 5)) << c.what;
        EXPECT_EQ (rig.codes(), std::vector<MessageCode::Word> { ExpectedCode::bulkProgramReceived (3, 5) }) << c.what;
        EXPECT_EQ (rig.synth.takeReceived(), std::vector<Bytes> { programRequest (3, 6) }) << c.what;
    }
}

// A stray dump (group 7, slot 39) in the middle of a receive of the user
// groups: the receive goes on to the end of group 4 and the stray changes nothing.
TEST (SysexConversation, AStrayDumpNeitherEndsNorShortensAReceive)
{
    SynthRig rig;
    rig.synth.fillWithRandomPrograms (12);
    rig.synth.setAnswer (SimulatedSynth::Answer::whenPumped);
    const auto editBuffer = rig.hub.getEditBuffer();
    const auto factorySlot = rig.hub.getGroupSlot (7, 39);

    ASSERT_TRUE (rig.hub.startGroupReceive (7, 0));
    ASSERT_TRUE (answerInTurn (rig, 4));
    rig.synth.sendBytes (rig.synth.programDump (7, 39));
    ASSERT_TRUE (answerInTurn (rig));

    EXPECT_EQ (rig.codes(), receiveCodes (0, 4));

    for (int i = 0; i < 5 * kSlotsPerGroup; ++i)
        ASSERT_EQ (rig.hub.getGroupSlot (i / 40, i % 40), rig.synth.getProgram (i)) << i;
    EXPECT_EQ (rig.hub.getGroupSlot (7, 39), factorySlot);
    EXPECT_EQ (rig.hub.getEditBuffer(), editBuffer);
    EXPECT_EQ (rig.hub.getCurrentLocation(), 0);
}

// A slow synthesizer: group 2 is cancelled while the request for (2, 11) is
// unanswered and another group is received at once, within the answer time;
// the synthesizer answers everything in order. Only the new group changes;
// nothing else is asked for. Received again, group 2 takes its own answer of
// (2, 11): a program edited there on the panel afterwards loads. Otherwise
// it is a dump of the location awaited at CANCEL, and is passed over.
TEST (SysexConversation, ANewReceiveIsNotDisturbedByAnswersToACancelledOne)
{
    for (const int group : { 4, 2 })
    {
        SCOPED_TRACE (testing::Message() << "group " << group);
        SynthRig rig;
        HandClock clock (rig.hub);
        rig.hub.setMidiChannel (5);
        rig.synth.fillWithRandomPrograms (31);
        rig.synth.setAnswer (SimulatedSynth::Answer::whenPumped);
        const auto editBuffer = rig.hub.getEditBuffer();

        ASSERT_TRUE (rig.hub.startGroupReceive (0, 2));
        ASSERT_TRUE (answerInTurn (rig, 11));
        const auto before = allSlots (rig.hub);

        rig.hub.endGroupTransfer();
        ASSERT_TRUE (rig.hub.startGroupReceive (0, group));
        ASSERT_TRUE (rig.settle());
        rig.synth.takeReceived();
        rig.codes();
        EXPECT_EQ (rig.synth.numPendingAnswers(), 2);

        ASSERT_TRUE (answerInTurn (rig));

        EXPECT_EQ (rig.codes(), receiveCodes (group, group));
        auto requests = receiveRequests (group, group);
        requests.erase (requests.begin());   // taken before the answers
        EXPECT_EQ (rig.synth.received(), requests);

        auto after = allSlots (rig.hub);
        for (int i = 0; i < 400; ++i)
            ASSERT_EQ (after[(size_t) i], i / 40 == group ? rig.synth.getProgram (i) : before[(size_t) i]) << i;
        EXPECT_EQ (rig.hub.getEditBuffer(), editBuffer);
        EXPECT_EQ (rig.hub.getCurrentLocation(), 0);

        const int awaitedAtCancel = 2 * kSlotsPerGroup + 11;
        const auto program = editOnThePanel (rig.synth, awaitedAtCancel);
        clock.advance (500);
        rig.synth.sendProgramDump (2, 11);

        const bool loads = group == 2;
        EXPECT_EQ (rig.hub.getEditBuffer(), loads ? program : editBuffer);
        EXPECT_EQ (rig.hub.getCurrentLocation(), loads ? awaitedAtCancel : 0);
        if (loads)
            after[(size_t) awaitedAtCancel] = program;
        EXPECT_TRUE (allSlots (rig.hub) == after);
    }
}

// After CANCEL every dump of the location the receive awaited (its late
// answer, each copy of it) is ignored within the answer time; a dump the
// receive neither took nor awaited is a single dump as ever.
TEST (SysexConversation, AfterCancelOnlyTheAwaitedAnswerIsIgnored)
{
    constexpr juce::uint32 answerTime = ReceiveConversation::kAnswerTimeoutMs;
    struct Case { juce::uint32 delay; int bank, prog; bool ignored; };
    const Case cases[] = {
        { 0, 2, 11, true },
        { answerTime - 1, 2, 11, true },
        { answerTime, 2, 11, false },
        { 0, 2, 12, false },
        { 0, 6, 11, false },
    };

    for (const auto& c : cases)
    {
        SynthRig rig;
        HandClock clock (rig.hub);
        rig.synth.fillWithRandomPrograms (17);
        rig.synth.setAnswer (SimulatedSynth::Answer::never);
        const auto editBuffer = rig.hub.getEditBuffer();

        ASSERT_TRUE (rig.hub.startGroupReceive (0, 2));
        ASSERT_TRUE (answerByHand (rig, 2, 11));
        rig.hub.endGroupTransfer();
        rig.codes();
        rig.synth.takeReceived();

        clock.advance (c.delay);
        const auto dump = rig.synth.programDump (c.bank, c.prog);
        const auto program = rig.synth.getProgram (c.bank * 40 + c.prog);
        rig.synth.sendBytes (dump);
        ASSERT_TRUE (rig.settle());

        const auto trace = testing::Message() << "delay " << c.delay << " location " << c.bank << "/" << c.prog;
        const std::vector<MessageCode::Word> single { ExpectedCode::programStored, ExpectedCode::editBufferLoaded };
        EXPECT_EQ (rig.codes(), c.ignored ? std::vector<MessageCode::Word>() : single) << trace;
        EXPECT_EQ (rig.hub.getEditBuffer(), c.ignored ? editBuffer : program) << trace;
        EXPECT_EQ (rig.hub.getCurrentLocation(), c.ignored ? 0 : c.bank * 40 + c.prog) << trace;
        EXPECT_TRUE (rig.synth.received().empty()) << trace;

        // A second copy fares as the first.
        rig.synth.sendBytes (dump);
        EXPECT_EQ (rig.hub.getEditBuffer(), c.ignored ? editBuffer : program) << trace;
        EXPECT_EQ (rig.hub.getCurrentLocation(), c.ignored ? 0 : c.bank * 40 + c.prog) << trace;
    }
}

// A MIDI merger or a thru loop doubles every answer. A receive of group 2
// that completes, and one cancelled while the answer for (2, 11) is on its
// way: the copies still coming after the receive change nothing within the
// answer time, however late in it they come. Later, a copy is a program the
// synthesizer sent of its own: a single dump, as ever.
TEST (SysexConversation, AnswersThatComeTwiceChangeNothingAfterTheReceive)
{
    constexpr juce::uint32 answerTime = ReceiveConversation::kAnswerTimeoutMs;
    struct Case { const char* what; int cancelAfter; juce::uint32 delay; bool lastCopyLoads; };
    const Case cases[] = {
        { "completed", -1, 0, false },
        { "completed, the copy late in the answer time", -1, answerTime - 1, false },
        { "completed, the copy after the answer time", -1, answerTime, true },
        { "cancelled", 11, 0, false },
        { "cancelled, the copies late in the answer time", 11, answerTime - 1, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        UnsavedEditBeforeAReceive at (23);
        auto& [rig, clock, editBuffer] = at;
        rig.synth.setCopiesOfEachAnswer (2);
        const auto before = allSlots (rig.hub);
        rig.codes();

        ASSERT_TRUE (rig.hub.startGroupReceive (0, 2));
        const int taken = c.cancelAfter < 0 ? kSlotsPerGroup : c.cancelAfter;
        while (rig.hub.programsReceived() < taken)
        {
            ASSERT_TRUE (rig.settle());
            ASSERT_EQ (rig.synth.pumpAnswers (1), 1);
        }
        ASSERT_TRUE (rig.settle());
        if (c.cancelAfter >= 0)
            rig.hub.endGroupTransfer();

        auto codes = receiveCodes (2, 2);
        if (c.cancelAfter >= 0)
            codes.resize ((size_t) taken);   // no end codes
        EXPECT_EQ (rig.codes(), codes);
        auto requests = receiveRequests (2, 2);
        requests.resize ((size_t) juce::jmin (taken + 1, kSlotsPerGroup));
        EXPECT_EQ (rig.synth.takeReceived(), requests) << "each asked for once";

        // What is still on its way: the second copy of the last answer taken,
        // and after CANCEL both copies of the answer awaited.
        EXPECT_EQ (rig.synth.numPendingAnswers(), c.cancelAfter < 0 ? 1 : 3);
        clock.advance (c.delay);
        rig.synth.pumpAnswers();
        ASSERT_TRUE (rig.settle());

        const int last = 2 * kSlotsPerGroup + taken - 1;
        const std::vector<MessageCode::Word> single { ExpectedCode::programStored, ExpectedCode::editBufferLoaded };
        EXPECT_EQ (rig.codes(), c.lastCopyLoads ? single : std::vector<MessageCode::Word>());
        EXPECT_EQ (rig.hub.getEditBuffer(), c.lastCopyLoads ? rig.synth.getProgram (last) : editBuffer);
        EXPECT_EQ (rig.hub.getCurrentLocation(), c.lastCopyLoads ? last : 47);
        EXPECT_TRUE (rig.synth.received().empty()) << "nothing asked for afterwards";
        const auto after = allSlots (rig.hub);
        for (int i = 0; i < kNumLocations; ++i)
            ASSERT_EQ (after[(size_t) i], i / 40 == 2 && i % 40 < taken ? rig.synth.getProgram (i) : before[(size_t) i]) << i;
    }
}

// After a receive of group 2, the user sends programs from the synthesizer's
// front panel, and an answer may still come. A program edited there carries
// new bytes: a single dump as ever (stored, loaded, its location current),
// also of a location the receive took; the answer's bytes again after it
// are the synthesizer's word too. The same bytes as the answer before that
// are a copy of it, and change nothing. After CANCEL or a stall, nothing
// tells the late answer from the panel's dump of the location still
// awaited: for the answer time every dump of it is passed over, and copies
// of each for the answer time of that one, so the unsaved edit stays.
TEST (SysexConversation, AProgramSentFromThePanelAfterTheReceiveIsASingleDump)
{
    constexpr juce::uint32 answerTime = ReceiveConversation::kAnswerTimeoutMs;
    enum class End { completed, cancelled, stalled };
    enum class Sent
    {
        panelEdit,        // the location's program edited on the panel and sent
        panelAsIs,        // the location's program sent as the synthesizer has it now
        theAnswerAgain,   // the dump the receive took or awaited, byte for byte
        lateAnswer,       // the answer to the request left unanswered at the end
        editBuffer,       // the synthesizer's edit buffer
    };
    // Its time counts from the end of the receive.
    struct Arrival { juce::uint32 at; Sent what; bool loads; };
    // When the receive ends early, slot `prog` is the one it awaits.
    // `clockBefore` moves the end of the receive close to the clock's wrap.
    struct Case { const char* what; End end; int prog; juce::uint32 clockBefore; std::vector<Arrival> arrivals; };
    const Case cases[] = {
        { "completed, the last location edited", End::completed, 39, 0, { { 500, Sent::panelEdit, true } } },
        { "completed, the last location unchanged", End::completed, 39, 0, { { 500, Sent::panelAsIs, false } } },
        { "completed, an earlier location edited", End::completed, 5, 0, { { 500, Sent::panelEdit, true } } },
        { "completed, the last location edited and sent twice", End::completed, 39, 0,
          { { 500, Sent::panelEdit, true }, { 500, Sent::panelAsIs, true } } },
        { "completed, the last location edited, then its answer's bytes again", End::completed, 39, 0,
          { { 500, Sent::panelEdit, true }, { 1000, Sent::theAnswerAgain, true } } },
        { "cancelled, the awaited location edited after its late answer", End::cancelled, 11, 0,
          { { 0, Sent::lateAnswer, false }, { 500, Sent::panelEdit, false },
            { answerTime, Sent::panelAsIs, false }, { answerTime, Sent::panelEdit, true } } },
        { "cancelled, the awaited location edited before its late answer", End::cancelled, 11, 0,
          { { 500, Sent::panelEdit, false }, { 600, Sent::lateAnswer, false } } },
        { "stalled, the awaited location edited before its late answer", End::stalled, 11, 0,
          { { 500, Sent::panelEdit, false }, { 600, Sent::lateAnswer, false } } },
        { "stalled, the awaited location edited late in the answer time and after it", End::stalled, 11, 0,
          { { answerTime - 1, Sent::panelEdit, false }, { answerTime, Sent::panelEdit, true } } },
        { "cancelled just before the clock wraps, the awaited location edited before its late answer", End::cancelled, 11, 3500,
          { { 500, Sent::panelEdit, false }, { 600, Sent::lateAnswer, false } } },
        { "cancelled, the late answer doubled across the answer time", End::cancelled, 11, 0,
          { { answerTime - 1, Sent::lateAnswer, false }, { answerTime + 1, Sent::theAnswerAgain, false },
            { 2 * answerTime - 1, Sent::theAnswerAgain, true } } },
        { "cancelled, the edit buffer sent before the late answer", End::cancelled, 11, 0,
          { { 500, Sent::editBuffer, true }, { 600, Sent::lateAnswer, false } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        UnsavedEditBeforeAReceive at (29);
        auto& [rig, clock, editBuffer] = at;
        clock.advance (c.clockBefore);   // the hand clock starts 4096 ms before its wrap

        ASSERT_TRUE (rig.hub.startGroupReceive (0, 2));
        ASSERT_TRUE (answerInTurn (rig, c.end == End::completed ? kSlotsPerGroup : c.prog));
        if (c.end == End::stalled)
        {
            clock.advance (answerTime);
            ASSERT_TRUE (rig.hub.receiveHasStalled());
        }
        if (c.end != End::completed)
            rig.hub.endGroupTransfer();   // CANCEL, or the stalled receive ends itself
        ASSERT_TRUE (rig.settle());
        rig.codes();
        rig.synth.takeReceived();

        const int location = 2 * kSlotsPerGroup + c.prog;
        const auto answer = rig.synth.programDump (2, c.prog);
        const auto answered = rig.synth.getProgram (location);
        HeldAsDumpsArrive held (rig.hub, editBuffer, 47);

        juce::uint32 elapsed = 0;
        for (size_t i = 0; i < c.arrivals.size(); ++i)
        {
            const auto& a = c.arrivals[i];
            const auto trace = testing::Message() << "arrival " << i << " at " << a.at << " ms";
            clock.advance (a.at - elapsed);
            elapsed = a.at;

            auto program = answered;
            switch (a.what)
            {
                case Sent::panelEdit:
                    program = editOnThePanel (rig.synth, location);
                    rig.synth.sendProgramDump (2, c.prog);
                    break;
                case Sent::panelAsIs:
                    program = rig.synth.getProgram (location);
                    rig.synth.sendProgramDump (2, c.prog);
                    break;
                case Sent::theAnswerAgain:
                    rig.synth.sendBytes (answer);
                    break;
                case Sent::lateAnswer:
                    ASSERT_EQ (rig.synth.pumpAnswers(), 1) << trace;
                    break;
                case Sent::editBuffer:
                    program = rig.synth.getEditBuffer();
                    rig.synth.sendEditBufferDump();
                    break;
            }

            if (a.loads && a.what == Sent::editBuffer)
                held.editBufferLoads (program);
            else if (a.loads)
                held.programLoads (location, program);
            held.expectHeld (rig, trace);
        }
        ASSERT_TRUE (rig.settle());
        EXPECT_TRUE (rig.synth.received().empty()) << "nothing asked for";
    }
}

// Group 2 is cancelled while (2, 11) is awaited, and group 4 received at
// once. Late in the answer time, while group 4 is still received, a dump of
// (2, 11) comes: the late answer, or the panel's program there. The receive
// of group 4 ends (completed or cancelled), and the same bytes come again
// just after the answer time: a copy, passed over for an answer time of its
// own like any dump of the location awaited at CANCEL. Other bytes there
// afterwards, and a dump of another location again, load as single dumps.
TEST (SysexConversation, ADumpPassedOverWhileAnotherReceiveRunsIsRemembered)
{
    constexpr juce::uint32 answerTime = ReceiveConversation::kAnswerTimeoutMs;
    enum class During { lateAnswer, panelEditOfTheAwaited, panelEditOfAnother };
    struct Case { const char* what; During during; bool completed; bool againLoads; };
    const Case cases[] = {
        { "the late answer, the receive completed", During::lateAnswer, true, false },
        { "the late answer, the receive cancelled", During::lateAnswer, false, false },
        { "the panel's program there, the receive completed", During::panelEditOfTheAwaited, true, false },
        { "the panel's program there, the receive cancelled", During::panelEditOfTheAwaited, false, false },
        { "the panel's program of another location", During::panelEditOfAnother, false, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        UnsavedEditBeforeAReceive at (37);
        auto& [rig, clock, editBuffer] = at;

        ASSERT_TRUE (rig.hub.startGroupReceive (0, 2));
        ASSERT_TRUE (answerInTurn (rig, 11));
        rig.hub.endGroupTransfer();
        ASSERT_TRUE (rig.hub.startGroupReceive (0, 4));
        ASSERT_TRUE (rig.settle());
        ASSERT_EQ (rig.synth.numPendingAnswers(), 2);   // (2, 11), then (4, 0)

        clock.advance (answerTime - 1);
        const int awaitedAtCancel = 2 * kSlotsPerGroup + 11;
        const int location = c.during == During::panelEditOfAnother ? awaitedAtCancel + 1 : awaitedAtCancel;
        if (c.during != During::lateAnswer)
        {
            ASSERT_EQ (rig.synth.pumpAnswers (1), 1);
            editOnThePanel (rig.synth, location);
        }
        const auto dump = rig.synth.programDump (2, location % kSlotsPerGroup);
        if (c.during == During::lateAnswer)
        {
            ASSERT_EQ (rig.synth.pumpAnswers (1), 1);
        }
        else
        {
            rig.synth.sendBytes (dump);
        }

        if (c.completed)
        {
            ASSERT_TRUE (answerInTurn (rig));
        }
        rig.hub.endGroupTransfer();
        ASSERT_TRUE (rig.settle());
        rig.codes();
        auto slots = allSlots (rig.hub);
        for (int s = 0; c.completed && s < kSlotsPerGroup; ++s)
            ASSERT_EQ (slots[(size_t) (4 * kSlotsPerGroup + s)], rig.synth.getProgram (4 * kSlotsPerGroup + s)) << s;
        ASSERT_EQ (rig.hub.getEditBuffer(), editBuffer);

        clock.advance (2);
        rig.synth.sendBytes (dump);
        const auto sent = rig.synth.getProgram (location);
        EXPECT_EQ (rig.hub.getEditBuffer(), c.againLoads ? sent : editBuffer);
        EXPECT_EQ (rig.hub.getCurrentLocation(), c.againLoads ? location : 47);

        const auto edited = editOnThePanel (rig.synth, location);
        rig.synth.sendProgramDump (2, location % kSlotsPerGroup);
        slots[(size_t) location] = edited;
        EXPECT_EQ (rig.hub.getEditBuffer(), edited) << "other bytes";
        EXPECT_EQ (rig.hub.getCurrentLocation(), location) << "other bytes";
        EXPECT_TRUE (allSlots (rig.hub) == slots);
        ASSERT_TRUE (rig.settle());
        EXPECT_EQ (rig.synth.numPendingAnswers(), c.completed ? 0 : 1);
    }
}

// Receives that end early at their edges: all groups cancelled at a group
// boundary (group 1 taken, (2, 0) awaited); group 2 cancelled awaiting
// (2, 11) and group 4, started a second later, cancelled awaiting (4, 5);
// group 2 cancelled awaiting (2, 11), its late answer coming in parts with a
// clock byte between, or one byte longer. Every dump of a location awaited
// is passed over within the answer time of its own end, a copy of an answer
// taken too; other bytes of another location, or after that time, load.
TEST (SysexConversation, DumpsAtTheEdgesOfAnEarlyEndArePassedOverOnlyWhereAwaited)
{
    enum class Ending { atAGroupBoundary, twoReceivesCancelled, inTheMiddle };
    enum class Sent
    {
        panelEdit,       // the location's program edited on the panel and sent
        lateAnswer,      // the next answer still on its way
        asIs,            // the synthesizer's dump of the location as it is
        inParts,         // the same in three parts, a clock byte between two
        oneByteLonger,   // the same with one more data byte before its end
    };
    // Its time counts from the first end.
    struct Arrival { juce::uint32 at; int location; Sent what; bool loads; };
    struct Case { const char* what; Ending ending; std::vector<Arrival> arrivals; };
    const Case cases[] = {
        { "all groups cancelled at a group boundary", Ending::atAGroupBoundary,
          { { 500, 80, Sent::panelEdit, false }, { 600, 80, Sent::lateAnswer, false }, { 700, 79, Sent::asIs, false },
            { 800, 79, Sent::panelEdit, true }, { 3000, 80, Sent::panelEdit, true } } },
        { "two receives cancelled within the answer time", Ending::twoReceivesCancelled,
          { { 2999, 91, Sent::panelEdit, false }, { 3000, 91, Sent::panelEdit, true }, { 3001, 165, Sent::lateAnswer, false },
            { 3999, 165, Sent::panelEdit, false }, { 4000, 165, Sent::panelEdit, true } } },
        { "cancelled, the late answer in parts and longer", Ending::inTheMiddle,
          { { 500, 91, Sent::inParts, false }, { 600, 91, Sent::oneByteLonger, false },
            { 700, 90, Sent::oneByteLonger, true }, { 3500, 91, Sent::inParts, true } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        UnsavedEditBeforeAReceive at (43);
        auto& [rig, clock, editBuffer] = at;
        juce::uint32 elapsed = 0;   // since the first end

        switch (c.ending)
        {
            case Ending::atAGroupBoundary:
                ASSERT_TRUE (rig.hub.startGroupReceive (9, 0));
                ASSERT_TRUE (answerInTurn (rig, 2 * kSlotsPerGroup));
                rig.hub.endGroupTransfer();
                break;
            case Ending::twoReceivesCancelled:
                ASSERT_TRUE (rig.hub.startGroupReceive (0, 2));
                ASSERT_TRUE (answerInTurn (rig, 11));
                rig.hub.endGroupTransfer();
                elapsed = 1000;
                clock.advance (elapsed);
                ASSERT_TRUE (rig.hub.startGroupReceive (0, 4));
                ASSERT_TRUE (answerInTurn (rig, 1 + 5));   // the late answer of (2, 11) first
                rig.hub.endGroupTransfer();
                break;
            case Ending::inTheMiddle:
                ASSERT_TRUE (rig.hub.startGroupReceive (0, 2));
                ASSERT_TRUE (answerInTurn (rig, 11));
                rig.hub.endGroupTransfer();
                break;
        }
        ASSERT_TRUE (rig.settle());
        rig.codes();
        rig.synth.takeReceived();
        ASSERT_EQ (rig.synth.numPendingAnswers(), 1);
        HeldAsDumpsArrive held (rig.hub, editBuffer, 47);

        for (size_t i = 0; i < c.arrivals.size(); ++i)
        {
            const auto& a = c.arrivals[i];
            const auto trace = testing::Message() << "arrival " << i << " at " << a.at << " ms";
            clock.advance (a.at - elapsed);
            elapsed = a.at;

            const int bank = a.location / kSlotsPerGroup, prog = a.location % kSlotsPerGroup;
            if (a.what == Sent::panelEdit)
                editOnThePanel (rig.synth, a.location);
            const auto program = rig.synth.getProgram (a.location);
            auto dump = rig.synth.programDump (bank, prog);
            switch (a.what)
            {
                case Sent::panelEdit:
                case Sent::asIs:
                    rig.synth.sendBytes (dump);
                    break;
                case Sent::lateAnswer:
                    ASSERT_EQ (rig.synth.pumpAnswers (1), 1) << trace;
                    break;
                case Sent::inParts:
                    rig.synth.sendBytes (Bytes (dump.begin(), dump.begin() + 50));
                    rig.synth.sendBytes (Bytes (dump.begin() + 50, dump.begin() + 100));
                    rig.synth.sendBytes ({ 0xF8 });
                    rig.synth.sendBytes (Bytes (dump.begin() + 100, dump.end()));
                    break;
                case Sent::oneByteLonger:
                    dump.insert (dump.end() - 1, 0x11);
                    rig.synth.sendBytes (dump);
                    break;
            }

            if (a.loads)
                held.programLoads (a.location, program);
            held.expectHeld (rig, trace);
        }
        ASSERT_TRUE (rig.settle());
        EXPECT_TRUE (rig.synth.received().empty()) << "nothing asked for";
    }
}

// The answer time counts from the last request: each answer starts it anew.
TEST (SysexConversation, AReceiveHasStalledWhenAnAnswerIsLate)
{
    constexpr juce::uint32 answerTime = ReceiveConversation::kAnswerTimeoutMs;
    SynthRig rig;
    HandClock clock (rig.hub);
    rig.synth.setAnswer (SimulatedSynth::Answer::never);
    EXPECT_FALSE (rig.hub.receiveHasStalled());

    ASSERT_TRUE (rig.hub.startGroupReceive (0, 1));
    clock.advance (answerTime - 1);
    EXPECT_FALSE (rig.hub.receiveHasStalled());
    clock.advance (1);
    EXPECT_TRUE (rig.hub.receiveHasStalled());

    ASSERT_TRUE (rig.settle());
    rig.synth.sendBytes (rig.synth.programDump (1, 0));
    EXPECT_FALSE (rig.hub.receiveHasStalled());
    EXPECT_EQ (rig.hub.programsReceived(), 1);
    clock.advance (answerTime - 1);
    EXPECT_FALSE (rig.hub.receiveHasStalled());
    clock.advance (1);
    EXPECT_TRUE (rig.hub.receiveHasStalled());

    rig.hub.endGroupTransfer();
    EXPECT_FALSE (rig.hub.receiveHasStalled());
    EXPECT_EQ (rig.hub.programsReceived(), 1);
}

// CANCEL while the synthesizer answers at full speed on the sending thread:
// whatever was under way when the receive ended, no answer replaces the edit
// buffer or moves the location, and nothing is asked for afterwards.
TEST (SysexConversation, CancelsRacingTheAnswersLeaveNothingBehind)
{
    SynthRig rig;
    HandClock clock (rig.hub);
    rig.synth.fillWithRandomPrograms (41);
    const auto editBuffer = rig.hub.getEditBuffer();

    for (int round = 0; round < 40; ++round)
    {
        ASSERT_TRUE (rig.hub.startGroupReceive (9, 0));
        const auto deadline = juce::Time::getMillisecondCounter() + 10000;
        while (rig.hub.programsReceived() < round && juce::Time::getMillisecondCounter() < deadline)
            std::this_thread::yield();
        rig.hub.endGroupTransfer();
        rig.synth.takeReceived();
        ASSERT_TRUE (rig.settle());

        // At most the request queued before the end goes out after it.
        EXPECT_LE (rig.synth.takeReceived().size(), 1u) << round;
        const auto codes = rig.codes();
        EXPECT_EQ (std::count (codes.begin(), codes.end(), ExpectedCode::editBufferLoaded), 0) << round;
        EXPECT_EQ (rig.hub.getEditBuffer(), editBuffer) << round;
        EXPECT_EQ (rig.hub.getCurrentLocation(), 0) << round;
    }
}

TEST (SysexConversation, NoReceiveWithoutAnOutput)
{
    SynthRig rig;
    rig.hub.getPorts().closePort (false, rig.hub.getPorts().getOutputIndex());
    EXPECT_FALSE (rig.hub.startGroupReceive (0, 1));
    EXPECT_FALSE (rig.hub.getGroupTransfer().active.load());
    EXPECT_FALSE (rig.hub.getGroupTransfer().receiving.load());
    EXPECT_EQ (rig.hub.getGroupTransfer().mode.load(), -1);
}

TEST (SysexConversation, EditBufferRequest)
{
    SynthRig rig;
    rig.synth.fillWithRandomPrograms (9);
    rig.hub.sendDumpRequest (6, 0, 0);
    ASSERT_TRUE (rig.settle());

    EXPECT_EQ (rig.synth.received(), (std::vector<Bytes> { { 0xF0, 0x01, 0x32, 0x06, 0xF7 } }));
    EXPECT_EQ (rig.hub.getEditBuffer(), rig.synth.getEditBuffer());
    EXPECT_EQ (rig.codes(), (std::vector<MessageCode::Word> { ExpectedCode::editBufferLoaded }));
}

TEST (SysexConversation, TheGlobalDumpSetsTheChannelAndBringsTheSynthesizerOnLine)
{
    struct Case { int global2; int channel; bool changed; };
    const Case cases[] = { { 0, 1, false }, { 1, 1, false }, { 5, 5, true }, { 16, 16, true }, { 17, 1, false }, { 20, 1, false } };

    for (const auto& c : cases)
    {
        SynthRig rig;
        for (int row = 0; row < SimulatedSynth::kDefaultGlobalBytes; ++row)
            rig.synth.setGlobal (row, row + 1);
        rig.synth.setGlobal (2, c.global2);

        rig.hub.requestGlobals();
        ASSERT_TRUE (rig.settle());

        EXPECT_EQ (rig.synth.received(), (std::vector<Bytes> { { 0xF0, 0x01, 0x32, 0x0E, 0xF7 } }));
        EXPECT_EQ (rig.hub.getMidiChannel(), c.channel) << c.global2;
        EXPECT_EQ (rig.hub.getSettingsByte (SettingsBlock::kMidiChannel), c.channel) << c.global2;
        for (int row = 0; row < SimulatedSynth::kDefaultGlobalBytes; ++row)
            EXPECT_EQ (rig.hub.getGlobal (row), rig.synth.getGlobal (row)) << row;

        std::vector<MessageCode::Word> expected { ExpectedCode::globalsRequested };
        if (c.changed)
            expected.push_back (ExpectedCode::midiChannelChanged);
        expected.push_back (ExpectedCode::synthOnline);
        EXPECT_EQ (rig.codes(), expected) << c.global2;
    }
}

TEST (SysexConversation, ALongGlobalDumpFillsTheHundredGlobals)
{
    SynthRig rig (130);
    for (int row = 0; row < 130; ++row)
        rig.synth.setGlobal (row, row % 100);
    rig.synth.setGlobal (2, 0);
    rig.synth.sendGlobalDump();

    for (int row = 3; row < MidiCntrState::kNumGlobals; ++row)
        EXPECT_EQ (rig.hub.getGlobal (row), row % 100);
    EXPECT_EQ (rig.hub.getGlobal (MidiCntrState::kNumGlobals), 0);
}

TEST (SysexConversation, ASingleProgramDumpBecomesTheCurrentProgram)
{
    struct Case { int extraBytes; bool accepted; };
    const Case cases[] = { { -1, false }, { 0, true }, { 1, true } };

    for (const auto& c : cases)
    {
        SynthRig rig;
        rig.synth.fillWithRandomPrograms (3);
        auto dump = rig.synth.programDump (6, 13);
        if (c.extraBytes < 0)
            dump.erase (dump.end() - 2);
        else
            dump.insert (dump.end() - 1, (size_t) c.extraBytes, 0x11);

        rig.synth.sendBytes (dump);

        const auto program = rig.synth.getProgram (6 * 40 + 13);
        EXPECT_EQ (rig.hub.getGroupSlot (6, 13) == program, c.accepted) << dump.size();
        EXPECT_EQ (rig.hub.getEditBuffer() == program, c.accepted) << dump.size();
        EXPECT_EQ (rig.hub.getCurrentLocation(), c.accepted ? 6 * 40 + 13 : 0);
        const std::vector<MessageCode::Word> codes { ExpectedCode::programStored, ExpectedCode::editBufferLoaded };
        EXPECT_EQ (rig.codes(), c.accepted ? codes : std::vector<MessageCode::Word>()) << dump.size();
    }
}

TEST (SysexConversation, EditBufferDumpsTravelBothWays)
{
    SynthRig rig;
    rig.synth.fillWithRandomPrograms (11);

    rig.synth.sendEditBufferDump();
    EXPECT_EQ (rig.hub.getEditBuffer(), rig.synth.getEditBuffer());

    // And back: the plug-in's own dump loads the synthesizer's edit buffer.
    const auto record = rig.synth.getProgram (321);
    const auto dump = packEditBufferDump (record);
    rig.hub.getPorts().sendSysex (dump.data(), dump.size());
    ASSERT_TRUE (rig.settle());
    EXPECT_EQ (rig.synth.getEditBuffer(), record);
}
