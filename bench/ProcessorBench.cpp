/*
 * Times the processor's processBlock against a plain copy of the same block, times its
 * construction and destruction, and times writing and reading its state. It also counts heap
 * allocations made during processBlock calls on the main thread and on a second thread that sets
 * two parameters. Global operator new is replaced here: each call raises a process-wide atomic
 * count and the calling thread's own count.
 */
#include "BenchRegistry.h"

#include "plugin/KorvexAudioProcessor.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>

// Counts every allocation of this program, and of each thread, to show
// processBlock and the host's automation on the audio thread make none.
namespace
{
// Counts each operator new in the process, from any thread.
std::atomic<long> allocations { 0 };
// Each thread's own count, so the audio thread's figure leaves out allocations made meanwhile on
// other threads.
thread_local long allocationsOfThisThread = 0;
long allocationCount() { return allocations.load(); }
} // namespace

void* operator new (std::size_t size)
{
    ++allocations;
    ++allocationsOfThisThread;
    // Size 0 goes to malloc as 1, so a zero-size new still gets a usable pointer rather than
    // possibly null.
    if (void* p = std::malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

// Both deletes use std::free to pair with the malloc in the replaced new.
void operator delete (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }

KORVEX_BENCH ("Processor: block processing, life cycle, state")
{
    // The first processor of a process also draws the shared pictures and
    // loads the embedded faces.
    const auto coldStart = std::chrono::steady_clock::now();
    KorvexAudioProcessor processor;
    // Times construction alone, before prepareToPlay.
    const auto cold = std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - coldStart).count();
    printResult ("construct the first processor of the process", cold, "ms", "under 20 ms");
    processor.prepareToPlay (48000.0, 512);

    juce::AudioBuffer<float> audio (2, 512);
    juce::AudioBuffer<float> copy (2, 512);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 512; ++i)
            audio.setSample (ch, i, (float) ((i * 7 + ch) % 100) / 100.0f);
    juce::MidiBuffer midi;
    midi.ensureSize (1024);

    const int runs = 200000;
    const double plainCopy = nanosecondsPerRun (runs, [&]
    {
        for (int ch = 0; ch < 2; ++ch)
            std::memcpy (copy.getWritePointer (ch), audio.getReadPointer (ch), 512 * sizeof (float));
    });
    const double block = nanosecondsPerRun (runs, [&] { processor.processBlock (copy, midi); });

    // This count spans all threads, so an allocation on any other thread during these 1000 calls
    // is counted too.
    const auto allocationsBefore = allocationCount();
    for (int i = 0; i < 1000; ++i)
        processor.processBlock (copy, midi);
    const auto allocations = allocationCount() - allocationsBefore;

    printResult ("plain copy of a 512-sample stereo block", plainCopy, "ns");
    printResult ("processBlock on the same block", block, "ns");
    printResult ("processBlock cost / plain copy", block / plainCopy, "x", "under 1.5");
    printResult ("allocations in 1,000 processBlock calls", (double) allocations, "", "0");

    // The host's audio thread: blocks with automation of a program parameter
    // (FILTER CUTOFF) and a controller (CC# 74), queued for the worker.
    long audioThreadAllocations = -1;
    std::thread audioThread ([&] {
        juce::AudioBuffer<float> buffer (2, 512);
        juce::MidiBuffer hostMidi;
        hostMidi.ensureSize (1024);
        auto& parameters = processor.getParameters();
        const auto before = allocationsOfThisThread;
        for (int i = 0; i < 1000; ++i)
        {
            processor.processBlock (buffer, hostMidi);
            // The values cycle through steps: at i = 60 the first is 60/120 = 0.5, and at i = 127
            // the second is 1.0.
            parameters[19]->setValue ((float) (i % 121) / 120.0f);
            parameters[133]->setValue ((float) (i % 128) / 127.0f);
        }
        // Written on the audio thread. The join below orders this write before the main thread
        // reads it, and the -1 shows if it were never reached.
        audioThreadAllocations = allocationsOfThisThread - before;
    });
    audioThread.join();
    // Waits up to 5000 ms for the queued host changes to be applied before the measurements that
    // follow.
    processor.waitUntilHostChangesApplied (5000);
    printResult ("audio thread's allocations in 1,000 blocks with automation", (double) audioThreadAllocations, "", "0");

    // Each run constructs and destroys one processor, and the result prints in milliseconds.
    const double lifeCycle = nanosecondsPerRun (50, [] { KorvexAudioProcessor p; });
    printResult ("construct and destroy the processor", lifeCycle / 1.0e6, "ms", "under 20 ms");

    juce::MemoryBlock bank;
    // The block is reset each run so each write starts empty. The read timings then parse the last
    // block written.
    const double write = nanosecondsPerRun (20000, [&] { bank.reset(); processor.getStateInformation (bank); });
    const double read = nanosecondsPerRun (20000, [&] { processor.setStateInformation (bank.getData(), (int) bank.getSize()); });
    printResult ("write the bank block (5,273 bytes)", write / 1000.0, "us");
    printResult ("read the bank block", read / 1000.0, "us");
}
