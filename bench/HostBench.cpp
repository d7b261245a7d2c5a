// The plug-in against an empty JUCE plug-in built with the same flags, both
// loaded through the framework's VST3 hosting as a host loads them:
// creating and destroying an instance (what a scanning host does by the
// dozen), opening and closing the editor, and what an open editor that
// nothing changes costs. Run under a display (xvfb-run) for the last one.

#include "support/MessagePump.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <functional>

namespace
{
struct Plugin
{
    const char* name;
    juce::File bundle;
    juce::PluginDescription description;
};

double secondsOfCpu()
{
    rusage usage {};
    getrusage (RUSAGE_SELF, &usage);
    const auto seconds = [] (const timeval& t) { return (double) t.tv_sec + (double) t.tv_usec / 1.0e6; };
    return seconds (usage.ru_utime) + seconds (usage.ru_stime);
}

double millisecondsPerRun (int runs, const std::function<void()>& body)
{
    body();   // warm-up
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        body();
    return std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count() / runs;
}

void printLine (const std::string& what, double value, const char* unit, const std::string& goal = {})
{
    std::printf ("  %-62s %10.3f %s%s%s\n", what.c_str(), value, unit, goal.empty() ? "" : "   goal: ", goal.c_str());
}

std::unique_ptr<juce::AudioPluginInstance> create (juce::AudioPluginFormatManager& formats, const Plugin& plugin)
{
    juce::String error;
    return formats.createPluginInstance (plugin.description, 48000.0, 512, error);
}

bool hasDisplay()
{
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}

// Process CPU time, in percent of one core, while an editor sits open on the
// desktop for `seconds` with the message loop running.
double idleEditorLoad (juce::AudioPluginInstance& instance, double seconds)
{
    std::unique_ptr<juce::AudioProcessorEditor> editor (instance.createEditorIfNeeded());
    if (editor == nullptr)
        return -1.0;
    editor->addToDesktop (0);
    editor->setVisible (true);
    pumpMessagesFor (1500);   // settled: first paint, deferred layouts, the about page gone

    const double cpuBefore = secondsOfCpu();
    pumpMessagesFor ((int) (seconds * 1000.0));
    const double load = 100.0 * (secondsOfCpu() - cpuBefore) / seconds;
    editor.reset();
    pumpMessagesFor (100);
    return load;
}
} // namespace

int main()
{
    juce::JUCEApplicationBase::createInstance = [] () -> juce::JUCEApplicationBase* { return nullptr; };
    const juce::ScopedJuceInitialiser_GUI juce;

    // Both plug-ins keep their files in a scratch folder.
    juce::TemporaryFile home;
    home.getFile().createDirectory();
    setenv ("XDG_CONFIG_HOME", home.getFile().getFullPathName().toRawUTF8(), 1);

    juce::AudioPluginFormatManager formats;
    formats.addFormat (new juce::VST3PluginFormat());

    Plugin plugins[] = { { "empty JUCE plug-in", juce::File (KORVEX_REFERENCE_BUNDLE_PATH), {} },
                         { "this plug-in", juce::File (KORVEX_BUNDLE_PATH), {} } };
    for (auto& plugin : plugins)
    {
        juce::OwnedArray<juce::PluginDescription> found;
        formats.getFormat (0)->findAllTypesForFile (found, plugin.bundle.getFullPathName());
        if (found.isEmpty())
        {
            std::printf ("no plug-in in %s\n", plugin.bundle.getFullPathName().toRawUTF8());
            return 1;
        }
        plugin.description = *found[0];
    }

    std::printf ("Host: through juce::VST3PluginFormat\n");
    double createDestroy[2] {}, createDestroyLoaded[2] {}, editorOpenClose[2] {}, idle[2] {};
    // Each measured twice, interleaved, keeping the second: the first round
    // pays what a process pays once (the framework's own start-up).
    for (int round = 0; round < 4; ++round)
    {
        const int k = round % 2;
        const auto& plugin = plugins[k];
        createDestroy[k] = millisecondsPerRun (30, [&] { create (formats, plugin).reset(); });

        // With another instance alive the module stays loaded: the instance alone.
        auto keeper = create (formats, plugin);
        createDestroyLoaded[k] = millisecondsPerRun (30, [&] { create (formats, plugin).reset(); });

        editorOpenClose[k] = millisecondsPerRun (30, [&] {
            std::unique_ptr<juce::AudioProcessorEditor> editor (keeper->createEditorIfNeeded());
            editor.reset();
        });

        idle[k] = hasDisplay() ? idleEditorLoad (*keeper, 5.0) : -1.0;
        keeper.reset();

        if (round < 2)
            continue;
        printLine (std::string (plugin.name) + ": create and destroy (module loaded each time)", createDestroy[k], "ms");
        printLine (std::string (plugin.name) + ": create and destroy (module kept loaded)", createDestroyLoaded[k], "ms");
        printLine (std::string (plugin.name) + ": open and close the editor (no window)", editorOpenClose[k], "ms");
        if (idle[k] >= 0.0)
            printLine (std::string (plugin.name) + ": open editor, nothing changing", idle[k], "% of a core");
    }

    printLine ("create and destroy, ratio to the empty plug-in", createDestroy[1] / createDestroy[0], "x", "at most 1.5");
    printLine ("open and close the editor, ratio to the empty editor", editorOpenClose[1] / editorOpenClose[0], "x", "at most 2");
    if (idle[0] >= 0.0)
        printLine ("open editor at rest, above the empty editor", idle[1] - idle[0], "% of a core", "under 1");
    else
        std::printf ("  (no display: run under xvfb-run for the open editor's load)\n");
    return 0;
}
