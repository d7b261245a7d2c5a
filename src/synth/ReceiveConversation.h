#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// The program requests of a group receive and the answers they wait for.
// Only the dump of the location last requested belongs to the receive; any
// other dump that comes meanwhile is ignored. Answers may still come after
// the receive: a copy of one it took (a MIDI merger or a thru loop delivers
// every message twice), or the answer it awaited when it ended early
// (CANCEL, a silent synthesizer). Within the answer time every such answer
// is ignored, so none replaces the edit buffer or starts anything.
//
// A copy is the same dump byte for byte. A dump of a location the receive
// took, with other bytes, is a program the synthesizer sent of its own (from
// its front panel): a single dump, as ever. The answer awaited at the end
// has no bytes known, and nothing tells it from the panel's dump of that
// location: every dump of it within the answer time is passed over, and
// copies of each one passed over within the answer time of that one, also
// while another receive runs. A stream of more distinct dumps of it than a
// few is passed over whole, and for about an answer time after it.
//
// Once a dump of a location has loaded as a single dump, it is the
// synthesizer's new word there: nothing earlier is expected of it any more.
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
    // The dumps it keeps in mind to tell later ones by.
    size_t rememberedDumps() const { return answersOnTheirWay.size(); }

private:
    // An answer that may come (again) after its receive took it or ended.
    struct AnswerOnItsWay
    {
        int location;
        Dump dump;   // empty: any dump of the location (the answer awaited at the end)
        juce::uint32 since;
    };

    void expectOnly (int location, const Dump& dump, juce::uint32 now);
    bool isLateOrCopy (int location, const Dump& dump, juce::uint32 now);
    void rememberPassedOver (int location, const Dump& dump, juce::uint32 now);
    void forgetLocation (int location);
    void forgetExpired (juce::uint32 now);

    // More distinct dumps of one location than this within an answer time
    // are a stream, not a late answer and a few sent from the panel.
    static constexpr int kMostPassedOverPerLocation = 8;

    int awaited = -1;
    juce::uint32 requestedAt = 0;
    int programsReceived = 0;
    // Those of the last answer time, at most one answer per location taken.
    // A location awaited at an end has the answer awaited and at most
    // kMostPassedOverPerLocation dumps of it passed over.
    std::vector<AnswerOnItsWay> answersOnTheirWay;
};
