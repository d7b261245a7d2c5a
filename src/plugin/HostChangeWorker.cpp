#include "plugin/HostChangeWorker.h"

namespace
{
// The worker whose change or restore the thread is in, if any.
thread_local const HostChangeWorker* workerInTurn = nullptr;

// A turn that passes over nothing: every queued change applies.
bool replacesNothing (int)
{
    return false;
}
} // namespace

// Marks the calling thread as in this worker's turn for its lifetime.
class HostChangeWorker::InTurn
{
public:
    explicit InTurn (const HostChangeWorker& worker) : previous (workerInTurn) { workerInTurn = &worker; }
    ~InTurn() { workerInTurn = previous; }

private:
    const HostChangeWorker* previous;
    JUCE_DECLARE_NON_COPYABLE (InTurn)
};

HostChangeWorker::HostChangeWorker (int numParameters, Apply applyChange)
    : juce::Thread ("Host changes"),
      queue (numParameters, kRingCapacity),
      apply (std::move (applyChange))
{
}

HostChangeWorker::~HostChangeWorker()
{
    stop();
}

void HostChangeWorker::start()
{
    if (accepting.exchange (true))
        return;
    startThread (juce::Thread::Priority::high);
}

void HostChangeWorker::stop()
{
    if (! accepting.exchange (false))
        return;

    signalThreadShouldExit();
    wake.post();
    stopThread (-1);
    applyPendingNow();
}

bool HostChangeWorker::isInTurnOnThisThread() const
{
    return workerInTurn == this;
}

void HostChangeWorker::applyAtOnce (int index, int value)
{
    // Every change queued so far was made before this one: they apply first,
    // and none meanwhile (a program this change selects is the last word).
    restoreOverPending (replacesNothing, [&] { apply (index, value); });
}

void HostChangeWorker::applyPendingNow()
{
    restoreOverPending (replacesNothing, [] {});
}

void HostChangeWorker::restoreOverPending (const Replaces& replaces, const std::function<void()>& restore)
{
    // Inside a turn the outer call keeps the order: the queue is never
    // drained from inside its own drain.
    if (isInTurnOnThisThread())
    {
        restore();
        return;
    }

    // The lock also makes whoever drains the queue's one consumer at a time.
    const juce::ScopedLock sl (applyLock);
    const InTurn inTurn (*this);
    queue.drain ([&] (int index, int value) {
        if (! replaces (index))
            apply (index, value);
    });
    restore();
}

void HostChangeWorker::append (int index, int value)
{
    queue.append (index, value);
    wake.post();
}

bool HostChangeWorker::waitUntilIdle (int timeoutMilliseconds) const
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) juce::jmax (0, timeoutMilliseconds);
    while (! queue.isIdle())
    {
        if (juce::Time::getMillisecondCounter() >= end)
            return false;
        juce::Thread::sleep (1);
    }
    return true;
}

void HostChangeWorker::run()
{
    // While changes keep coming (a host playing automation) the worker looks
    // every millisecond and the appenders need not wake it; after a quiet
    // spell it sleeps until the next change wakes it.
    auto lastChange = juce::Time::getMillisecondCounter();
    while (! threadShouldExit())
    {
        if (! queue.isIdle())
        {
            applyPendingNow();
            lastChange = juce::Time::getMillisecondCounter();
        }

        if (juce::Time::getMillisecondCounter() - lastChange < (juce::uint32) kStayAwakeMilliseconds)
        {
            juce::Thread::sleep (kLookMilliseconds);
            continue;
        }

        wake.sleepUnless ([this] { return ! queue.isIdle() || threadShouldExit(); });
        lastChange = juce::Time::getMillisecondCounter();
    }
}
