#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// The program requests of a group receive and the answers they wait for.
// Only the dump of the location last requested belongs to the receive; any
// other dump that comes meanwhile is ignored. A receive that ends before its
// last answer came (CANCEL, a silent synthesizer) leaves that answer on its
// way: it is ignored once when it comes within the answer time, so that it
// neither replaces the edit buffer nor starts anything.
//
// Locations are group * 40 + slot; times are milliseconds of one clock.
// Not thread-safe: the hub guards it with its receive lock.
class ReceiveConversation
{
public:
    // How long the synthesizer may take to answer one program request.
    static constexpr juce::uint32 kAnswerTimeoutMs = 3000;

    enum class DumpRole
    {
        receivedProgram,   // the awaited answer: store it and ask for the next
        ignored,           // a stray or late dump: nothing changes
        singleDump,        // no receive runs: the synthesizer sent a program
    };

    // A new receive: nothing received yet, nothing awaited.
    void begin();
    // A request for `location` went out at `now`; its dump is awaited.
    void requested (int location, juce::uint32 now);
    // The last program arrived: the receive is complete.
    void completed();
    // The receive ends; the answer it still awaited is remembered as on its way.
    void abandon (juce::uint32 now);

    // A program dump for `location` came in at `now`.
    DumpRole dumpArrived (int location, juce::uint32 now);

    // An answer is awaited, and it is later than the answer time.
    bool hasStalled (juce::uint32 now) const;
    int getProgramsReceived() const { return programsReceived; }

private:
    struct LateAnswer
    {
        int location;
        juce::uint32 abandonedAt;
    };

    void forgetExpired (juce::uint32 now);

    int awaited = -1;
    juce::uint32 requestedAt = 0;
    int programsReceived = 0;
    std::vector<LateAnswer> lateAnswers;   // a few at most: one per receive ended early
};
