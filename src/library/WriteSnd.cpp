/*
 * Builds the write window on a scalable content layer. Group buttons switch the grid's group, a
 * grid cell sets the display's destination, and the display's name and category zones open a
 * rename box or the category menu. writeToSynth patches the edit buffer with the display's name
 * and category and sends it to the chosen slot. The rename box is created on demand and owned
 * here.
 */
#include "library/WriteSnd.h"

#include "library/GroupButtons.h"
#include "plugin/KorvexAudioProcessor.h"
#include "synth/DSI_Program.h"
#include "synth/ParameterTable.h"
#include "ui/controls/CategoryMenu.h"
#include "ui/controls/PageFit.h"

namespace
{
constexpr int kNameZone = 2;
constexpr int kCategoryZone = 3;
} // namespace

WriteSnd::WriteSnd (KorvexAudioProcessor& p, int group, int slot, const juce::String& programName, int category)
    : processor (p), grid (p), display (nullptr, false)
{
    PageFit::makeLayer (content);
    addAndMakeVisible (content);
    GroupButtons::add (content, groupButtons, 100, *this);

    for (auto* button : { &writeButton, &cancelButton })
    {
        button->setGeometry (0, 0, 70, 18);
        content.addAndMakeVisible (button);
    }

    setUpProgramGrid (grid);
    grid.addListener (this);
    // The grid opens on the destination's group with its slot selected, matching the display set
    // below.
    grid.setContent (QelGrid::kGroupMode, group);
    grid.showCellSelected (slot);
    content.addAndMakeVisible (grid);

    display.setProgramInfo (group, slot, category, programName, categoryName (category));
    display.addChangeListener (this);
    content.addAndMakeVisible (display);

    setOpaque (true);
}

WriteSnd::~WriteSnd()
{
    display.removeChangeListener (this);
}

void WriteSnd::layoutForSize (int w, int h)
{
    setBounds (0, 24, w, h);
    // Below the design size everything is laid out as for it, then scaled.
    const auto area = PageFit::fitInto (content, getLocalBounds(), kDesignSize);
    // The grid height is rounded down to whole rows: an area 430 high gives (430 - 80) / 46 = 7
    // rows, which is 322 pixels; a negative result clamps to 0.
    const int gridHeight = juce::jmax (0, (area.getHeight() - 80) / kRowHeight * kRowHeight);

    GroupButtons::place (groupButtons, 72, 80);

    display.setScaledBounds (18, 1.0f);
    grid.setBounds (202, 74, 350, gridHeight);
    // WRITE's 18-pixel button ends at the grid's bottom edge; CANCEL sits 36 pixels higher, which
    // leaves an 18-pixel gap between them.
    cancelButton.setTopLeftPosition (582, 74 + gridHeight - 54);
    writeButton.setTopLeftPosition (582, 74 + gridHeight - 18);
}

void WriteSnd::setProgramName (const juce::String& text)
{
    // At 16 characters, "Bass" becomes "Bass" followed by twelve blanks, while the display gets
    // "Bass" unpadded.
    name = text.substring (0, kNameLength).paddedRight (' ', kNameLength);
    display.setName (text);
}

void WriteSnd::openRenameBox()
{
    // One box at a time: a second click on the name is ignored.
    if (renameBox != nullptr)
        return;

    name = display.getName().substring (0, kNameLength);
    // The box opens offset into the display with the trimmed name and takes keyboard focus, so
    // typing goes to it at once.
    renameBox = std::make_unique<RenameCnt> (display.getX() + 72, display.getY() + 10, name.trim());
    renameBox->addButtonListener (this);
    content.addAndMakeVisible (*renameBox);
    renameBox->getField().grabKeyboardFocus();
}

void WriteSnd::closeRenameBox()
{
    if (renameBox == nullptr)
        return;
    // The box is hidden and detached from content before the unique_ptr deletes it.
    renameBox->setVisible (false);
    content.removeChildComponent (renameBox.get());
    renameBox.reset();
}

void WriteSnd::chooseCategory()
{
    // The SafePointer drops a category chosen after this window is gone.
    showCategoryMenu (display, false, [safe = juce::Component::SafePointer<WriteSnd> (this)] (int category) {
        if (safe != nullptr)
            safe->display.setCategory (category, categoryName (category));
    });
}

bool WriteSnd::writeToSynth()
{
    auto& hub = processor.getHub();
    const int group = display.getGroup();
    const int slot = display.getProgram();

    // The program written is the edit buffer with every host change queued
    // before WRITE, and none lands between reading it and storing it back.
    bool written = false;
    hub.afterQueuedHostChanges (MidiCntrState::QueuedHostChanges::applyFirst, [&] {
        auto record = hub.getEditBuffer();
        ProgramName::write (record.data() + kNameOffset, display.getName());
        // The category index is stored as a single byte of the record.
        record[kCategoryByte] = (juce::uint8) display.getCategoryIndex();

        written = hub.writeProgram (group, slot, record);
        if (! written)
            return;

        hub.setCurrentLocation (group, slot);
        hub.storeProgram (false, group, slot, record);
    });
    return written;
}

void WriteSnd::qelButtonClicked (QelBut* button, int)
{
    // The rename box's buttons are checked first, so a click on them never reaches the
    // group-button lookup.
    if (renameBox != nullptr && button == &renameBox->getOkButton())
    {
        setProgramName (renameBox->getText());
        return closeRenameBox();
    }
    if (renameBox != nullptr && button == &renameBox->getCancelButton())
        return closeRenameBox();

    // indexOf gives -1 for WRITE, CANCEL and any other button, and those leave the grid alone.
    if (const int group = groupButtons.indexOf (button); group >= 0)
        grid.setContent (QelGrid::kGroupMode, group);
}

void WriteSnd::gridCellSelected (QelGrid* source)
{
    if (source != &grid)
        return;
    display.setLocation (grid.getSelectedGroup(), grid.getSelectedSlot());
    display.repaint();
}

void WriteSnd::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != &display)
        return;
    // A click on any other zone is ignored.
    if (display.getClickedZone() == kNameZone)
        openRenameBox();
    else if (display.getClickedZone() == kCategoryZone)
        chooseCategory();
}

void WriteSnd::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF141414));
}
