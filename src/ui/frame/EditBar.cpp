/*
 * Lays out the program bar on a content layer that PageFit scales into the bar. The layer's design
 * size depends on whether the envelope panel is shown, so showing or hiding the panel must run
 * resized again. The model plate is not on the layer: it is painted on the bar itself at
 * getPlateBounds, which works in layer coordinates and converts them. updateDisplay copies the
 * edit buffer's category and the group's current name from the hub into the LCD.
 */
#include "ui/frame/EditBar.h"

#include "plugin/KorvexAudioProcessor.h"
#include "resources/PanelPictures.h"
#include "ui/controls/PageFit.h"
#include "ui/frame/BarBackground.h"

namespace
{
// The plate's full size. When it shrinks, its height stays a fifth of its width.
constexpr int kPlateWidth = 300, kPlateHeight = 60;
constexpr int kPlateRightMargin = 20;
// The design size reserves room for at least this width, 150 pixels.
constexpr int kSmallestPlateWidth = kPlateWidth / 2;
} // namespace

EditBar::EditBar (KorvexAudioProcessor& processor)
    : hub (processor.getHub()), programDisplay (&hub, true), envelopePanel (processor), barPicture (toolBarPicture())
{
    PageFit::makeLayer (content);
    addAndMakeVisible (content);
    content.addAndMakeVisible (envelopesButton);
    envelopesButton.setGeometry (100, 80, 86, 16, true);
    envelopesButton.setFontHeight (11.0f);

    // The display keeps the size it already has and is only moved.
    programDisplay.setBounds (displayX, displayY, programDisplay.getWidth(), programDisplay.getHeight());
    content.addAndMakeVisible (programDisplay);
    programDisplay.setAlwaysOnTop (true);

    // Model 0 gets plate picture 0; any other model gets picture 1.
    modelPlate = modelPlatePicture (hub.getSettingsInt32 (SettingsBlock::kModel) != 0 ? 1 : 0);

    content.addAndMakeVisible (envelopePanel);
    envelopePanel.setBounds (220, 4, 500, 100);
    // The panel is hidden at first, so the design size starts from the display's right edge.
    envelopePanel.setVisible (false);

    setSize (1024, kHeight);
}

void EditBar::toggleEnvelopePanel()
{
    envelopePanel.setVisible (! envelopePanel.isVisible());
    // Visibility changes getDesignSize, so the layer is fitted again and the plate is repainted
    // for the new room.
    resized();
    repaint();
}

void EditBar::resized()
{
    PageFit::fitInto (content, getLocalBounds(), getDesignSize());
}

namespace
{
int plateLeftLimit (const juce::Component& display, const juce::Component& envelopes)
{
    // When the envelope panel is shown, the plate may start at its right edge, which is 720 at its
    // set bounds. Otherwise the plate may start 10 pixels right of the display.
    return envelopes.isVisible() ? envelopes.getRight() : display.getRight() + 10;
}
} // namespace

juce::Point<int> EditBar::getDesignSize() const
{
    // With the envelopes shown, the design width is 720 + 150 + 20 = 890.
    return { plateLeftLimit (programDisplay, envelopePanel) + kSmallestPlateWidth + kPlateRightMargin, kHeight };
}

juce::Rectangle<int> EditBar::getPlateBounds() const
{
    // Right-aligned, but not over the display or the envelopes: where there
    // is less room than its width it is drawn smaller, never cut.
    const int left = plateLeftLimit (programDisplay, envelopePanel);
    const int right = content.getWidth() - kPlateRightMargin;
    // At full size the plate is right-aligned 20 pixels in from the layer's edge. It is pushed
    // right to the left limit when the space is short.
    juce::Rectangle<int> plate (juce::jmax (right - kPlateWidth, left), 20, kPlateWidth, kPlateHeight);
    if (plate.getRight() > right)
    {
        const int width = juce::jmax (0, right - left);
        // When there is too little room, the plate takes the width between left and right, with
        // the height at a fifth of it, centred on y 50. For example, left 720 and right 860 give a
        // 140 x 28 plate spanning y 36..64.
        plate = juce::Rectangle<int> (left, 0, width, width * kPlateHeight / kPlateWidth).withCentre ({ left + width / 2, 50 });
    }
    // Converted from layer coordinates to the bar's, since paint draws on the bar.
    return getLocalArea (&content, plate);
}

void EditBar::updateDisplay()
{
    const auto program = hub.getEditBuffer();
    // The byte at index 93 of the edit buffer is taken as the category and also looked up for its
    // name.
    const int category = program[93];
    juce::String name;
    {
        // The name is read under the hub's program lock, which is held only for this read.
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
