#include "ui/panel/SevenSeg.h"

#include "plugin/KorvexAudioProcessor.h"
#include "resources/PanelPictures.h"

SevenSeg::SevenSeg (KorvexAudioProcessor& p) : processor (p)
{
    setSize (40, 10);
}

SevenSeg::~SevenSeg() = default;

std::array<int, 3> SevenSeg::digitsFor (int group, int program)
{
    const auto groupDigit = group + 1 > 5 ? group + 1 - 5 : group + 1;
    return { groupDigit, program / 8 + 1, program % 8 + 1 };
}

void SevenSeg::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    juce::ignoreUnused (processor);
}

void SevenSeg::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}
