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

void pumpPendingMessages()
{
    while (juce::dispatchNextMessageOnSystemQueue (true)) {}
}
