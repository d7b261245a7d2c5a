/*
 * Builds and lays out the bank view on a content layer. The layer holds the group buttons, the
 * FILE/MIDI/PRESETS/OK buttons, twenty category buttons, the Use Loaded Data switch and the
 * program grid. layoutForSize must run before anything is placed, and it fits the layer to the
 * design size. prepareToOpen syncs the switch and grid with the hub and makes the front-panel
 * preview on its first call. Clicks are sorted in qelButtonClicked: a category button refills the
 * grid directly, while the menu buttons, group buttons and switch store a code and broadcast a
 * change message for BankViewActions.
 */
#include "library/BankComp.h"

#include "library/GroupButtons.h"
#include "plugin/KorvexAudioProcessor.h"
#include "synth/ParameterTable.h"
#include "ui/controls/PageFit.h"
#include "ui/panel/EditSurface.h"

namespace
{
// Preview rectangle in content coordinates; its top-left corner is also the pivot placePreview
// shrinks around.
const juce::Rectangle<int> kPreviewBounds { 420, 40, 705, 132 };
constexpr int kPreviewMargin = 10;
constexpr float kPreviewScale = 0.4f;
constexpr juce::uint32 kPreviewShading = 0x88030403;
constexpr int kCategoryColumns = 4;

juce::String categoryButtonText (int category)
{
    // Category 0 shows dashes instead of a name.
    return category == 0 ? juce::String ("-----") : categoryName (category);
}
} // namespace

BankComp::BankComp (KorvexAudioProcessor& p) : processor (p), grid (p)
{
    PageFit::makeLayer (content);
    addAndMakeVisible (content);
    GroupButtons::add (content, groupButtons, 80, *this);

    for (auto* button : { &fileButton, &midiButton, &presetsButton, &okButton })
    {
        button->setGeometry (0, 0, 70, 18);
        button->addListener (this);
        content.addAndMakeVisible (button);
    }

    // Button index equals category number, because qelButtonClicked passes the index straight to
    // the grid as the category.
    for (int category = 0; category < kNumCategoryButtons; ++category)
    {
        auto* button = categoryButtons.add (new QelBut (categoryButtonText (category), 0, QelBut::kFlatFace));
        button->setGeometry (0, 0, 70, 18);
        button->addListener (this);
        content.addAndMakeVisible (button);
    }

    useLoadedData.addChangeListener (this);
    content.addAndMakeVisible (useLoadedData);

    setUpProgramGrid (grid);
    // Opens on group 0 in group mode until prepareToOpen picks the hub's group.
    grid.setContent (QelGrid::kGroupMode, 0);
    content.addAndMakeVisible (grid);

    setOpaque (true);
    setVisible (false);
}

BankComp::~BankComp()
{
    useLoadedData.removeChangeListener (this);
}

void BankComp::layoutForSize (int w, int h)
{
    setBounds (0, 24, w, h);
    // Below the design size everything is laid out as for it, then scaled.
    const auto area = PageFit::fitInto (content, getLocalBounds(), kDesignSize);
    // Whole rows only, with 60 pixels kept. For example, a height of 400 gives (400 - 60) / 46 = 7
    // rows, that is 322 pixels; jmax keeps a tiny area at 0.
    const int gridHeight = juce::jmax (0, (area.getHeight() - 60) / kRowHeight * kRowHeight);

    GroupButtons::place (groupButtons, 14, 50);

    fileButton.setTopLeftPosition (110, 20);
    midiButton.setTopLeftPosition (188, 20);
    presetsButton.setTopLeftPosition (266, 20);
    useLoadedData.setTopLeftPosition (354, 26);

    for (int i = 0; i < categoryButtons.size(); ++i)
        categoryButtons[i]->setTopLeftPosition (440 + 78 * (i % kCategoryColumns), 230 + 36 * (i / kCategoryColumns));

    // Needs at least four category buttons. OK sits 100 pixels right of the first row's last
    // button and 12 pixels above the grid's bottom edge (grid top 50 + gridHeight - 12).
    okButton.setTopLeftPosition (categoryButtons[3]->getX() + 100, gridHeight + 38);
    grid.setBounds (110, 50, 300, gridHeight);
    // The preview's shrink depends on the content width just set.
    placePreview();
    repaint();
}

void BankComp::prepareToOpen()
{
    auto& hub = processor.getHub();
    useLoadedData.setOn (hub.getUseLoadedData());
    grid.setContent (QelGrid::kGroupMode, hub.getCurrentGroup());
    grid.showCellSelected (hub.getCurrentSlot());
    // The preview is made only on the first open and kept afterwards.
    if (preview == nullptr)
        makePreview();
}

void BankComp::refreshGrid()
{
    grid.refresh();
}

void BankComp::makePreview()
{
    preview = std::make_unique<EditSurface> (processor, kPreviewScale);
    preview->setShadingColour (juce::Colour (kPreviewShading));
    preview->setBounds (kPreviewBounds);
    content.addAndMakeVisible (*preview);
    placePreview();
}

void BankComp::placePreview()
{
    if (preview == nullptr)
        return;
    // Narrower than the view, it shrinks around its corner to what is left.
    const float room = (float) (content.getWidth() - kPreviewBounds.getX() - kPreviewMargin);
    // Example: content width 860 leaves 860 - 420 - 10 = 430, and 430 / 705 is about 0.61. A width
    // of 1140 leaves 710, which clamps to 1, so no transform. The factor never drops below 0.1.
    const float shrink = juce::jlimit (0.1f, 1.0f, room / (float) kPreviewBounds.getWidth());
    preview->setTransform (shrink < 1.0f ? juce::AffineTransform::scale (shrink, shrink, (float) kPreviewBounds.getX(),
                                                                          (float) kPreviewBounds.getY())
                                         : juce::AffineTransform());
}

void BankComp::report (int newCode)
{
    // The code is stored before broadcasting because listeners read it back through getCode.
    code = newCode;
    sendChangeMessage();
}

void BankComp::qelButtonClicked (QelBut* button, int)
{
    if (button == &fileButton)
        return report (kFileMenu);
    if (button == &midiButton)
        return report (kMidiMenu);
    if (button == &presetsButton)
        return report (kPresetsMenu);

    // indexOf returns -1 for buttons that are not category buttons, so the check falls through to
    // the groups.
    if (const int category = categoryButtons.indexOf (button); category >= 0)
        return grid.setContent (QelGrid::kCategoryMode, category);

    if (const int group = groupButtons.indexOf (button); group >= 0)
    {
        // The editor selects the group's current slot, then rebuilds the grid.
        grid.setModeAndValue (QelGrid::kGroupMode, group);
        report (kGroupSelected);
    }
}

void BankComp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // The switch is the only broadcaster this view listens to.
    if (source == &useLoadedData)
        report (kToggleUseLoadedData);
}

void BankComp::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (kBackground));
}
