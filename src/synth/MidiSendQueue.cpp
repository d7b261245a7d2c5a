/*
 * Runs a background thread that sends queued MIDI messages to one output device. Producers push
 * under a spin lock into pending; the thread swaps pending with sending and sends that batch
 * outside the lock, so a push never waits on the device. attach and detach replace the output,
 * drop whatever is pending and step generation, which stops a batch already taken from going on to
 * a different output. Pushes made with no output attached are dropped.
 */
#include "synth/MidiSendQueue.h"

MidiSendQueue::MidiSendQueue() : juce::Thread ("MIDI send")
{
    pending.reserve (kReservedMessages);
    sending.reserve (kReservedMessages);
}

MidiSendQueue::~MidiSendQueue()
{
    // Detaching first makes any further push be dropped; the thread is then woken so that it sees
    // the exit flag.
    detach();
    signalThreadShouldExit();
    notify();
    stopThread (5000);
}

void MidiSendQueue::attach (std::shared_ptr<MidiOutputDevice> newOutput)
{
    // previous keeps the old output alive until the lock is released, so its last release, if it
    // happens here, is outside the spin lock.
    std::shared_ptr<MidiOutputDevice> previous;
    {
        const juce::SpinLock::ScopedLockType sl (lock);
        previous = std::exchange (output, std::move (newOutput));
        pending.clear();
        ++generation;
    }

    // The thread starts on the first attach and keeps running across later detaches.
    if (! isThreadRunning())
        startThread (juce::Thread::Priority::high);
}

void MidiSendQueue::detach()
{
    // Declared before the lock guard, so the old output is released after the lock has been let
    // go.
    std::shared_ptr<MidiOutputDevice> previous;
    const juce::SpinLock::ScopedLockType sl (lock);
    previous = std::move (output);
    pending.clear();
    ++generation;
}

void MidiSendQueue::push (const juce::MidiMessage& message)
{
    {
        const juce::SpinLock::ScopedLockType sl (lock);
        if (output == nullptr)
            return;
        pending.push_back (message);
    }
    notify();
}

void MidiSendQueue::push (const juce::MidiBuffer& buffer)
{
    {
        const juce::SpinLock::ScopedLockType sl (lock);
        if (output == nullptr)
            return;
        for (const auto metadata : buffer)
            pending.push_back (metadata.getMessage());
    }
    notify();
}

void MidiSendQueue::push (const std::vector<juce::MidiMessage>& messages)
{
    {
        const juce::SpinLock::ScopedLockType sl (lock);
        if (output == nullptr)
            return;
        pending.insert (pending.end(), messages.begin(), messages.end());
    }
    notify();
}

bool MidiSendQueue::waitUntilIdle (int timeoutMilliseconds)
{
    // A negative timeout counts as zero: one check, then false if the queue is still busy.
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) juce::jmax (0, timeoutMilliseconds);
    for (;;)
    {
        {
            const juce::SpinLock::ScopedLockType sl (lock);
            if (pending.empty() && ! busy)
                return true;
        }
        if (juce::Time::getMillisecondCounter() >= end)
            return false;
        juce::Thread::sleep (1);
    }
}

bool MidiSendQueue::takeBatch (std::shared_ptr<MidiOutputDevice>& out, juce::uint32& batchGeneration)
{
    const juce::SpinLock::ScopedLockType sl (lock);
    // busy stays true from taking a batch until the next call finds pending empty, so
    // waitUntilIdle also waits for the batch that is being sent.
    busy = ! pending.empty();
    if (! busy)
        return false;

    std::swap (pending, sending);
    out = output;
    batchGeneration = generation.load();
    return true;
}

void MidiSendQueue::run()
{
    while (! threadShouldExit())
    {
        std::shared_ptr<MidiOutputDevice> out;
        juce::uint32 batchGeneration = 0;

        if (! takeBatch (out, batchGeneration))
        {
            // Waits with no timeout; a notify from a push or from the destructor wakes it.
            wait (-1);
            continue;
        }

        for (const auto& message : sending)
        {
            // A detach or a new output while this batch is on its way: the
            // rest of it belonged to the old output.
            if (out == nullptr || generation.load() != batchGeneration || threadShouldExit())
                break;
            out->sendMessageNow (message);
        }

        sending.clear();
    }
}
