#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// The program requests of a group receive and the answers they wait for.
// Only the dump of the location last requested belongs to the receive; any
// other dump that comes meanwhile is ignored. Answers may still come after
// the receive: a copy of one it took (a MIDI merger or a thru loop delivers
// every message twice), or the answer it awaited when it ended early
// (CANCEL, a silent synthesizer). Within the answer time every such copy is
// ignored, so none replaces the edit buffer or starts anything.
//
// A copy is the same dump byte for byte. A dump of the same location with
// other bytes is a program the synthesizer sent of its own (from its front
// panel): a single dump, as ever. Only the answer awaited at the end has no
// bytes known yet; the first dump of its location within the answer time is
// taken to be it, and from then on only copies of it are ignored.
//
// Locations are group * 40 + slot; times are milliseconds of one clock.
// Not thread-safe: the hub guards it with its receive lock.
class ReceiveConversation
{
public:
    using Dump = std::vector<juce::uint8>;

    // How long the synthesizer may take to answer one program request.
    static constexpr juce::uint32 kAnswerTimeoutMs = 3000;

    enum class DumpRole
    {
        receivedProgram,   // the awaited answer: store it and ask for the next
        ignored,           // a stray or late dump, or a copy: nothing changes
        singleDump,        // no receive runs: the synthesizer sent a program
    };

    // A new receive: nothing received yet, nothing awaited.
    void begin();
    // A request for `location` went out at `now`; its dump is awaited.
    void requested (int location, juce::uint32 now);
    // The receive ends; the answer it still awaited may yet come.
    void abandon (juce::uint32 now);

    // A program dump for `location`, the whole message `dump`, came in at `now`.
    DumpRole dumpArrived (int location, const Dump& dump, juce::uint32 now);

    // An answer is awaited, and it is later than the answer time.
    bool hasStalled (juce::uint32 now) const;
    int getProgramsReceived() const { return programsReceived; }

private:
    // An answer that may come (again) after its receive took it or ended.
    struct AnswerOnItsWay
    {
        int location;
        Dump dump;   // empty while the answer awaited at the end has not come
        juce::uint32 since;
    };

    void expectCopies (int location, const Dump& dump, juce::uint32 now);
    bool isLateOrCopy (int location, const Dump& dump, juce::uint32 now);
    void forgetExpired (juce::uint32 now);

    int awaited = -1;
    juce::uint32 requestedAt = 0;
    int programsReceived = 0;
    // Those of the last answer time: as many as the synthesizer answers in it.
    std::vector<AnswerOnItsWay> answersOnTheirWay;
};
