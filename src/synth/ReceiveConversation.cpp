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

void ReceiveConversation::completed()
{
    awaited = -1;
}

void ReceiveConversation::abandon (juce::uint32 now)
{
    forgetExpired (now);
    if (awaited >= 0)
        lateAnswers.push_back ({ awaited, now });
    awaited = -1;
}

ReceiveConversation::DumpRole ReceiveConversation::dumpArrived (int location, juce::uint32 now)
{
    forgetExpired (now);

    const auto late = std::find_if (lateAnswers.begin(), lateAnswers.end(),
                                    [location] (const LateAnswer& a) { return a.location == location; });
    const bool isLateAnswer = late != lateAnswers.end();
    if (isLateAnswer)
        lateAnswers.erase (late);

    if (awaited >= 0)
    {
        if (location != awaited)
            return DumpRole::ignored;
        awaited = -1;   // until the next request
        ++programsReceived;
        return DumpRole::receivedProgram;
    }

    return isLateAnswer ? DumpRole::ignored : DumpRole::singleDump;
}

bool ReceiveConversation::hasStalled (juce::uint32 now) const
{
    return awaited >= 0 && ! isWithin (requestedAt, now, kAnswerTimeoutMs);
}

void ReceiveConversation::forgetExpired (juce::uint32 now)
{
    lateAnswers.erase (std::remove_if (lateAnswers.begin(), lateAnswers.end(),
                                       [now] (const LateAnswer& a) { return ! isWithin (a.abandonedAt, now, kAnswerTimeoutMs); }),
                       lateAnswers.end());
}
