/*
 * Times the bank view's program grid against painting it. The grid fills its cells for a group or
 * for a category, and a group button's full round goes through BankViewActions. A real processor
 * drives the view, backed by a simulated synthesizer with output port 1 chosen. After the
 * switching runs, the bench waits for the queued sends and drains the hub's message codes. Only
 * then is painting timed.
 */
#include "BenchRegistry.h"

#include "library/BankComp.h"
#include "library/BankViewActions.h"
#include "library/GroupTransferControl.h"
#include "plugin/KorvexAudioProcessor.h"
#include "support/SimulatedSynth.h"
#include "ui/frame/FileMan.h"

// The bank view's grid: building the cells of a group or of a category, and
// a group button's whole round (the synthesizer switched, the grid rebuilt),
// each against the painting of the grid they lead to.
KORVEX_BENCH ("Bank view: program grid")
{
    SimulatedSynth synth;
    KorvexAudioProcessor processor (synth);
    processor.getHub().chooseOutputPort (1);

    juce::Component editor;
    editor.setSize (1140, 620);
    BankComp view (processor);
    editor.addAndMakeVisible (view);
    view.layoutForSize (1140, 596);
    FileMan files;
    GroupTransferControl transfer (processor.getHub(), editor);
    BankViewActions actions (processor.getHub(), view, transfer, files, {});
    auto& grid = view.getGrid();

    const std::string goal = "under 160 us (1/100 of a frame)";
    int group = 0;
    // group++ % 10 cycles through the ten groups, so consecutive runs build different groups.
    const double build = nanosecondsPerRun (20000, [&] { grid.setContent (0, group++ % 10); });
    printResult ("build the cells of a group", build / 1000.0, "us", goal);

    int category = 0;
    // category++ % 20 walks the twenty category buttons' indices.
    const double listCategory = nanosecondsPerRun (20000, [&] { grid.setContent (1, category++ % 20); });
    printResult ("build the cells of a category (200 user programs read)", listCategory / 1000.0, "us", goal);

    const double switchGroup = nanosecondsPerRun (5000, [&]
    {
        grid.setModeAndValue (0, group++ % 10);
        actions.actOnCode (BankComp::kGroupSelected);
    });
    printResult ("switch group (select on the synthesizer, rebuild)", switchGroup / 1000.0, "us", goal);
    // Each switch round sends to the synthesizer, so the sends and the codes they queued are
    // finished before painting is measured.
    processor.getHub().getPorts().waitUntilSent (10000);
    processor.getHub().getMessageCodeQueue().drain();

    grid.setContent (0, 2);
    // A cleared ARGB image the grid's size, so each paint run draws the whole grid into the same
    // buffer.
    juce::Image image (juce::Image::ARGB, grid.getWidth(), grid.getHeight(), true);
    const double paint = nanosecondsPerRun (500, [&]
    {
        juce::Graphics g (image);
        grid.paintEntireComponent (g, false);
    });
    printResult ("paint the grid (for comparison)", paint / 1000.0, "us");
}
