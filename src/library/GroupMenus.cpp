/*
 * Builds the bank view's PRESETS, FILE and MIDI popup menus and turns their chosen ids back into
 * actions, so that a choice can be applied without a menu on screen. applyPresetsChoice changes
 * the current group under the hub's program lock, and transferForMenuId maps a MIDI-menu id to a
 * Transfer for the caller to start. The menus reuse numbers: FILE's 100-109 overlap PRESETS'
 * 100-104 and MIDI's transmit ids from 101. An id therefore means something only together with the
 * menu it came from.
 */
#include "library/GroupMenus.h"

#include "library/GroupNames.h"
#include "synth/GroupTransferState.h"
#include "synth/MidiCntrState.h"

namespace
{
// Initialise sits just below the factory range, so the two cases of applyPresetsChoice never
// overlap.
constexpr int kInitialiseId = 99;
constexpr int kFactoryFirstId = 100;
// Five built-in banks are offered, and groups 0-4 are the user groups, the only ones that may be
// initialised.
constexpr int kBuiltInGroups = 5;
constexpr int kUserGroups = 5;

// MIDI-menu ids: the one-group receive and transmit submenus, then the fixed items.
constexpr int kReceiveOneFirstId = 1;
// Transmit ids start at 101, so the one-group ids of each submenu stay clear of each other and of
// the fixed items at 200-600.
constexpr int kTransmitOneFirstId = 101;

struct FixedTransferItem
{
    int id;
    const char* text;
    GroupMenus::Transfer transfer;
};

// Each fixed item carries the Transfer it starts. Its group is 0, because only the one-group modes
// take a group from the id.
const FixedTransferItem kReceiveAll { 600, "Receive All Groups", { GroupTransferState::kReceiveAll, 0 } };
const FixedTransferItem kReceiveUser { 200, "Receive User Groups", { GroupTransferState::kReceiveUser, 0 } };
const FixedTransferItem kReceiveFactory { 400, "Receive Factory Groups", { GroupTransferState::kReceiveFactory, 0 } };
const FixedTransferItem kTransmitUser { 300, "Transmit User Groups", { GroupTransferState::kTransmitUser, 0 } };
const FixedTransferItem kTransmitFactory { 500, "Transmit Factory Groups", { GroupTransferState::kTransmitFactory, 0 } };

void addItem (juce::PopupMenu& menu, const FixedTransferItem& item)
{
    menu.addItem (item.id, item.text);
}

// One item per group, ids firstId .. firstId + 9, named by `name`.
juce::PopupMenu groupItems (int firstId, juce::String (*name) (int))
{
    juce::PopupMenu menu;
    for (int group = 0; group < kNumGroups; ++group)
        menu.addItem (firstId + group, name (group));
    return menu;
}
} // namespace

namespace GroupMenus
{
juce::PopupMenu buildPresetsMenu (int currentGroup)
{
    juce::PopupMenu factory;
    for (int k = 0; k < kBuiltInGroups; ++k)
        factory.addItem (kFactoryFirstId + k, "User Bank " + juce::String (k + 1));

    juce::PopupMenu menu;
    menu.addSubMenu ("Load Factory Presets from", factory);
    // Initialise is offered only for a user group (0-4). For a factory group the menu holds just
    // the factory submenu.
    if (juce::isPositiveAndBelow (currentGroup, kUserGroups))
    {
        menu.addSeparator();
        menu.addItem (kInitialiseId, "Initialize User Program Group " + juce::String (currentGroup + 1));
    }
    return menu;
}

bool applyPresetsChoice (MidiCntrState& hub, int currentGroup, int id)
{
    auto* group = hub.getGroup (currentGroup);
    // This is the same user-group test as buildPresetsMenu, so id 99 for a factory group is
    // refused even if it arrives here.
    const bool initialise = id == kInitialiseId && juce::isPositiveAndBelow (currentGroup, kUserGroups);
    const bool factory = id >= kFactoryFirstId && id < kFactoryFirstId + kBuiltInGroups;
    // An unknown id, a missing group or an initialise of a factory group returns false before the
    // lock is taken.
    if (group == nullptr || ! (initialise || factory))
        return false;

    // The lock is held while the group is replaced, so no other holder of the lock sees it half
    // replaced.
    const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
    if (initialise)
        group->resetBank (false);
    else
        group->loadFactoryBank (id - kFactoryFirstId);
    return true;
}

juce::PopupMenu buildFileMenu()
{
    juce::PopupMenu menu;
    for (int group = 0; group < kNumGroups; ++group)
        menu.addItem (kLoadFirstId + group, "Load Program Group To " + GroupNames::fileMenuName (group));
    menu.addSeparator();
    for (int group = 0; group < kNumGroups; ++group)
        menu.addItem (kSaveFirstId + group, "Save Program Group " + GroupNames::fileMenuName (group));
    return menu;
}

juce::PopupMenu buildTransferMenu (int currentGroup)
{
    juce::PopupMenu menu;
    addItem (menu, kReceiveAll);
    menu.addSubMenu ("Receive Program Group ", groupItems (kReceiveOneFirstId, GroupNames::transferMenuName));
    addItem (menu, kReceiveUser);
    addItem (menu, kReceiveFactory);
    menu.addSeparator();
    menu.addSubMenu ("Transmit " + GroupNames::transferMenuName (currentGroup) + " to:",
                     groupItems (kTransmitOneFirstId, GroupNames::transferMenuName));
    addItem (menu, kTransmitUser);
    addItem (menu, kTransmitFactory);
    return menu;
}

std::optional<Transfer> transferForMenuId (int id)
{
    // Example: id 4 receives group 3, and id 104 transmits the current group to group 3.
    if (id >= kReceiveOneFirstId && id < kReceiveOneFirstId + kNumGroups)
        return Transfer { GroupTransferState::kReceiveOne, id - kReceiveOneFirstId };
    if (id >= kTransmitOneFirstId && id < kTransmitOneFirstId + kNumGroups)
        return Transfer { GroupTransferState::kTransmitOne, id - kTransmitOneFirstId };

    // The fixed items are searched last. An id in none of the ranges and none of the items gives
    // nullopt.
    for (const auto* item : { &kReceiveAll, &kReceiveUser, &kReceiveFactory, &kTransmitUser, &kTransmitFactory })
        if (item->id == id)
            return item->transfer;
    return std::nullopt;
}
}
