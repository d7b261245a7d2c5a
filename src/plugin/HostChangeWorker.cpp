#include "plugin/HostChangeWorker.h"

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
    queue.drain (apply);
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
    while (! threadShouldExit())
    {
        wake.wait();
        queue.drain (apply);
    }
}
