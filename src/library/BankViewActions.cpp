/*
 * Turns the bank view's reports and its grid's selections into hub calls, menus, group file loads
 * and saves, and transfers. The view's change messages go through actOnCode to the matching
 * action. Menus open asynchronously, and their result reaches a member function through a weak
 * reference. Selections that send a program run inside afterQueuedHostChanges so they follow host
 * program changes already queued; the grid is then rebuilt from the hub.
 */
#include "library/BankViewActions.h"

#include "library/BankComp.h"
#include "library/GroupFiles.h"
#include "library/GroupMenus.h"
#include "library/GroupTransferControl.h"
#include "synth/MidiCntrState.h"
#include "ui/controls/MenuLook.h"

BankViewActions::BankViewActions (MidiCntrState& h, BankComp& v, GroupTransferControl& t, FileMan& f, ShowMessage show)
    : hub (h), view (v), transfer (t), files (f), showMessage (std::move (show))
{
    // Listens to both the view and its grid from construction; the destructor removes them in
    // reverse, so both must outlive this object.
    view.addChangeListener (this);
    view.getGrid().addListener (this);
}

BankViewActions::~BankViewActions()
{
    view.getGrid().removeListener (this);
    view.removeChangeListener (this);
}

void BankViewActions::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &view)
        actOnCode (view.getCode());
}

void BankViewActions::actOnCode (int code)
{
    switch (code)
    {
        case BankComp::kGroupSelected:       selectGroup(); break;
        // Flips the hub's flag; the view's switch is refreshed from it in prepareToOpen.
        case BankComp::kToggleUseLoadedData: hub.setUseLoadedData (! hub.getUseLoadedData()); break;
        case BankComp::kPresetsMenu:
            showMenu (GroupMenus::buildPresetsMenu (hub.getCurrentGroup()), view.getPresetsButton(), &BankViewActions::presetsChosen);
            break;
        case BankComp::kFileMenu:
            showMenu (GroupMenus::buildFileMenu(), view.getFileButton(), &BankViewActions::fileChosen);
            break;
        case BankComp::kMidiMenu:
            showMenu (GroupMenus::buildTransferMenu (hub.getCurrentGroup()), view.getMidiButton(), &BankViewActions::transferChosen);
            break;
        default: break;
    }
}

void BankViewActions::showMenu (juce::PopupMenu menu, juce::Component& button, void (BankViewActions::*chosen) (int))
{
    showMenuAsync (std::move (menu), button, MenuPlacement::attachedToOwner,
                   [weak = juce::WeakReference<BankViewActions> (this), chosen] (int id) {
                       if (auto* self = weak.get(); self != nullptr && id != 0)
                           (self->*chosen) (id);
                   });
}

void BankViewActions::selectGroup()
{
    // A group button always switches the synthesizer to that group's current
    // slot, whatever "Use Loaded Data" says: the group and the program as one
    // replacement, after a program number the host queued before.
    auto& grid = view.getGrid();
    hub.afterQueuedHostChanges (MidiCntrState::QueuedHostChanges::passOverProgramParameters, [&] {
        // Only in group mode is the grid's value a group; in category mode the hub keeps its
        // current group.
        if (grid.getMode() == QelGrid::kGroupMode)
            hub.setCurrentGroup (grid.getModeValue());
        // Program number is group times slots plus slot: group 2, slot 7 gives 2 * kSlotsPerGroup
        // + 7.
        hub.selectProgram (hub.getCurrentGroup() * kSlotsPerGroup + hub.getCurrentSlot(), true, true);
    });
    // Rebuilt after the hub calls so the cells show the new group.
    view.refreshGrid();
}

void BankViewActions::gridCellSelected (QelGrid* grid)
{
    const int group = grid->getSelectedGroup();
    const int slot = grid->getSelectedSlot();
    // Any code other than kCellSelected only moves the hub's location and sends nothing to the
    // synthesizer.
    if (grid->getMessageCode() != QelGrid::kCellSelected)
    {
        hub.setCurrentLocation (group, slot);
        return;
    }

    // The location and the program as one replacement.
    hub.afterQueuedHostChanges (MidiCntrState::QueuedHostChanges::passOverProgramParameters, [&] {
        hub.setCurrentLocation (group, slot);
        // With Use Loaded Data on, the slot's stored program is sent with storeProgram instead of
        // a program select.
        if (hub.getUseLoadedData())
            hub.storeProgram (false, group, slot, hub.getGroupSlot (group, slot));
        else
            hub.selectProgram (group * kSlotsPerGroup + slot, true, true);
    });
}

void BankViewActions::presetsChosen (int id)
{
    if (GroupMenus::applyPresetsChoice (hub, hub.getCurrentGroup(), id))
        view.refreshGrid();
}

void BankViewActions::fileChosen (int id)
{
    // The grid is rebuilt even when the message is empty; the message is shown only if non-empty
    // and a handler was given.
    const auto tell = [weak = juce::WeakReference<BankViewActions> (this)] (const juce::String& message) {
        auto* self = weak.get();
        if (self == nullptr)
            return;
        self->view.refreshGrid();
        if (message.isNotEmpty() && self->showMessage)
            self->showMessage (message);
    };

    // Menu ids map to groups by offset: kLoadFirstId + 3 loads into group 3. Ids outside both
    // ranges do nothing.
    if (id >= GroupMenus::kLoadFirstId && id < GroupMenus::kLoadFirstId + kNumGroups)
        GroupFiles::chooseAndLoad (hub, files, id - GroupMenus::kLoadFirstId, tell);
    else if (id >= GroupMenus::kSaveFirstId && id < GroupMenus::kSaveFirstId + kNumGroups)
        GroupFiles::chooseAndSave (hub, files, id - GroupMenus::kSaveFirstId, tell);
}

void BankViewActions::transferChosen (int id)
{
    // An id with no transfer yields nothing, and no transfer starts.
    if (const auto t = GroupMenus::transferForMenuId (id))
        startTransfer (t->mode, t->group);
}

void BankViewActions::startTransfer (int mode, int group)
{
    transfer.start (mode, group);
}

bool BankViewActions::handleMessageCode (MessageCode::Word code)
{
    // programStored is consumed here; every other code goes to the transfer, whose answer is
    // returned.
    if (code == MessageCode::programStored)
    {
        view.refreshGrid();
        return true;
    }
    return transfer.handleMessageCode (code);
}
