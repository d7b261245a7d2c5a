#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

// Host parameter changes (host index, value) on their way from the threads
// that make them, the host's audio thread above all, to the one thread that
// applies them.
//
// Appending never waits for another thread: no lock, no allocation, no
// system call. Changes come out in the order they went in. Each change
// carries its parameter's sequence number and one older than the last
// applied is passed over, so no value ever overtakes an earlier one of the
// same parameter. When the ring is full a change waits in its parameter's
// own slot, where a newer value replaces an older one: a parameter may then
// skip values in between, never its last one.
class HostChangeQueue
{
public:
    // ringCapacity: a power of two.
    HostChangeQueue (int numParameters, int ringCapacity);
    ~HostChangeQueue();

    // Any thread.
    void append (int index, int value);

    // The one consuming thread: calls apply for the changes queued so far, in order.
    void drain (const std::function<void (int index, int value)>& apply);

    // Any thread: the value last appended for the parameter while it is not
    // yet applied.
    bool getPending (int index, int& value) const;
    // Every change appended has been applied (or passed over for a newer one).
    bool isIdle() const { return outstanding.load() == 0; }

private:
    struct Cell;
    struct Parameter;

    bool tryPush (int index, int value, std::uint32_t sequence);
    bool tryPop (int& index, int& value, std::uint32_t& sequence);
    void applyIfNewer (int index, int value, std::uint32_t sequence, const std::function<void (int, int)>& apply);
    void applyWaitingSlots (const std::function<void (int, int)>& apply);

    const int numParameters;
    const std::size_t mask;
    std::unique_ptr<Cell[]> cells;
    std::unique_ptr<Parameter[]> parameters;
    std::atomic<std::size_t> enqueuePosition { 0 };
    std::size_t dequeuePosition = 0;   // the consumer's own
    std::atomic<bool> anySlotWaiting { false };
    std::atomic<int> outstanding { 0 };
};
