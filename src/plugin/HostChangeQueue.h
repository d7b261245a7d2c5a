#pragma once

#include <atomic>
#include <functional>
#include <memory>

// Host parameter changes (host index, value) on their way from the threads
// that make them, the host's audio thread above all, to the one thread that
// applies them.
//
// Appending never waits for another thread: no lock, no allocation, no
// system call. Changes come out in the order they went in. When the ring is
// full, a change waits in its parameter's own slot (a newer value replacing
// an older one) and the parameter's later changes follow it there until the
// slot is taken; slots are taken only behind every change in the ring. So no
// parameter loses its last value and no value overtakes an earlier one of
// the same parameter.
class HostChangeQueue
{
public:
    // ringCapacity: a power of two.
    HostChangeQueue (int numParameters, int ringCapacity);
    ~HostChangeQueue();

    // Any thread.
    void append (int index, int value);

    // The one consuming thread: calls apply for each change queued so far, in order.
    void drain (const std::function<void (int index, int value)>& apply);

    // Any thread: the value last appended for the parameter while one of its
    // changes is still to be applied.
    bool getPending (int index, int& value) const;
    // Every change appended has been applied.
    bool isIdle() const { return unappliedTotal.load() == 0; }

private:
    struct Cell;
    struct Parameter;

    bool tryPush (int index, int value);
    bool tryPop (int& index, int& value);
    void applyWaitingSlots (const std::function<void (int, int)>& apply);
    void finished (int index, int count);

    const int numParameters;
    const size_t mask;
    std::unique_ptr<Cell[]> cells;
    std::unique_ptr<Parameter[]> parameters;
    std::atomic<size_t> enqueuePosition { 0 };
    size_t dequeuePosition = 0;   // the consumer's own
    std::atomic<bool> anySlotWaiting { false };
    std::atomic<int> unappliedTotal { 0 };
};
