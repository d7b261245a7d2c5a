#include "synth/ReceiveConversation.h"

#include <algorithm>

namespace
{
// Unsigned difference: right across the counter's wrap.
bool isWithin (juce::uint32 since, juce::uint32 now, juce::uint32 span)
{
    return now - since < span;
}
} // namespace

void ReceiveConversation::begin()
{
    awaited = -1;
    programsReceived = 0;
}

void ReceiveConversation::requested (int location, juce::uint32 now)
{
    awaited = location;
    requestedAt = now;
}

void ReceiveConversation::abandon (juce::uint32 now)
{
    forgetExpired (now);
    if (awaited >= 0)
        expectOnly (awaited, {}, now);   // its bytes are not known
    awaited = -1;
}

ReceiveConversation::DumpRole ReceiveConversation::dumpArrived (int location, const Dump& dump, juce::uint32 now)
{
    forgetExpired (now);

    if (awaited >= 0)
    {
        // Not this receive's; were it the late answer of one before, its
        // copies may still come once this one has ended.
        if (location != awaited)
        {
            isLateOrCopy (location, dump, now);
            return DumpRole::ignored;
        }
        awaited = -1;   // until the next request (none after the last program)
        ++programsReceived;
        expectOnly (location, dump, now);
        return DumpRole::receivedProgram;
    }

    // Every copy counts, not only the first: a doubled answer comes twice.
    if (isLateOrCopy (location, dump, now))
        return DumpRole::ignored;

    // The synthesizer's new word there: a later dump of it is no copy of an answer.
    forgetLocation (location);
    return DumpRole::singleDump;
}

bool ReceiveConversation::hasStalled (juce::uint32 now) const
{
    return awaited >= 0 && ! isWithin (requestedAt, now, kAnswerTimeoutMs);
}

// What was expected of the location before gives way to this.
void ReceiveConversation::expectOnly (int location, const Dump& dump, juce::uint32 now)
{
    forgetLocation (location);
    answersOnTheirWay.push_back ({ location, dump, now });
}

bool ReceiveConversation::isLateOrCopy (int location, const Dump& dump, juce::uint32 now)
{
    bool awaitedAtTheEnd = false;
    for (const auto& answer : answersOnTheirWay)
    {
        if (answer.location != location)
            continue;
        if (answer.dump == dump)
            return true;
        awaitedAtTheEnd = awaitedAtTheEnd || answer.dump.empty();
    }

    // Passed over, whoever sent it. Were it the late answer doubled, its copy
    // could come after the time of the answer awaited: copies of it are
    // passed over for an answer time of its own.
    if (awaitedAtTheEnd)
        rememberPassedOver (location, dump, now);
    return awaitedAtTheEnd;
}

// A device streaming distinct dumps of the location must not fill memory:
// past a few, the oldest one gives way, and every dump of the location is
// passed over for as long as copies of that one would have been.
void ReceiveConversation::rememberPassedOver (int location, const Dump& dump, juce::uint32 now)
{
    const auto passedOverThere = [location] (const AnswerOnItsWay& a) { return a.location == location && ! a.dump.empty(); };
    if (std::count_if (answersOnTheirWay.begin(), answersOnTheirWay.end(), passedOverThere) >= kMostPassedOverPerLocation)
    {
        // Both are there: dumps are passed over only within the answer time
        // of the one awaited, and the oldest came after it began.
        const auto oldest = std::find_if (answersOnTheirWay.begin(), answersOnTheirWay.end(), passedOverThere);
        const auto anyDump = std::find_if (answersOnTheirWay.begin(), answersOnTheirWay.end(),
                                           [location] (const AnswerOnItsWay& a) { return a.location == location && a.dump.empty(); });
        jassert (oldest != answersOnTheirWay.end() && anyDump != answersOnTheirWay.end());
        anyDump->since = oldest->since;
        answersOnTheirWay.erase (oldest);
    }
    answersOnTheirWay.push_back ({ location, dump, now });
}

void ReceiveConversation::forgetLocation (int location)
{
    answersOnTheirWay.erase (std::remove_if (answersOnTheirWay.begin(), answersOnTheirWay.end(),
                                             [location] (const AnswerOnItsWay& a) { return a.location == location; }),
                             answersOnTheirWay.end());
}

void ReceiveConversation::forgetExpired (juce::uint32 now)
{
    answersOnTheirWay.erase (std::remove_if (answersOnTheirWay.begin(), answersOnTheirWay.end(),
                                             [now] (const AnswerOnItsWay& a) { return ! isWithin (a.since, now, kAnswerTimeoutMs); }),
                             answersOnTheirWay.end());
}
