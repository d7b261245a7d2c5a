#pragma once

#include <semaphore.h>

#include <atomic>
#include <functional>

// Wakes one sleeping thread from any thread without ever waiting: a post is
// an atomic exchange and, only when the thread sleeps, one semaphore post
// (an atomic increment and one wake-up call to the kernel), with no lock
// another thread could hold (unlike a condition variable's mutex). While the
// thread is awake, posts cost the exchange alone.
class WakeSignal
{
public:
    WakeSignal() { sem_init (&semaphore, 0, 0); }
    ~WakeSignal() { sem_destroy (&semaphore); }

    // Any thread.
    void post()
    {
        if (! awake.exchange (true))
            sem_post (&semaphore);
    }

    // The woken thread: sleeps until posted, unless workWaiting() finds
    // something that came in while it was deciding to sleep. What a poster
    // made before its post is visible once this returns.
    void sleepUnless (const std::function<bool()>& workWaiting)
    {
        awake.exchange (false);   // from here on a post wakes the thread
        if (workWaiting())
        {
            // Awake after all; a poster that saw it asleep has posted: take that post.
            if (awake.exchange (true))
                waitForPost();
            return;
        }
        waitForPost();
    }

private:
    void waitForPost()
    {
        while (sem_wait (&semaphore) != 0)
        {
        }
    }

    sem_t semaphore;
    std::atomic<bool> awake { true };

    WakeSignal (const WakeSignal&) = delete;
    WakeSignal& operator= (const WakeSignal&) = delete;
};
