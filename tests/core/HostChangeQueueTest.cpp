#include "plugin/HostChangeQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <thread>
#include <vector>

namespace
{
using Applied = std::map<int, std::vector<int>>;

void drainInto (HostChangeQueue& queue, Applied& applied)
{
    queue.drain ([&applied] (int index, int value) { applied[index].push_back (value); });
}
} // namespace

TEST (HostChangeQueue, ChangesComeOutInOrderAndTheHostReadsItsValueUntilApplied)
{
    HostChangeQueue queue (317, 16);
    queue.append (19, 60);
    queue.append (315, 8192);
    queue.append (19, 61);

    int value = -1;
    EXPECT_TRUE (queue.getPending (19, value));
    EXPECT_EQ (value, 61);
    EXPECT_FALSE (queue.getPending (20, value));
    EXPECT_FALSE (queue.isIdle());

    std::vector<std::pair<int, int>> order;
    queue.drain ([&order] (int index, int v) { order.push_back ({ index, v }); });
    EXPECT_EQ (order, (std::vector<std::pair<int, int>> { { 19, 60 }, { 315, 8192 }, { 19, 61 } }));
    EXPECT_FALSE (queue.getPending (19, value));
    EXPECT_TRUE (queue.isIdle());
}

TEST (HostChangeQueue, AFullRingKeepsEveryParametersLastValueAndItsOrder)
{
    // Ring of four: the fifth change of parameter 7 and all that follow wait
    // in its slot, where newer values replace older ones; the last comes out
    // after the four in the ring. Once the ring has room again, changes go
    // through it one by one.
    HostChangeQueue queue (317, 4);
    for (int v = 1; v <= 10; ++v)
        queue.append (7, v);

    Applied applied;
    drainInto (queue, applied);
    EXPECT_EQ (applied[7], (std::vector<int> { 1, 2, 3, 4, 10 }));
    EXPECT_TRUE (queue.isIdle());

    queue.append (9, 1);
    queue.append (9, 2);
    drainInto (queue, applied);
    EXPECT_EQ (applied[9], (std::vector<int> { 1, 2 }));
}

TEST (HostChangeQueue, ManyAppendersOneConsumerNothingLostNothingOvertaken)
{
    // Each appender counts its own parameters up; the consumer runs all the
    // while. Whatever the ring's size, every parameter's values come out
    // rising and end at its last; with room for all, every value comes out.
    struct Case { int ringCapacity; int appenders; int parametersEach; int steps; bool everyValue; };
    const Case cases[] = {
        { 8192, 3, 4, 500, true },   // room for all
        { 4, 3, 4, 500, false },     // full most of the time
        { 64, 4, 1, 2000, false },   // one parameter each, long runs
    };

    for (const auto& c : cases)
    {
        HostChangeQueue queue (317, c.ringCapacity);
        std::atomic<int> appendersLeft { c.appenders };
        Applied applied;

        std::thread consumer ([&] {
            while (appendersLeft.load() > 0)
                drainInto (queue, applied);
            drainInto (queue, applied);
        });

        std::vector<std::thread> appenders;
        for (int a = 0; a < c.appenders; ++a)
            appenders.emplace_back ([&, a] {
                for (int step = 1; step <= c.steps; ++step)
                    for (int p = 0; p < c.parametersEach; ++p)
                        queue.append (a * c.parametersEach + p, step);
                appendersLeft.fetch_sub (1);
            });
        for (auto& t : appenders)
            t.join();
        consumer.join();

        const auto what = "ring " + std::to_string (c.ringCapacity);
        EXPECT_TRUE (queue.isIdle()) << what;
        for (int index = 0; index < c.appenders * c.parametersEach; ++index)
        {
            const auto& values = applied[index];
            ASSERT_FALSE (values.empty()) << what << " parameter " << index;
            EXPECT_EQ (values.back(), c.steps) << what << " parameter " << index;
            for (size_t i = 1; i < values.size(); ++i)
                ASSERT_GT (values[i], values[i - 1]) << what << " parameter " << index;
            if (c.everyValue)
                EXPECT_EQ ((int) values.size(), c.steps) << what << " parameter " << index;
            int pending = 0;
            EXPECT_FALSE (queue.getPending (index, pending)) << what << " parameter " << index;
        }
    }
}
