#include "plugin/HostChangeWorker.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr int kReplaced = 19, kKept = 7, kFiller = 100;

// What the worker applied and when the restore ran, in order, as text:
// "7=1" for a change, "restore" for the restore. A worker never started
// applies nothing of its own: every change stays queued until asked.
struct Log
{
    std::vector<std::string> events;
    HostChangeWorker worker { 317, [this] (int index, int value) {
                                 if (index != kFiller)
                                     events.push_back (std::to_string (index) + "=" + std::to_string (value));
                             } };

    void restoreReplacingOne (const std::function<void()>& meanwhile = [] {})
    {
        worker.restoreOverPending ([] (int index) { return index == kReplaced; }, [&] {
            events.push_back ("restore");
            int value = 0;
            if (worker.getPending (kKept, value) || worker.getPending (kReplaced, value))
                events.push_back ("still pending at the restore");
            meanwhile();
        });
    }
};
} // namespace

// A restore replaces parameter 19 only: the changes queued before it of every
// other parameter are applied first, in their order; those of 19 are passed
// over. Through the ring, and with the ring full (more changes before them
// than it holds), when they wait in their parameters' slots.
TEST (HostChangeWorker, ARestoreLandsAfterTheChangesQueuedBeforeItOfWhatItDoesNotReplace)
{
    struct Case { const char* what; int fillers; std::vector<std::string> expected; };
    const Case cases[] = {
        { "room in the ring", 0, { "7=1", "7=3", "restore" } },
        { "the ring full", 10000, { "7=3", "restore" } },   // the slot keeps the last value only
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Log log;
        for (int n = 0; n < c.fillers; ++n)
            log.worker.append (kFiller, n);
        log.worker.append (kKept, 1);
        log.worker.append (kReplaced, 60);
        log.worker.append (kKept, 3);
        log.worker.append (kReplaced, 61);

        log.restoreReplacingOne();
        EXPECT_EQ (log.events, c.expected);
        EXPECT_TRUE (log.worker.waitUntilIdle (0));
        log.worker.applyPendingNow();
        EXPECT_EQ (log.events, c.expected) << "nothing lands after the restore";
    }
}

// Changes appended while the restore runs (the host's audio thread does not
// wait for it) came after it: they apply after it, its own parameter's too.
TEST (HostChangeWorker, ChangesAppendedDuringARestoreApplyAfterIt)
{
    Log log;
    log.worker.append (kReplaced, 60);
    log.restoreReplacingOne ([&log] {
        std::thread audio ([&log] {
            log.worker.append (kReplaced, 70);
            log.worker.append (kKept, 9);
        });
        audio.join();
    });

    int value = 0;
    EXPECT_TRUE (log.worker.getPending (kReplaced, value));
    EXPECT_EQ (value, 70);
    log.worker.applyPendingNow();
    EXPECT_EQ (log.events, (std::vector<std::string> { "restore", "19=70", "7=9" }));
}
