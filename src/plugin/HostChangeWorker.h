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
    // Whether a restore replaces the value of the host parameter at index.
    using Replaces = std::function<bool (int index)>;
    // The one turn in which queued changes apply (the worker's own too):
    // lands `restore` after every change queued so far, with none applied
    // meanwhile: the queued changes of the parameters it replaces are passed
    // over, never applied (none lands after it); the others are applied
    // first, in their order, on the calling thread (none is lost, and each
    // reads as set before the restore lands). Changes queued from then on
    // apply after it. Only for a restore that takes place: one refused must
    // leave the queue to the worker.
    //
    // Called again from inside a change being applied or a restore running
    // on this thread (a host PROGRAM change selects a program, a restore
    // sets the location), the restore simply runs: the outer call has taken
    // its turn, and the queue must not be drained from inside its own drain.
    void restoreOverPending (const Replaces& replaces, const std::function<void()>& restore);
    // Applies one change at once on the calling thread, without queueing it
    // (a change the host makes on the message thread), after every change
    // queued before it, in one turn: a program it selects is never followed
    // by a change the host made earlier. Inside a turn it simply applies.
    void applyAtOnce (int index, int value);
    // Applies on the calling thread what is queued so far (nothing more from
    // inside a change or restore of this worker on this thread).
    void applyPendingNow();

private:
    class InTurn;
    // This thread is applying a change or running a restore of this worker.
    bool isInTurnOnThisThread() const;
    void run() override;

    static constexpr int kRingCapacity = 4096;
    static constexpr int kLookMilliseconds = 1;
    static constexpr int kStayAwakeMilliseconds = 200;

    HostChangeQueue queue;
    juce::CriticalSection applyLock;
    WakeSignal wake;
    const Apply apply;
    std::atomic<bool> accepting { false };
};
