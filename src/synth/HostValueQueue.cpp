/*
 * A lock-guarded vector of id/value pairs. append adds one pair under the lock; drain swaps the
 * whole vector out under the lock, so the caller delivers the pairs without holding it.
 */
#include "synth/HostValueQueue.h"

void HostValueQueue::append (int id, int value)
{
    const juce::ScopedLock sl (lock);
    pairs.emplace_back (id, value);
}

std::vector<HostValueQueue::Pair> HostValueQueue::drain()
{
    std::vector<Pair> out;
    const juce::ScopedLock sl (lock);
    std::swap (out, pairs);
    return out;
}

bool HostValueQueue::isEmpty() const
{
    const juce::ScopedLock sl (lock);
    return pairs.empty();
}
