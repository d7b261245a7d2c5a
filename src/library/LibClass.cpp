/*
 * The Preset Manager's LIBRARY page: a program list, a category panel, a button row and a question
 * dialog over one library store. A button opens a dialog whose answer comes back through
 * textMsgOk, textMsgNo or textMsgCancel, keyed by a code and a kind, so multi-step questions such
 * as append-or-save are chains of these calls. Every list event loads the selected program into
 * the processor at once. The page is registered with the process's KeptLibraryWriter while it
 * lives. When it is destroyed, it makes one last write of unsaved edits or hands them to that
 * writer.
 */
#include "library/LibClass.h"

#include "library/DefaultLibraryNotSaved.h"
#include "library/LibraryFile.h"
#include "plugin/KorvexAudioProcessor.h"
#include "plugin/StateBlocks.h"
#include "storage/SettingsPaths.h"
#include "synth/ParameterTable.h"

namespace
{
// Each row holds a caption, an id, a hint and a placement number read by the button row's layout.
// DONE must stay last, because a double-click on a list row clicks the last button.
const PageButtonRow kLibraryButtons[] = {
    { "LOAD", LibClass::kLoad, "Load Library or Bank Files", 10 },
    { "SAVE", LibClass::kSave, "Save Library File", 50 },
    { "CLEAR ALL", LibClass::kClearAll, "Remove all items from Library", 90 },
    { "RENAME", LibClass::kRename, "Rename selected program in the Library", -130 },
    { "DELETE", LibClass::kDelete, "Delete selected program from the Library", -170 },
    { "ADD CURRENT", LibClass::kAddCurrent, "Add the current program to the Library", -210 },
    { "DONE", LibClass::kDone, "", -40 },
};

// The list shows fifteen rows, and resized takes its height from the row height.
constexpr int kListX = 20, kListY = 10, kListWidth = 334, kVisibleRows = 15, kRowWidth = 302;
} // namespace

LibClass::LibClass (KorvexAudioProcessor& p)
    : processor (p), buttons (*this, *this, kLibraryButtons), dialog (*this, *this), store (defaultLibraryFilePath()),
      keptWriter (p.getKeptLibraryWriter())
{
    // Registering lets the writer retry this page's kept change. The destructor removes the page
    // before doing anything else.
    keptWriter.add (*this);
    list.setRowWidth (kRowWidth);
    list.addListener (this);
    // This runs after every edit of the list.
    list.onEdited = [this] {
        // A note that a kept change is now saved was about an earlier change.
        if (statusLine.getText() == DefaultLibraryNotSaved::keptChangeSaved (store.getFile()))
            statusLine.setText ({}, juce::dontSendNotification);
        syncDefaultLibrary();
    };
    addAndMakeVisible (list);

    categoryTitle.setBounds (400, 16, 200, 20);
    addAndMakeVisible (categoryTitle);

    categoryPanel.layoutButtons();
    categoryPanel.setBounds (400, 140, 440, 380);
    categoryPanel.addListener (this);
    addAndMakeVisible (categoryPanel);

    addAndMakeVisible (statusLine);

    setSize (500, 600);
    updateButtons();
}

LibClass::~LibClass()
{
    // Only a change whose write failed is still waiting: one more try, and
    // when that fails too the process keeps it for the kept-change writer.
    // Nobody can be told any more, and nobody waits for the lock: that writer
    // tries again soon, and once more when the plug-in closes.
    keptWriter.remove (*this);
    // The callback is cleared so that no edit notification reaches a page being destroyed.
    list.onEdited = nullptr;
    const auto& model = list.getModel();
    if (! model.hasUnsavedEdits())
        return;
    const auto synced = store.sync (model.getRecords(), model.getOrigins(), true, 0);
    if (! synced.unsaved)
        return;
    // If the last sync still leaves edits unsaved, the store keeps them, and the writer is told to
    // begin its rounds.
    store.leaveUnsaved (synced.version.records, synced.version.origins);
    keptWriter.changeKept();
}

// ---- buttons and dialogs -----------------------------------------------------------

void LibClass::libButtonClicked (LibBut*, int id)
{
    switch (id)
    {
        case kLoad:
            // The menu answers asynchronously, and the chosen id goes to loadMenuChosen.
            buildLoadMenu().showMenu (buttons.get (kLoad), [this] (int chosen) { loadMenuChosen (chosen); });
            break;
        case kSave:
            // The buttons are refreshed when the save ends, whether or not anything was saved.
            saveAs ([this] (bool) { updateButtons(); });
            break;
        case kClearAll:
            // A non-empty library first asks whether to save, and the YES or NO answer then
            // clears. An empty library is cleared at once.
            if (list.getModel().size() > 0)
                dialog.ask ("Save Current Library?", "YES", "NO", "CANCEL", kClearCode, kSaveKind);
            else
                list.clear();
            break;
        case kRename:      askRename(); break;
        case kDelete:      askDelete(); break;
        case kAddCurrent:  askAddCurrent(); break;
        default:           break;   // DONE: the Preset Manager closes its window
    }
    updateButtons();
}

void LibClass::askRename()
{
    const auto& model = list.getModel();
    // Rename needs a selected record; without one the click does nothing.
    if (! model.hasSelectedRecord())
        return;
    const int record = model.getSelectedRecord();
    const auto name = recordBlockGetName (model.getRecords(), record).trimEnd();
    // The dialog starts from the current name and category, and its answer arrives as kRenameCode
    // in textMsgOk.
    dialog.askName ("Rename " + name + ":", name, recordBlockGetCategory (model.getRecords(), record), kRenameCode, 0);
}

void LibClass::askDelete()
{
    const auto& model = list.getModel();
    if (! model.hasSelectedRecord())
        return;
    const auto name = recordBlockGetName (model.getRecords(), model.getSelectedRecord()).trimEnd();
    // The answer arrives as kDeleteCode in textMsgOk, which removes the selected row.
    dialog.ask ("Delete " + name + " ?", "OK", {}, "CANCEL", kDeleteCode, 0);
}

void LibClass::askAddCurrent()
{
    auto& hub = processor.getHub();
    const auto current = hub.getEditBuffer();
    juce::String name;
    {
        // The name is read under the program lock, so it cannot change while it is being copied.
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        name = hub.getProgramGroup().getCurrentName().trimEnd();
    }

    // A record already in the library is refused before the room check, so a full library still
    // reports a duplicate as a duplicate.
    if (recordBlockContains (list.getModel().getRecords(), current))
        dialog.tell (name + " Program already exists in the library.");
    else if (! list.getModel().hasRoomFor (1))
        dialog.tell ("Not added: the library holds " + juce::String (LibraryFile::kMostRecords) + " programs, the most it can.");
    else
        dialog.askName ("Program name:", name, current[(size_t) kCategoryByte], kAddCode, 0);
}

void LibClass::askAppendOrReplace()
{
    // Only a non-empty library is asked about. An empty one takes the pending programs as a
    // replacement at once.
    if (list.getModel().size() > 0)
        dialog.ask ("Append Programs?", "YES", "NO", "CANCEL", kAppendOrSaveCode, kAppendKind);
    else
        commitPending (false);
    updateButtons();
}

void LibClass::commitPending (bool append)
{
    // Pending programs that would push the library past LibraryFile::kMostRecords are refused and
    // not committed. When nothing is pending, commitPending still runs.
    if (list.getModel().getPendingCount() > 0 && ! list.getModel().pendingFits (append))
        dialog.tell ("Not imported: the library would hold more than " + juce::String (LibraryFile::kMostRecords) + " programs.");
    else
        list.commitPending (append);
}

void LibClass::textMsgOk (int code, int kind)
{
    dialog.hide();
    // YES to Append appends. YES to Save saves, then replaces. YES to Clear saves, then clears. OK
    // to Delete, Rename or Add applies the dialog's answer.
    if (code == kAppendOrSaveCode && kind == kAppendKind)
        commitPending (true);
    else if (code == kAppendOrSaveCode && kind == kSaveKind)
        // A cancelled or failed save leaves the library as it is.
        saveAs ([this] (bool saved) { if (saved) commitPending (false); updateButtons(); });
    else if (code == kClearCode)
        saveAs ([this] (bool saved) { if (saved) list.clear(); updateButtons(); });
    else if (code == kDeleteCode)
        list.removeSelected();
    else if (code == kRenameCode)
        renameSelected();
    else if (code == kAddCode && dialog.getBox() != nullptr)
        addCurrentProgram (dialog.getBox()->getNameText(), dialog.getBox()->getCategory());
    updateButtons();
}

void LibClass::textMsgNo (int code, int kind)
{
    dialog.hide();
    // NO to Append asks next whether to save the current library before it is replaced, under the
    // same code with kSaveKind.
    if (code == kAppendOrSaveCode && kind == kAppendKind)
        dialog.ask ("Save the Current Library?", "YES", "NO", "CANCEL", kAppendOrSaveCode, kSaveKind);
    else if (code == kAppendOrSaveCode && kind == kSaveKind)
        commitPending (false);
    else if (code == kClearCode)
        list.clear();
    updateButtons();
}

void LibClass::textMsgCancel (int, int)
{
    // CANCEL only hides the dialog, and no list action is taken.
    dialog.hide();
}

void LibClass::renameSelected()
{
    auto* box = dialog.getBox();
    // An empty name, a missing box or a lost selection leaves the record as it is.
    if (box == nullptr || box->getNameText().isEmpty() || ! list.getModel().hasSelectedRecord())
        return;
    list.renameSelected (box->getNameText(), box->getCategory());
    // The current filter is applied again, so a record renamed into another category leaves or
    // joins the view.
    categoryChosen (list.getModel().getFilterCategory());
}

void LibClass::addCurrentProgram (const juce::String& name, int category)
{
    auto record = processor.getHub().getEditBuffer();
    // A negative category keeps the edit buffer's own category byte.
    if (category >= 0)
        record[(size_t) kCategoryByte] = (juce::uint8) category;
    list.addProgram (name.isEmpty() ? juce::String ("Untitled") : name, record);
}

// ---- the list and the categories ------------------------------------------------------

void LibClass::qelFileEvent (int code, int)
{
    // Counts are refreshed only when the list reports that they changed. Every event applies the
    // selection, so choosing a row loads it into the processor.
    if (code == QelFile::kCountsChanged)
        showCounts();
    updateButtons();
    applySelected();
}

void LibClass::qelFileDoubleClicked (int, int)
{
    // A double-click on a row acts as DONE, the last entry of kLibraryButtons.
    buttons.last().click();   // as a click on DONE
}

void LibClass::showCounts()
{
    // One count under each category button, the hidden "*/*" ones included.
    constexpr int countLabels = 26;
    const auto& counts = list.getModel().getCategoryCounts();
    for (int i = 0; i < countLabels; ++i)
        categoryPanel.getLabel (i).setCount (counts[(size_t) i]);
    // The All label shows the library's size instead of a category count.
    categoryPanel.getLabel (CatContainer::kAll).setText ("Size: " + juce::String (list.getModel().size()));
}

void LibClass::applySelected()
{
    const auto& model = list.getModel();
    if (! model.hasSelectedRecord())
        return;

    const auto record = recordBlockGetRecord (model.getRecords(), model.getSelectedRecord());
    // The selected record is sent to the processor behind the program-state header.
    juce::MemoryBlock block (StateBlocks::kProgramHeader, (size_t) StateBlocks::kProgramHeaderSize);
    block.append (record.data(), record.size());
    processor.setCurrentProgramStateInformation (block.getData(), (int) block.getSize());
    updateButtons();
}

void LibClass::categoryChosen (int category)
{
    // All clears the title and shows every record; any other category filters the list by that
    // category.
    if (category == CatContainer::kAll)
    {
        categoryTitle.setText ({});
        list.setFilter (LibraryModel::kShowAll);
        return;
    }
    categoryTitle.setText (categoryName (category));
    list.setFilterCategory (category);
    list.setFilter (LibraryModel::kShowCategory);
}

void LibClass::updateButtons()
{
    const auto& model = list.getModel();
    const bool hasRows = model.getVisibleCount() > 0;
    // A selection counts only while some row is visible.
    const bool hasSelection = hasRows && model.hasSelectedRecord();
    buttons.showWhere ([&] (int id) {
        // SAVE and CLEAR ALL follow visible rows, not stored ones, so a filter that hides every
        // row also hides them.
        if (id == kSave || id == kClearAll)
            return hasRows;
        if (id == kRename || id == kDelete)
            return hasSelection;
        return true;
    });
}

// ---- the page itself -------------------------------------------------------------------

void LibClass::mouseDown (const juce::MouseEvent&)
{
    // A click on the page itself applies the last chosen category filter again.
    categoryChosen (list.getModel().getFilterCategory());
}

void LibClass::paint (juce::Graphics& g)
{
    g.fillAll (background);
    g.setColour (juce::Colour (0xff0a0a0a));
    g.fillRect (0, 4, getWidth(), 2);
}

void LibClass::resized()
{
    list.setBounds (kListX, kListY, kListWidth, kVisibleRows * ProgramListView::kRowHeight);
    buttons.layout (getWidth(), getHeight());
    statusLine.setBounds (400, getHeight() - 30, 400, 24);
    // An open dialog box is kept covering the whole page when the page changes size.
    if (auto* box = dialog.getBox(); box != nullptr && box->isVisible())
        box->setBounds (getLocalBounds());
    updateButtons();
}
