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

namespace
{
constexpr int kCutoff = 17;
constexpr int kResonanceHost = 20;   // the host automates another parameter meanwhile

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

    // Knob drags on the message thread while the audio thread processes
    // blocks and takes host automation of another parameter: the audio
    // thread's calls, without and with the drags. Both threads take the
    // hub's short locks (the program lock for one byte, the port's lock to
    // queue an NRPN); a holder the machine preempts shows as a long call.
    processor.prepareToPlay (48000.0, 256);
    auto& knob = *surface.getControl (kCutoff);
    for (const bool dragging : { false, true })
    {
        std::atomic<bool> running { true };
        std::vector<long long> calls;
        calls.reserve (1 << 20);
        std::thread audio ([&] {
            juce::AudioBuffer<float> buffer (2, 256);
            juce::MidiBuffer midi;
            int step = 0;
            while (running.load() && calls.size() < calls.capacity())
            {
                const auto start = std::chrono::steady_clock::now();
                processor.processBlock (buffer, midi);
                processor.setParameter (kResonanceHost, (float) (step++ % 121) / 120.0f);
                calls.push_back (std::chrono::duration_cast<std::chrono::nanoseconds> (std::chrono::steady_clock::now() - start).count());
            }
        });
        const auto dragStart = std::chrono::steady_clock::now();
        for (int i = 0; i < 20000; ++i)
            if (dragging)
                knob.setValue (i % 121);
            else
                std::this_thread::sleep_for (std::chrono::nanoseconds (1800));
        const auto dragTook = std::chrono::duration<double, std::micro> (std::chrono::steady_clock::now() - dragStart).count();
        running.store (false);
        audio.join();
        std::sort (calls.begin(), calls.end());
        const auto at = [&calls] (double share) { return (double) calls[(size_t) ((double) (calls.size() - 1) * share)] / 1.0e3; };
        const std::string what = dragging ? "while dragging a knob" : "without the panel";
        if (dragging)
            printResult ("one knob step on the message thread (20000 steps)", dragTook / 20000.0, "us");
        printResult ("audio thread, block + automation, 99.9% " + what, at (0.999), "us");
        printResult ("audio thread, block + automation, longest " + what, at (1.0), "us", dragging ? "as without the panel" : "");
        processor.getHub().getPorts().waitUntilSent (5000);
    }
    processor.getHub().getPorts().waitUntilSent (5000);
}
