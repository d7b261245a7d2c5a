#include "plugin/HostChangeQueue.h"

#include <cassert>

// The ring is the bounded queue whose cells carry sequence numbers: an
// appender claims a position with one compare-and-swap and publishes its cell
// by advancing the cell's number, so an appender held up halfway only keeps
// the consumer from reading past its cell, never another appender from
// going on.
struct HostChangeQueue::Cell
{
    std::atomic<size_t> sequence { 0 };
    int index = 0;
    int value = 0;
};

struct HostChangeQueue::Parameter
{
    std::atomic<int> latest { 0 };      // the value last appended
    std::atomic<int> unapplied { 0 };   // appended, not yet applied
    std::atomic<bool> slotWaiting { false };
    std::atomic<int> slotValue { 0 };
    std::atomic<int> slotCount { 0 };   // changes the slot stands for
};

HostChangeQueue::HostChangeQueue (int numParams, int ringCapacity)
    : numParameters (numParams),
      mask ((size_t) ringCapacity - 1),
      cells (new Cell[(size_t) ringCapacity]),
      parameters (new Parameter[(size_t) numParams])
{
    assert (ringCapacity > 0 && (ringCapacity & (ringCapacity - 1)) == 0);
    for (size_t i = 0; i <= mask; ++i)
        cells[i].sequence.store (i, std::memory_order_relaxed);
}

HostChangeQueue::~HostChangeQueue() = default;

void HostChangeQueue::append (int index, int value)
{
    if (index < 0 || index >= numParameters)
        return;

    auto& parameter = parameters[(size_t) index];
    parameter.latest.store (value);
    parameter.unapplied.fetch_add (1);
    unappliedTotal.fetch_add (1);

    if (! parameter.slotWaiting.load() && tryPush (index, value))
        return;

    // Value first, flag last: the consumer takes the flag before the value,
    // so it never applies an older value than the one flagged.
    parameter.slotValue.store (value);
    parameter.slotCount.fetch_add (1);
    parameter.slotWaiting.store (true);
    anySlotWaiting.store (true);
}

bool HostChangeQueue::tryPush (int index, int value)
{
    auto position = enqueuePosition.load (std::memory_order_relaxed);
    for (;;)
    {
        auto& cell = cells[position & mask];
        const auto sequence = cell.sequence.load (std::memory_order_acquire);
        const auto difference = (std::ptrdiff_t) sequence - (std::ptrdiff_t) position;
        if (difference == 0)
        {
            if (enqueuePosition.compare_exchange_weak (position, position + 1, std::memory_order_relaxed))
            {
                cell.index = index;
                cell.value = value;
                cell.sequence.store (position + 1, std::memory_order_release);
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

bool HostChangeQueue::tryPop (int& index, int& value)
{
    auto& cell = cells[dequeuePosition & mask];
    if (cell.sequence.load (std::memory_order_acquire) != dequeuePosition + 1)
        return false;   // empty, or its appender has not finished writing it

    index = cell.index;
    value = cell.value;
    cell.sequence.store (dequeuePosition + mask + 1, std::memory_order_release);
    ++dequeuePosition;
    return true;
}

void HostChangeQueue::drain (const std::function<void (int, int)>& apply)
{
    int index = 0, value = 0;
    while (tryPop (index, value))
    {
        apply (index, value);
        finished (index, 1);
    }

    // A change still being written into the ring is older than every waiting
    // slot: the slots wait for the next drain, which its appender causes.
    if (enqueuePosition.load() == dequeuePosition)
        applyWaitingSlots (apply);
}

void HostChangeQueue::applyWaitingSlots (const std::function<void (int, int)>& apply)
{
    if (! anySlotWaiting.exchange (false))
        return;

    for (int index = 0; index < numParameters; ++index)
    {
        auto& parameter = parameters[(size_t) index];
        if (! parameter.slotWaiting.exchange (false))
            continue;

        const int count = parameter.slotCount.exchange (0);
        apply (index, parameter.slotValue.load());
        finished (index, count);
    }
}

void HostChangeQueue::finished (int index, int count)
{
    parameters[(size_t) index].unapplied.fetch_sub (count);
    unappliedTotal.fetch_sub (count);
}

bool HostChangeQueue::getPending (int index, int& value) const
{
    if (index < 0 || index >= numParameters)
        return false;

    const auto& parameter = parameters[(size_t) index];
    if (parameter.unapplied.load() <= 0)
        return false;
    value = parameter.latest.load();
    return true;
}
