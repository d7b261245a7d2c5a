#pragma once

#include <functional>
#include <string>
#include <vector>

// Benchmarks register themselves; one run of korvex_bench prints them all.
// Each section runs with the plug-in's folders in a scratch folder of its own
// (ScratchFolder::current()).
struct BenchSection
{
    std::string name;
    std::function<void()> run;
};

std::vector<BenchSection>& benchSections();

struct BenchRegistrar
{
    BenchRegistrar (std::string name, std::function<void()> run)
    {
        benchSections().push_back ({ std::move (name), std::move (run) });
    }
};

#define KORVEX_BENCH_CONCAT2(a, b) a##b
#define KORVEX_BENCH_CONCAT(a, b) KORVEX_BENCH_CONCAT2 (a, b)
#define KORVEX_BENCH(name) \
    static void KORVEX_BENCH_CONCAT (benchBody, __LINE__)(); \
    static const BenchRegistrar KORVEX_BENCH_CONCAT (benchRegistrar, __LINE__) (name, &KORVEX_BENCH_CONCAT (benchBody, __LINE__)); \
    static void KORVEX_BENCH_CONCAT (benchBody, __LINE__)()

// Times `body` over `iterations` runs; returns nanoseconds per run.
double nanosecondsPerRun (int iterations, const std::function<void()>& body);
void printResult (const std::string& what, double value, const std::string& unit, const std::string& goal = {});
