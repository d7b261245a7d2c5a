/*
 * Drives the message loop by hand, one queued message per call of the framework's dispatch, which
 * with true returns false at once when nothing is queued. The waiting loops then sleep 1 ms
 * instead of spinning.
 */
#include "support/MessagePump.h"

#include <juce_events/juce_events.h>

namespace juce
{
// The framework's own single-message dispatch (not in its public headers).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

void pumpMessagesFor (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;
    while (juce::Time::getMillisecondCounter() < end)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
}

bool pumpMessagesUntil (const std::function<bool()>& condition, int timeoutMs)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() >= end)
            return false;
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }
    return true;
}

void pumpPendingMessages()
{
    // Stops at the first call that finds the queue empty, so messages posted while it runs are
    // delivered too.
    while (juce::dispatchNextMessageOnSystemQueue (true)) {}
}
