#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <thread>
#include <vector>

// Threads that each repeat a step, with a pause after it, until told to
// stop. Each has a random source of its own: the first one added is seeded
// with `firstSeed`, the next with one more, and so on.
class RepeatingThreads
{
public:
    RepeatingThreads (juce::int64 firstSeed, std::chrono::microseconds pause) : firstSeed (firstSeed), pause (pause) {}
    ~RepeatingThreads() { stopAndJoin(); }

    void add (std::function<void (juce::Random&)> step)
    {
        const auto seed = firstSeed + (juce::int64) threads.size();
        auto& count = counts.emplace_back (0);
        threads.emplace_back ([this, step, seed, &count] {
            juce::Random random (seed);
            while (! stopping.load())
            {
                step (random);
                count.fetch_add (1);
                std::this_thread::sleep_for (pause);
            }
        });
    }

    void stopAndJoin()
    {
        stopping.store (true);
        for (auto& t : threads)
            if (t.joinable())
                t.join();
    }

    // Every thread has taken at least this many steps.
    bool eachTookSteps (int steps) const
    {
        for (const auto& count : counts)
            if (count.load() < steps)
                return false;
        return true;
    }

private:
    const juce::int64 firstSeed;
    const std::chrono::microseconds pause;
    std::atomic<bool> stopping { false };
    std::deque<std::atomic<int>> counts;   // a deque: a thread's count stays where it is as others are added
    std::vector<std::thread> threads;
};
