/*
 * Holds the filter and the amplifier envelope graphs side by side, tags each with its panel
 * section and listens to both. refreshFromProgram sets their four stages from the edit buffer, and
 * paint draws the heading above each graph.
 */
#include "ui/panel/EnvPanel.h"

#include "plugin/KorvexAudioProcessor.h"
#include "resources/PictureStyle.h"

namespace
{
// The parameters of attack, decay, sustain and release of each graph.
constexpr int filterStages[4] = { 43, 45, 47, 49 };
// Indexed by the stage number cast to Envel::Stage, so the order has to match that enum's.
constexpr int amplifierStages[4] = { 44, 46, 48, 50 };
// The same section numbers EditSurface checks in applyEnvelopeEdit to tell which graph was edited.
constexpr int filterSection = 12, amplifierSection = 3;
}

EnvPanel::EnvPanel (KorvexAudioProcessor& p)
    : processor (p), filterGraph (p.getPictures()), amplifierGraph (p.getPictures())
{
    filterGraph.setSection (filterSection);
    amplifierGraph.setSection (amplifierSection);
    filterGraph.setBounds (40, 18, Envel::kWidth, Envel::kHeight);
    amplifierGraph.setBounds (280, 18, Envel::kWidth, Envel::kHeight);
    for (auto* graph : { &filterGraph, &amplifierGraph })
    {
        addAndMakeVisible (graph);
        // Both registrations are removed in the destructor.
        graph->addChangeListener (this);
    }
    setSize (400, 400);
}

EnvPanel::~EnvPanel()
{
    filterGraph.removeChangeListener (this);
    amplifierGraph.removeChangeListener (this);
}

Envel* EnvPanel::findGraph (juce::ChangeBroadcaster* source)
{
    if (source == &filterGraph)
        return &filterGraph;
    if (source == &amplifierGraph)
        return &amplifierGraph;
    // Any other broadcaster gives nullptr.
    return nullptr;
}

void EnvPanel::refreshFromProgram()
{
    // limited to the parameters' range, as the panel's knobs show them
    auto& hub = processor.getHub();
    const auto stageValue = [&hub] (int id) {
        // Reads the edit-buffer byte and limits it to the parameter's range before turning it into
        // a float stage value.
        return (float) hub.getParameterTable().clampValue (id, hub.getEditBufferByte (id));
    };
    for (int s = 0; s < 4; ++s)
    {
        filterGraph.setStage ((Envel::Stage) s, stageValue (filterStages[s]));
        amplifierGraph.setStage ((Envel::Stage) s, stageValue (amplifierStages[s]));
    }
}

void EnvPanel::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (PictureStyle::font ("Arial", 11.0f, true));
    // Each heading is centred over a 232-pixel span that sits 15 pixels left of its graph's x
    // position.
    g.drawText ("FILTER  ENVELOPE", 25, 2, 232, 14, juce::Justification::centred, true);
    g.drawText ("AMPLIFIER  ENVELOPE", 265, 2, 232, 14, juce::Justification::centred, true);
}
