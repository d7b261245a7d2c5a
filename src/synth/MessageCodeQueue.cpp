/*
 * Bounded code queue behind one spin lock: post appends, and at capacity drops every queued code
 * for a single editBufferLoaded. drainInto swaps vectors, so the caller gets all codes in posting
 * order.
 */
#include "synth/MessageCodeQueue.h"

MessageCodeQueue::MessageCodeQueue()
{
    codes.reserve ((size_t) kCapacity);
}

void MessageCodeQueue::post (MessageCode::Word code)
{
    const juce::SpinLock::ScopedLockType sl (lock);

    if ((int) codes.size() >= kCapacity)
    {
        // With 4096 codes queued, the next post leaves two: editBufferLoaded, then the new code.
        codes.clear();
        codes.push_back (MessageCode::editBufferLoaded);
    }

    codes.push_back (code);
}

void MessageCodeQueue::drainInto (std::vector<MessageCode::Word>& out)
{
    // Cleared and reserved before the swap, so the queue takes back an empty buffer of full
    // capacity.
    out.clear();
    if ((int) out.capacity() < kCapacity)
        out.reserve ((size_t) kCapacity);

    const juce::SpinLock::ScopedLockType sl (lock);
    std::swap (out, codes);
}

std::vector<MessageCode::Word> MessageCodeQueue::drain()
{
    std::vector<MessageCode::Word> out;
    drainInto (out);
    return out;
}

int MessageCodeQueue::size() const
{
    const juce::SpinLock::ScopedLockType sl (lock);
    return (int) codes.size();
}
