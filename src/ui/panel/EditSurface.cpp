#include "ui/panel/EditSurface.h"

#include "plugin/KorvexAudioProcessor.h"
#include "ui/panel/EnvPanel.h"

EditSurface::EditSurface (KorvexAudioProcessor& p, float initialScale) : processor (p), scale (initialScale)
{
    programDisplay = std::make_unique<SevenSeg> (processor);
    addAndMakeVisible (*programDisplay);
    setSize (400, 400);
}

EditSurface::~EditSurface() = default;

void EditSurface::setScale (float newScale)
{
    scale = newScale;
    resized();
}

void EditSurface::setShadingColour (juce::Colour colour)
{
    shading = colour;
    repaint();
}

void EditSurface::setEnvelopePanel (EnvPanel* panel)
{
    envelopePanel = panel;
}

void EditSurface::showParameterValue (int id, int value)
{
    updateEnvelopeGraph (id, value);
}

void EditSurface::refreshAllControls()
{
    programDisplay->repaint();
}

void EditSurface::applyEnvelopeEdit (Envel&) {}

void EditSurface::updateEnvelopeGraph (int, int) {}

QelCont* EditSurface::getControl (int) const
{
    return nullptr;
}

int EditSurface::getNumControls() const
{
    return 0;
}

void EditSurface::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff202124));
    g.setColour (juce::Colour (0xff444444));
    g.drawRect (0, 0, getWidth() - 1, getHeight() - 1, 1);
}

void EditSurface::resized()
{
    const auto t = [this] (int v) { return (int) ((float) v * scale); };
    programDisplay->setScale (scale);
    programDisplay->setBounds (t (838), t (242), t (80), t (40));
}

void EditSurface::changeListenerCallback (juce::ChangeBroadcaster*) {}
