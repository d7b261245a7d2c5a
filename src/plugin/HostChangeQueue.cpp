#include "plugin/HostChangeQueue.h"

#include <cassert>

namespace
{
// A sequence number and a value in one atomic word.
std::uint64_t pack (std::uint32_t sequence, int value)
{
    return ((std::uint64_t) sequence << 32) | (std::uint32_t) value;
}

std::uint32_t sequenceOf (std::uint64_t packed)
{
    return (std::uint32_t) (packed >> 32);
}

int valueOf (std::uint64_t packed)
{
    return (int) (std::uint32_t) packed;
}

// Sequence numbers wrap around: a is newer when it lies ahead of b by less
// than half the range.
bool isNewer (std::uint32_t a, std::uint32_t b)
{
    return (std::int32_t) (a - b) > 0;
}

// Stores the packed word unless the stored one is newer.
void raiseTo (std::atomic<std::uint64_t>& target, std::uint64_t packed)
{
    auto current = target.load();
    while (isNewer (sequenceOf (packed), sequenceOf (current)) && ! target.compare_exchange_weak (current, packed))
    {
    }
}
} // namespace

// The ring is the bounded queue whose cells carry position numbers: an
// appender claims a position with one compare-and-swap and publishes its cell
// by advancing the cell's number, so an appender held up halfway only keeps
// the consumer from reading past its cell, never another appender from going on.
struct HostChangeQueue::Cell
{
    std::atomic<std::size_t> position { 0 };
    int index = 0;
    int value = 0;
    std::uint32_t sequence = 0;
};

struct HostChangeQueue::Parameter
{
    std::atomic<std::uint32_t> appended { 0 };   // sequence number of its last append
    std::atomic<std::uint64_t> latest { 0 };     // the newest append, packed
    std::atomic<std::uint64_t> slot { 0 };       // the newest append that found the ring full
    std::atomic<int> slotCount { 0 };            // appends the slot stands for
    std::atomic<bool> slotWaiting { false };
    std::atomic<std::uint32_t> applied { 0 };    // sequence number of the last change applied
};

HostChangeQueue::HostChangeQueue (int numParams, int ringCapacity)
    : numParameters (numParams),
      mask ((std::size_t) ringCapacity - 1),
      cells (new Cell[(std::size_t) ringCapacity]),
      parameters (new Parameter[(std::size_t) numParams])
{
    assert (ringCapacity > 0 && (ringCapacity & (ringCapacity - 1)) == 0);
    for (std::size_t i = 0; i <= mask; ++i)
        cells[i].position.store (i, std::memory_order_relaxed);
}

HostChangeQueue::~HostChangeQueue() = default;

void HostChangeQueue::append (int index, int value)
{
    if (index < 0 || index >= numParameters)
        return;

    auto& parameter = parameters[(std::size_t) index];
    const auto sequence = parameter.appended.fetch_add (1) + 1;
    raiseTo (parameter.latest, pack (sequence, value));
    outstanding.fetch_add (1);

    if (tryPush (index, value, sequence))
        return;

    // Value first, count next, flag last: whoever takes the flag and then the
    // count finds a value at least as new as every change counted.
    raiseTo (parameter.slot, pack (sequence, value));
    parameter.slotCount.fetch_add (1);
    parameter.slotWaiting.store (true);
    anySlotWaiting.store (true);
}

bool HostChangeQueue::tryPush (int index, int value, std::uint32_t sequence)
{
    auto position = enqueuePosition.load (std::memory_order_relaxed);
    for (;;)
    {
        auto& cell = cells[position & mask];
        const auto cellPosition = cell.position.load (std::memory_order_acquire);
        const auto difference = (std::ptrdiff_t) cellPosition - (std::ptrdiff_t) position;
        if (difference == 0)
        {
            if (enqueuePosition.compare_exchange_weak (position, position + 1, std::memory_order_relaxed))
            {
                cell.index = index;
                cell.value = value;
                cell.sequence = sequence;
                cell.position.store (position + 1, std::memory_order_release);
                return true;
            }
        }
        else if (difference < 0)
        {
            return false;   // full
        }
        else
        {
            position = enqueuePosition.load (std::memory_order_relaxed);
        }
    }
}

bool HostChangeQueue::tryPop (int& index, int& value, std::uint32_t& sequence)
{
    auto& cell = cells[dequeuePosition & mask];
    if (cell.position.load (std::memory_order_acquire) != dequeuePosition + 1)
        return false;   // empty, or its appender has not finished writing it

    index = cell.index;
    value = cell.value;
    sequence = cell.sequence;
    cell.position.store (dequeuePosition + mask + 1, std::memory_order_release);
    ++dequeuePosition;
    return true;
}

void HostChangeQueue::drain (const std::function<void (int, int)>& apply)
{
    int index = 0, value = 0;
    std::uint32_t sequence = 0;
    while (tryPop (index, value, sequence))
    {
        applyIfNewer (index, value, sequence, apply);
        outstanding.fetch_sub (1);
    }

    applyWaitingSlots (apply);
}

void HostChangeQueue::applyWaitingSlots (const std::function<void (int, int)>& apply)
{
    if (! anySlotWaiting.exchange (false))
        return;

    for (int index = 0; index < numParameters; ++index)
    {
        auto& parameter = parameters[(std::size_t) index];
        if (! parameter.slotWaiting.exchange (false))
            continue;

        const int count = parameter.slotCount.exchange (0);
        const auto packed = parameter.slot.load();
        applyIfNewer (index, valueOf (packed), sequenceOf (packed), apply);
        outstanding.fetch_sub (count);
    }
}

void HostChangeQueue::applyIfNewer (int index, int value, std::uint32_t sequence,
                                    const std::function<void (int, int)>& apply)
{
    // A change older than one already applied was overtaken while the ring
    // was full; it is passed over.
    auto& applied = parameters[(std::size_t) index].applied;
    if (! isNewer (sequence, applied.load()))
        return;
    apply (index, value);
    applied.store (sequence);
}

bool HostChangeQueue::getPending (int index, int& value) const
{
    if (index < 0 || index >= numParameters)
        return false;

    const auto& parameter = parameters[(std::size_t) index];
    const auto latest = parameter.latest.load();
    if (sequenceOf (latest) == parameter.applied.load())
        return false;
    value = valueOf (latest);
    return true;
}
