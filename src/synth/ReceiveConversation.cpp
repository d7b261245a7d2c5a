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
        expectCopies (awaited, {}, now);   // its bytes are not known yet
    awaited = -1;
}

ReceiveConversation::DumpRole ReceiveConversation::dumpArrived (int location, const Dump& dump, juce::uint32 now)
{
    forgetExpired (now);

    if (awaited >= 0)
    {
        if (location != awaited)
            return DumpRole::ignored;
        awaited = -1;   // until the next request (none after the last program)
        ++programsReceived;
        expectCopies (location, dump, now);
        return DumpRole::receivedProgram;
    }

    // Every copy counts, not only the first: a doubled answer comes twice.
    return isLateOrCopy (location, dump, now) ? DumpRole::ignored : DumpRole::singleDump;
}

bool ReceiveConversation::hasStalled (juce::uint32 now) const
{
    return awaited >= 0 && ! isWithin (requestedAt, now, kAnswerTimeoutMs);
}

void ReceiveConversation::expectCopies (int location, const Dump& dump, juce::uint32 now)
{
    const auto known = std::find_if (answersOnTheirWay.begin(), answersOnTheirWay.end(),
                                     [location] (const AnswerOnItsWay& a) { return a.location == location; });
    if (known != answersOnTheirWay.end())
        *known = { location, dump, now };
    else
        answersOnTheirWay.push_back ({ location, dump, now });
}

bool ReceiveConversation::isLateOrCopy (int location, const Dump& dump, juce::uint32 now)
{
    const auto known = std::find_if (answersOnTheirWay.begin(), answersOnTheirWay.end(),
                                     [location] (const AnswerOnItsWay& a) { return a.location == location; });
    if (known == answersOnTheirWay.end())
        return false;

    // The answer awaited at the end, come late: its copies follow it.
    if (known->dump.empty())
    {
        *known = { location, dump, now };
        return true;
    }
    return known->dump == dump;
}

void ReceiveConversation::forgetExpired (juce::uint32 now)
{
    answersOnTheirWay.erase (std::remove_if (answersOnTheirWay.begin(), answersOnTheirWay.end(),
                                             [now] (const AnswerOnItsWay& a) { return ! isWithin (a.since, now, kAnswerTimeoutMs); }),
                             answersOnTheirWay.end());
}
