#pragma once

#include "plugin/HostChangeQueue.h"
#include "plugin/WakeSignal.h"

#include <juce_core/juce_core.h>

#include <functional>

// Applies host parameter changes made off the message thread on a thread of
// its own, so that the host's audio thread only queues them and never waits
// for a lock, an allocation or a posted message: the worker takes the hub's
// locks, queues the MIDI and posts the message codes instead (so the first
// trigger of an asynchronous update is never the audio thread's). While
// changes keep coming it looks for them every millisecond, so the audio
// thread wakes it only for the first change after a quiet spell.
//
// A thread of its own rather than the MIDI port's sending thread: changes
// must reach the edit buffer and the editor with no output open, and must not
// wait behind a long SysEx on its way to the device.
class HostChangeWorker : private juce::Thread
{
public:
    using Apply = std::function<void (int index, int value)>;

    HostChangeWorker (int numParameters, Apply apply);
    ~HostChangeWorker() override;

    // Starts the thread (never on the audio thread: it allocates).
    void start();
    // Stops the thread and applies what is still queued on the calling thread.
    void stop();
    bool isRunning() const { return accepting.load(); }

    // Any thread, never waiting: queues the change and wakes the worker.
    void append (int index, int value);
    bool getPending (int index, int& value) const { return queue.getPending (index, value); }

    // Waits until every change queued so far has been applied; false on time-out.
    bool waitUntilIdle (int timeoutMilliseconds) const;

    // Held while changes are applied. A thread holding it knows no change is
    // being applied, and may replace what the changes would have written.
    const juce::CriticalSection& getApplyLock() const { return applyLock; }
    // Runs `restore` with no change applied meanwhile. When it reports that it
    // restored, every change queued before is passed over, never applied: a
    // change made before a restore never lands after it. Returns what
    // `restore` returned.
    bool restoreOverPending (const std::function<bool()>& restore);
    // Applies on the calling thread what is queued so far.
    void applyPendingNow();

private:
    void run() override;

    static constexpr int kRingCapacity = 4096;
    static constexpr int kLookMilliseconds = 1;
    static constexpr int kStayAwakeMilliseconds = 200;

    const int numParameters;
    HostChangeQueue queue;
    juce::CriticalSection applyLock;
    WakeSignal wake;
    const Apply apply;
    std::atomic<bool> accepting { false };
};
