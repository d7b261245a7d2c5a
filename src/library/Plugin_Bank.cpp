/*
 * A Preset Manager page over the processor's program bank: a program list, command buttons from a
 * table, a shared dialog for renaming and a separate box for SET CURRENT. Clicks open menus or
 * dialogs, and their answers come back through textMsgOk, textMsgNo, textMsgCancel, setCurOk and
 * setCurCancel, each of which hides its box first. Every bank access here takes the hub's program
 * lock. When the edited slot is the current program, the edit buffer and the host are told once
 * the lock is released.
 */
#include "library/Plugin_Bank.h"

#include "plugin/KorvexAudioProcessor.h"
#include "synth/DSI_Program.h"

namespace
{
// Each row gives text, id, hint and y: a positive y counts from the top and a negative one from
// the bottom. DONE stands last, and plugFileDoubleClicked relies on that through buttons.last().
const PageButtonRow kPresetBankButtons[] = {
    { "LOAD", Plugin_Bank::kLoad, "Load Preset or preset bank from files.", 10 },
    { "SAVE", Plugin_Bank::kSave, "Save the current preset or preset bank.", 50 },
    { "RENAME", Plugin_Bank::kRename, "Rename the current preset.", -130 },
    { "SET CURRENT", Plugin_Bank::kSetCurrent, "Import current preset to the preset bank.", -170 },
    { "DONE", Plugin_Bank::kDone, "", -40 },
};

constexpr int kListX = 20, kListY = 10, kListWidth = 334, kVisibleRows = 15, kRowWidth = 302;
} // namespace

Plugin_Bank::Plugin_Bank (KorvexAudioProcessor& p)
    : processor (p), buttons (*this, *this, kPresetBankButtons), list (p), dialog (*this, *this)
{
    list.addListener (this);
    list.setIndexList ({ 50, 180, 0, 0 });
    list.setRowWidth (kRowWidth);
    addAndMakeVisible (list);

    // Setting the size lays out the list and buttons through resized before refresh runs.
    setSize (500, 600);
    refresh();

    addAndMakeVisible (statusLine);
}

Plugin_Bank::~Plugin_Bank() = default;

void Plugin_Bank::refresh()
{
    // The selection is checked only when the list has rows; SAVE needs rows and RENAME a
    // selection.
    const bool hasRows = list.getRowCount() > 0;
    const bool hasSelection = hasRows && list.getSelectedPreset() >= 0;
    buttons.showWhere ([&] (int id) {
        if (id == kSave)
            return hasRows;
        if (id == kRename)
            return hasSelection;
        return true;
    });
}

// ---- buttons, list and dialogs ----------------------------------------------------------

void Plugin_Bank::libButtonClicked (LibBut*, int id)
{
    // The menus answer only while their button, a child of this page, exists.
    if (id == kLoad)
        buildLoadMenu().showMenu (buttons.get (kLoad), [this] (int chosen) { loadMenuChosen (chosen); });
    else if (id == kSave)
        buildSaveMenu().showMenu (buttons.get (kSave), [this] (int chosen) { saveMenuChosen (chosen); });
    else if (id == kRename)
        askRename();
    else if (id == kSetCurrent)
        openSetCurrentDialog();
    // DONE: the Preset Manager closes its window.
}

// A list event refreshes the buttons and, with a preset selected, makes it the host's current
// program.
void Plugin_Bank::plugFileEvent (int, int)
{
    refresh();
    if (list.getRowCount() > 0 && list.getSelectedPreset() >= 0)
        processor.setCurrentProgram (list.getSelectedPreset());
}

void Plugin_Bank::plugFileDoubleClicked (int, int)
{
    buttons.last().click();   // as a click on DONE
}

void Plugin_Bank::askRename()
{
    const int preset = list.getSelectedPreset();
    if (list.getRowCount() == 0 || preset < 0)
        return;

    const auto name = processor.getProgramName (preset);
    auto& hub = processor.getHub();
    int category = 0;
    {
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        // The category is read from the slot's category byte while the lock is held.
        category = hub.getProgramGroup().getSlot (preset)[(size_t) kCategoryByte];
    }
    // The preset goes in as the dialog's kind; textMsgOk reads its value as that preset index.
    dialog.askName ("Rename " + name + ":", name, category, kRenameCode, preset);
}

void Plugin_Bank::textMsgOk (int code, int value)
{
    // The box is hidden but kept, so its name and category can still be read below.
    dialog.hide();
    if (code == kRenameCode && value >= 0 && dialog.getBox() != nullptr)
        renamePreset (value, dialog.getBox()->getNameText(), dialog.getBox()->getCategory());
    refresh();
}

void Plugin_Bank::textMsgNo (int, int)
{
    dialog.hide();
}

void Plugin_Bank::textMsgCancel (int, int)
{
    dialog.hide();
}

void Plugin_Bank::renamePreset (int preset, const juce::String& name, int category)
{
    auto& hub = processor.getHub();
    const bool current = preset == processor.getCurrentProgram();
    {
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        auto& bank = hub.getProgramGroup();
        // An empty name keeps the old one, and a negative category keeps the category byte.
        if (name.isNotEmpty())
            bank.setProgramName (preset, name);
        // The slot is read after setProgramName, so the record written and copied below holds the
        // new name.
        auto record = bank.getSlot (preset);
        if (category >= 0)
            record[(size_t) kCategoryByte] = (juce::uint8) category;
        bank.writeSlot (preset, record);

        // The edit buffer of the current preset takes the new name and
        // category (its other edits stay), so a later save keeps them.
        if (current)
        {
            for (int i = kNameOffset; i < kNameOffset + kNameLength; ++i)
                bank.setCurrentByte (i, record[(size_t) i]);
            bank.setCurrentByte (kCategoryByte, record[(size_t) kCategoryByte]);
        }
    }

    // The edit-buffer notice and the host report follow after the lock's scope has closed.
    if (current)
    {
        hub.postMessageCode (MessageCode::editBufferLoaded);
        processor.reportEditBufferToHost();
    }
    // The host hears of a program change on every rename, current preset or not.
    processor.updateHostDisplay (juce::AudioProcessorListener::ChangeDetails().withProgramChanged (true));
    list.repaint();
}

// ---- SET CURRENT --------------------------------------------------------------------------

void Plugin_Bank::openSetCurrentDialog()
{
    // The SET CURRENT box, like the dialog, is made on first use and reused after.
    if (setCurrentBox == nullptr)
    {
        setCurrentBox = std::make_unique<TextSetCurCont> (processor);
        setCurrentBox->addListener (this);
        addChildComponent (*setCurrentBox);
    }
    setCurrentBox->getNameField().setVisible (true);
    setCurrentBox->setBounds (getLocalBounds());
    setCurrentBox->setVisible (true);
    setCurrentBox->toFront (false);
    // It is filled from the current program each time it opens, before focus goes to its name
    // field.
    setCurrentBox->fillFromCurrentProgram();
    setCurrentBox->getNameField().grabKeyboardFocus();
}

void Plugin_Bank::hideSetCurrentBox()
{
    if (setCurrentBox == nullptr)
        return;
    setCurrentBox->setVisible (false);
    setCurrentBox->setBounds (-100, -100, 50, 50);
}

void Plugin_Bank::setCurOk (int target)
{
    // The name is read before the box is hidden; a target outside the bank's programs stops here.
    const auto name = setCurrentBox != nullptr ? setCurrentBox->getNameText() : juce::String();
    hideSetCurrentBox();
    if (! juce::isPositiveAndBelow (target, processor.getNumPrograms()))
        return;

    auto& hub = processor.getHub();
    DSI_Program named;
    // The edit buffer, with the typed name, becomes the target slot's record.
    named.setRecord (hub.getEditBuffer());
    named.setName (name);
    {
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        hub.getProgramGroup().writeSlot (target, named.getData());
    }
    processor.setCurrentProgram (target);   // the host's current program, and the edit buffer from it
    list.followHostProgram();
    list.repaint();
    refresh();
}

void Plugin_Bank::setCurCancel()
{
    hideSetCurrentBox();
}

// ---- the page itself -------------------------------------------------------------------

void Plugin_Bank::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff373535));
    g.setColour (juce::Colour (0xff0a0a0a));
    g.fillRect (0, 4, getWidth(), 2);
}

void Plugin_Bank::resized()
{
    list.setBounds (kListX, kListY, kListWidth, kVisibleRows * ProgramListView::kRowHeight);
    buttons.layout (getWidth(), getHeight());
    refresh();
    statusLine.setBounds (400, getHeight() - 30, 400, 24);
    // A box showing while the page resizes is stretched to the new bounds; hidden ones stay parked
    // off the page.
    for (juce::Component* box : { (juce::Component*) setCurrentBox.get(), (juce::Component*) dialog.getBox() })
        if (box != nullptr && box->isVisible())
            box->setBounds (getLocalBounds());
}
