#include "ui/frame/EditBar.h"

#include "plugin/KorvexAudioProcessor.h"
#include "resources/PanelPictures.h"
#include "ui/frame/BarBackground.h"

EditBar::EditBar (KorvexAudioProcessor& processor)
    : hub (processor.getHub()), programDisplay (&hub, true), envelopePanel (processor), barPicture (toolBarPicture())
{
    addAndMakeVisible (envelopesButton);
    envelopesButton.setGeometry (100, 80, 86, 16, true);
    envelopesButton.setFontHeight (11.0f);

    programDisplay.setBounds (displayX, displayY, programDisplay.getWidth(), programDisplay.getHeight());
    addAndMakeVisible (programDisplay);
    programDisplay.setAlwaysOnTop (true);

    modelPlate = modelPlatePicture (hub.getSettingsInt32 (SettingsBlock::kModel) != 0 ? 1 : 0);

    addAndMakeVisible (envelopePanel);
    envelopePanel.setBounds (220, 4, 500, 100);
    envelopePanel.setVisible (false);

    setSize (1024, kHeight);
}

void EditBar::toggleEnvelopePanel()
{
    envelopePanel.setVisible (! envelopePanel.isVisible());
    repaint();
}

juce::Rectangle<int> EditBar::getPlateBounds() const
{
    const int right = envelopePanel.isVisible() ? envelopePanel.getRight() : programDisplay.getRight() + 10;
    return { juce::jmax (getWidth() - 320, right), 20, 300, 60 };
}

void EditBar::updateDisplay()
{
    const auto program = hub.getEditBuffer();
    const int category = program[93];
    juce::String name;
    {
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        name = hub.getProgramGroup().getCurrentName();
    }
    programDisplay.setProgramInfo (hub.getCurrentGroup(), hub.getCurrentSlot(), category, name, categoryName (category));
}

void EditBar::paint (juce::Graphics& g)
{
    paintBarBackground (g, barPicture, getWidth(), getHeight(), 0.0f, juce::Colour (0xff010101), 1.0f,
                        juce::Colour (0xff050505));

    const auto plate = getPlateBounds();
    g.setOpacity (1.0f);
    g.drawImage (modelPlate, plate.getX(), plate.getY(), plate.getWidth(), plate.getHeight(),
                 0, 0, modelPlate.getWidth(), modelPlate.getHeight());
}
