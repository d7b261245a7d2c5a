#include "BenchRegistry.h"

#include "plugin/KorvexAudioProcessor.h"
#include "support/RepaintRecorder.h"
#include "support/SimulatedSynth.h"
#include "ui/panel/EditSurface.h"
#include "ui/panel/PanelPicture.h"
#include "ui/panel/QelCont.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <pthread.h>

namespace
{
constexpr int kCutoff = 17;
constexpr int kResonanceHost = 20;   // the host automates another parameter meanwhile
constexpr int kAudioPhaseMs = 1000;

double millisecondsToDrawPicture (float zoom)
{
    return nanosecondsPerRun (20, [zoom] {
        juce::Image image (juce::Image::ARGB, (int) (1764 * zoom), (int) (330 * zoom), true);
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (zoom));
        PanelPicture::drawLettering (g);
        PanelPicture::drawLines (g, zoom);
        PanelPicture::drawSwitchBezels (g);
    }) / 1.0e6;
}

// The least time of a few trials: the machine's other work only ever adds.
double bestMicroseconds (int iterations, const std::function<void()>& body)
{
    double best = 1.0e300;
    for (int trial = 0; trial < 5; ++trial)
        best = std::min (best, nanosecondsPerRun (iterations, body) / 1.0e3);
    return best;
}

// The host's audio thread: a block and an automated parameter every 20 us,
// each pair timed. Real-time priority where the system grants it, as hosts
// run their audio threads: then a wait for a lock held by a preempted
// thread shows, and little else does.
class AudioCalls
{
public:
    AudioCalls (KorvexAudioProcessor& processor, std::atomic<bool>& running)
    {
        calls.reserve (1 << 20);
        thread = std::thread ([this, &processor, &running] {
            sched_param realTime {};
            realTime.sched_priority = 70;
            realTimeGranted = pthread_setschedparam (pthread_self(), SCHED_FIFO, &realTime) == 0;

            juce::AudioBuffer<float> buffer (2, 256);
            juce::MidiBuffer midi;
            for (int step = 0; running.load() && calls.size() < calls.capacity(); ++step)
            {
                const auto start = std::chrono::steady_clock::now();
                processor.processBlock (buffer, midi);
                processor.setParameter (kResonanceHost, (float) (step % 121) / 120.0f);
                calls.push_back (std::chrono::duration_cast<std::chrono::nanoseconds> (std::chrono::steady_clock::now() - start).count());
                std::this_thread::sleep_for (std::chrono::microseconds (20));
            }
        });
    }

    // Once `running` is false: the calls' durations, shortest first.
    std::vector<long long> finish()
    {
        thread.join();
        std::sort (calls.begin(), calls.end());
        return calls;
    }

    bool isRealTime() const { return realTimeGranted; }

private:
    std::vector<long long> calls;
    bool realTimeGranted = false;
    std::thread thread;
};

// The share-th of the sorted durations, in microseconds.
double percentile (const std::vector<long long>& sorted, double share)
{
    return sorted.empty() ? 0.0 : (double) sorted[(size_t) ((double) (sorted.size() - 1) * share)] / 1.0e3;
}

// Paints the surface, or only `area` of it, as the framework does for a repaint.
void paintSurface (EditSurface& surface, juce::Image& target, juce::Rectangle<int> area)
{
    juce::Graphics g (target);
    g.reduceClipRegion (area);
    surface.paintEntireComponent (g, false);
}
} // namespace

KORVEX_BENCH ("Front panel: picture, repaints, one knob change")
{
    printResult ("draw the panel picture at zoom 1", millisecondsToDrawPicture (1.0f), "ms");
    printResult ("draw the panel picture at zoom 0.5", millisecondsToDrawPicture (0.5f), "ms");

    SimulatedSynth synth;
    KorvexAudioProcessor processor (synth);
    processor.getHub().chooseOutputPort (1);
    processor.getPictures().loadKnobImages();
    processor.getPictures().loadGridImage();
    EditSurface surface (processor, 1.0f);
    surface.setVisible (true);
    surface.setBounds (0, 0, 1764, 330);
    surface.refreshAllControls();

    juce::Image target (juce::Image::ARGB, 1764, 330, true);
    const auto full = bestMicroseconds (50, [&] { paintSurface (surface, target, surface.getLocalBounds()); });
    printResult ("one full repaint of the panel (zoom 1)", full, "us");
    {
        juce::Graphics g (target);
        const auto surfaceOnly = bestMicroseconds (50, [&] { surface.paint (g); });
        printResult ("  of which the surface's own paint", surfaceOnly, "us");
        auto& knobControl = *surface.getControl (kCutoff);
        const auto knobOnly = bestMicroseconds (200, [&] { knobControl.paint (g); });
        printResult ("  one knob's own paint", knobOnly, "us");
        auto& switchControl = *surface.getControl (3);
        const auto switchOnly = bestMicroseconds (200, [&] { switchControl.paint (g); });
        printResult ("  one switch's own paint", switchOnly, "us");
    }

    // One knob value shown: what asks to be repainted, and what painting it costs.
    int value = 0;
    RepaintRecorder repaints (surface);
    surface.showParameterValue (kCutoff, 64);
    const auto area = repaints.areas.empty() ? surface.getLocalBounds() : repaints.areas.front();
    printResult ("areas repainted when one knob value changes", (double) repaints.areas.size(), "",
                 "1, that control alone");
    printResult ("pixels repainted when one knob value changes", (double) repaints.pixels(), "px",
                 "66 x 60 = 3960 of 582120");
    const auto one = bestMicroseconds (500, [&] {
        surface.showParameterValue (kCutoff, value++ % 121);
        paintSurface (surface, target, area);
    });
    printResult ("show one knob value and repaint its control", one, "us");
    printResult ("that as a share of a full repaint", one / full, "");
    const auto repaintOnly = bestMicroseconds (500, [&] { paintSurface (surface, target, area); });
    printResult ("repaint of that control's area alone", repaintOnly, "us", "under 1/50 of a full repaint");
    printResult ("that as a share of a full repaint", repaintOnly / full, "", "under 0.02");

    // Knob drags on the message thread while the host's audio thread
    // processes blocks and automates another parameter: the audio thread's
    // calls, for the same time without and with the drags. The panel takes
    // the hub's locks; the audio thread must never wait for them.
    processor.prepareToPlay (48000.0, 256);
    auto& knob = *surface.getControl (kCutoff);
    for (const bool dragging : { false, true })
    {
        std::atomic<bool> running { true };
        AudioCalls audio (processor, running);
        int steps = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds (kAudioPhaseMs);
        while (std::chrono::steady_clock::now() < end)
        {
            if (dragging)
                knob.setValue (steps++ % 121);
            else
                std::this_thread::sleep_for (std::chrono::microseconds (100));
        }
        running.store (false);
        auto calls = audio.finish();

        const std::string what = dragging ? "while dragging a knob" : "without the panel";
        const std::string priority = audio.isRealTime() ? "real-time priority" : "normal priority";
        if (dragging)
            printResult ("one knob step on the message thread", (double) kAudioPhaseMs * 1000.0 / steps, "us");
        printResult ("audio thread calls " + what + " (" + priority + ")", (double) calls.size(), "");
        printResult ("  99%", percentile (calls, 0.99), "us");
        printResult ("  99.9%", percentile (calls, 0.999), "us", dragging ? "as without the panel" : "");
        printResult ("  longest", percentile (calls, 1.0), "us");
        processor.waitUntilHostChangesApplied (5000);
        processor.getHub().getPorts().waitUntilSent (5000);
    }
    processor.getHub().getPorts().waitUntilSent (5000);
}
