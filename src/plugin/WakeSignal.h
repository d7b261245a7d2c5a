#pragma once

#include <semaphore.h>

#include <atomic>

// Wakes one waiting thread from any thread without waiting itself: posting a
// semaphore is an atomic increment plus, only when the thread sleeps, one
// wake-up call to the kernel, with no lock another thread could hold (unlike
// a condition variable's mutex). Posts made while the thread is already due
// to wake are folded into one.
class WakeSignal
{
public:
    WakeSignal() { sem_init (&semaphore, 0, 0); }
    ~WakeSignal() { sem_destroy (&semaphore); }

    void post()
    {
        if (! due.exchange (true))
            sem_post (&semaphore);
    }

    // The waiting thread: returns once posted. Whatever the posters made
    // before a post that woke it is visible; posts from here on wake it again.
    void wait()
    {
        while (sem_wait (&semaphore) != 0)
        {
        }
        // An exchange, not a store: it synchronises with every post folded
        // into this wake-up, so what those posters made is visible too.
        due.exchange (false);
    }

private:
    sem_t semaphore;
    std::atomic<bool> due { false };

    WakeSignal (const WakeSignal&) = delete;
    WakeSignal& operator= (const WakeSignal&) = delete;
};
