// A restore started from inside the worker's own turn (a change being
// applied selects a program, a restore sets the location) runs at once: the
// outer turn keeps the order, and the queue is never drained from inside
// its own drain.

#include "plugin/HostChangeWorker.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr int kSelects = 0, kCutoff = 19, kSustain = 123;

// Applying kSelects starts a restore, as a host PROGRAM change selects a program.
struct Turns
{
    std::vector<std::string> events;
    HostChangeWorker worker { 317, [this] (int index, int value) {
                                 events.push_back (std::to_string (index) + "=" + std::to_string (value));
                                 if (index == kSelects)
                                     restore ("selected");
                             } };

    void restore (const std::string& what, const std::function<void()>& meanwhile = [] {})
    {
        worker.restoreOverPending ([] (int index) { return index == kCutoff; }, [&] {
            events.push_back (what);
            meanwhile();
        });
    }

    // As the host's audio thread queues it.
    void appendFromAnotherThread (int index, int value)
    {
        std::thread audio ([this, index, value] { worker.append (index, value); });
        audio.join();
    }
};
} // namespace

TEST (HostChangeWorkerTurn, ARestoreStartedByAChangeBeingAppliedRunsInItsPlace)
{
    // In the host's order; the queued cutoff is passed over by an outer restore only.
    struct Case { const char* what; std::function<void (Turns&)> take; std::vector<std::string> expected; };
    const Case cases[] = {
        { "the queue drained", [] (Turns& t) { t.worker.applyPendingNow(); },
          { "123=1", "0=41", "selected", "19=7", "123=0" } },
        { "inside an outer restore", [] (Turns& t) { t.restore ("outer"); },
          { "123=1", "0=41", "selected", "123=0", "outer" } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Turns t;
        t.worker.append (kSustain, 1);
        t.worker.append (kSelects, 41);
        t.worker.append (kCutoff, 7);
        t.worker.append (kSustain, 0);

        c.take (t);
        EXPECT_EQ (t.events, c.expected);
        EXPECT_TRUE (t.worker.waitUntilIdle (0));
    }
}

// Changes queued while a restore runs apply after it, even when the restore
// itself starts another (a location, then a program) or reads through one.
TEST (HostChangeWorkerTurn, ARestoreInsideARestoreLeavesWhatCameMeanwhileForAfter)
{
    Turns t;
    t.restore ("outer", [&t] {
        t.appendFromAnotherThread (kCutoff, 9);
        t.appendFromAnotherThread (kSustain, 5);
        t.restore ("inner");
        t.worker.applyPendingNow();
    });
    EXPECT_EQ (t.events, (std::vector<std::string> { "outer", "inner" }));
    EXPECT_FALSE (t.worker.waitUntilIdle (0));

    t.worker.applyPendingNow();
    EXPECT_EQ (t.events, (std::vector<std::string> { "outer", "inner", "19=9", "123=5" }));
}

// A change applied at once (the host's own on the message thread) was made
// after every change queued so far: they apply first, in one turn with it,
// and the restore it starts (a program selected) runs in its place.
TEST (HostChangeWorkerTurn, AChangeAppliedAtOnceComesAfterWhatWasQueuedBefore)
{
    Turns t;
    t.worker.append (kCutoff, 7);
    t.worker.append (kSustain, 1);
    t.worker.applyAtOnce (kSelects, 41);
    EXPECT_EQ (t.events, (std::vector<std::string> { "19=7", "123=1", "0=41", "selected" }));
    EXPECT_TRUE (t.worker.waitUntilIdle (0));

    // Inside a turn (a change being applied) it applies in its place.
    t.worker.append (kCutoff, 9);
    t.restore ("outer", [&t] { t.worker.applyAtOnce (kSustain, 0); });
    EXPECT_EQ (t.events, (std::vector<std::string> { "19=7", "123=1", "0=41", "selected", "outer", "123=0" }));
}
