/*
 * Runs each registered bench section in turn with JUCE's GUI set up for the whole run, skipping
 * any section whose name lacks the first command-line argument. It also holds the shared section
 * list and the timing and printing helpers that the sections call.
 */
#include "BenchRegistry.h"

#include "support/ScratchFolder.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <chrono>
#include <cstdio>

std::vector<BenchSection>& benchSections()
{
    // A function-local static, so registrars in other files, running during static initialisation,
    // find the vector built before their first push_back whatever order the files initialise in.
    static std::vector<BenchSection> sections;
    return sections;
}

double nanosecondsPerRun (int iterations, const std::function<void()>& body)
{
    body();   // warm-up
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < iterations; ++i)
        body();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // The warm-up run is not counted, so 2,000,000 ns over 200 iterations gives 10,000 ns per run.
    return (double) std::chrono::duration_cast<std::chrono::nanoseconds> (elapsed).count() / iterations;
}

void printResult (const std::string& what, double value, const std::string& unit, const std::string& goal)
{
    std::printf ("  %-58s %12.3f %s%s%s\n", what.c_str(), value, unit.c_str(),
                 goal.empty() ? "" : "   goal: ", goal.c_str());
}

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const std::string only = argc > 1 ? argv[1] : "";

    for (const auto& section : benchSections())
    {
        // A substring match: an argument "MIDI" runs "MIDI: program dump receive" and skips the
        // others.
        if (! only.empty() && section.name.find (only) == std::string::npos)
            continue;
        std::printf ("%s\n", section.name.c_str());
        // Processors and hubs write their settings, ports and banks files:
        // into a scratch folder of the section's own, never the user's.
        const ScratchFolder scratch;
        // The scratch folder lives only until this section returns.
        section.run();
    }
    return 0;
}
