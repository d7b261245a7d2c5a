#include "synth/ReceiveConversation.h"
#include "synth/SysexMessages.h"

#include <gtest/gtest.h>

namespace
{
using Role = ReceiveConversation::DumpRole;

// The program dump of `location` with program bytes telling `n` apart.
ReceiveConversation::Dump numberedDump (int location, int n)
{
    ReceiveConversation::Dump dump (Sysex::kProgramDumpSize, 0);
    const juce::uint8 header[] = { 0xF0, 0x01, 0x32, 0x02, (juce::uint8) (location / 40), (juce::uint8) (location % 40) };
    std::copy (std::begin (header), std::end (header), dump.begin());
    dump[dump.size() - 4] = (juce::uint8) ((n >> 14) & 0x7F);
    dump[dump.size() - 3] = (juce::uint8) ((n >> 7) & 0x7F);
    dump[dump.size() - 2] = (juce::uint8) (n & 0x7F);
    dump.back() = 0xF7;
    return dump;
}
} // namespace

// A device streams ten thousand distinct dumps of the location awaited at
// CANCEL within the answer time (a virtual port has no speed limit): each is
// passed over, and so is a copy of any of them within the answer time of
// that one; what the conversation keeps in mind stays small however many
// come. A dump of another location loads meanwhile; other bytes of the
// awaited location load once the last one's answer time is over.
TEST (ReceiveConversation, AFloodOfDumpsAfterCancelIsPassedOverInBoundedSpace)
{
    constexpr juce::uint32 answerTime = ReceiveConversation::kAnswerTimeoutMs;
    constexpr int awaited = 2 * 40 + 11;
    constexpr int count = 10000;
    constexpr juce::uint32 end = 0xFFFFF000u;   // the stream crosses the clock's wrap
    const auto arrival = [] (int n) { return end + (juce::uint32) ((juce::int64) n * (answerTime - 1) / (count - 1)); };

    ReceiveConversation conversation;
    conversation.begin();
    conversation.requested (awaited, end - 100);
    conversation.abandon (end);

    for (int n = 0; n < count; ++n)
    {
        ASSERT_EQ (conversation.dumpArrived (awaited, numberedDump (awaited, n), arrival (n)), Role::ignored) << n;
        if (n % 1000 == 500)
        {
            ASSERT_EQ (conversation.dumpArrived (awaited + 1, numberedDump (awaited + 1, n), arrival (n)), Role::singleDump) << n;
        }
    }
    EXPECT_LE (conversation.rememberedDumps(), 100u);

    for (const int n : { 0, 1, count / 2, count - 2, count - 1 })
        EXPECT_EQ (conversation.dumpArrived (awaited, numberedDump (awaited, n), arrival (n) + answerTime - 1), Role::ignored)
            << "a copy of dump " << n;

    EXPECT_EQ (conversation.dumpArrived (awaited, numberedDump (awaited, count), arrival (count - 1) + answerTime), Role::singleDump);
    EXPECT_LE (conversation.rememberedDumps(), 100u);
}
