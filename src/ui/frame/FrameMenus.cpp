/*
 * Builds the frame's pop-up menus and carries out the item the user picks. Each menu has a build
 * function, which labels its items from the hub's edit buffer, a slot or the clipboard as they are
 * at that moment. Each also has an apply function, which turns the chosen id into calls on the
 * hub, the clipboard or the frame target. The show functions open a menu asynchronously and hand
 * its answer to the apply function. Slot reads and writes hold the hub's program lock.
 */
#include "ui/frame/FrameMenus.h"

#include "synth/MidiCntrState.h"
#include "synth/ParameterTable.h"
#include "ui/controls/CategoryMenu.h"
#include "ui/controls/MenuLook.h"
#include "ui/controls/NoOutputText.h"
#include "ui/frame/FrameMenuTarget.h"
#include "ui/frame/ProgramClipboard.h"

namespace
{
// Item ids, as the menus have always numbered them.
namespace FileItem { constexpr int load = 1, save = 2, about = 3; }
namespace EditItem { constexpr int copy = 1, paste = 2, search = 1315; }
namespace SendItem { constexpr int currentPreset = 1, bankPreset = 2; }
namespace ProgramItem { constexpr int copy = 1, paste = 2, save = 3, load = 4; }

// Item n, counting from 1, is panel section n, because applyPageChoice passes the id straight on.
const char* const kPageItems[] = { "Poly Mode      F1", "Oscillators     F2", "Mixer            F3", "Filter            F4" };
// Item 1 stores model value 0 and item 2 stores value 1 (applyModelChoice).
const char* const kModelItems[] = { "Model Prophet~5", "Model Prophet~10" };

constexpr int kModelPosition = SettingsBlock::kModel;
// The request kind handed to sendDumpRequest to ask for the edit buffer, with group and slot 0.
constexpr int kEditBufferRequest = 6;

juce::String pasteText (ProgramClipboard& clipboard)
{
    return "Paste " + clipboard.getName();
}

// The edit buffer and its name, read together.
ProgramRecord editBuffer (const MidiCntrState& hub, juce::String& name)
{
    const auto record = hub.getEditBuffer();
    // The name is read from the record's own bytes at kNameOffset, so the label and the record
    // come from the same read of the edit buffer.
    name = ProgramName::readRaw (record.data() + kNameOffset);
    return record;
}

juce::String slotName (const MidiCntrState& hub, int group, int slot)
{
    const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
    const auto* bank = hub.getGroup (group);
    // An unknown group gives an empty name, so the menu labels then end with nothing after them.
    return bank != nullptr ? bank->getProgramName (slot) : juce::String();
}

void setSlotCategory (MidiCntrState& hub, int group, int slot, int category)
{
    const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
    auto* bank = hub.getGroup (group);
    // A missing group or a slot outside 0 to kSlotsPerGroup - 1 is ignored. Otherwise the slot's
    // record is copied, its category byte is replaced and the record is written back, all while
    // the lock is held.
    if (bank == nullptr || ! juce::isPositiveAndBelow (slot, kSlotsPerGroup))
        return;
    auto record = bank->getSlot (slot);
    record[kCategoryByte] = (juce::uint8) category;
    bank->writeSlot (slot, record);
}
} // namespace

namespace FrameMenus
{
// ---- FILE ------------------------------------------------------------------------------

juce::PopupMenu buildFileMenu (const MidiCntrState& hub)
{
    juce::String name;
    editBuffer (hub, name);
    juce::PopupMenu menu;
    menu.addItem (FileItem::load, "Load Single Program");
    menu.addItem (FileItem::save, "Save " + name);
    menu.addSeparator();
    menu.addItem (FileItem::about, "About");
    return menu;
}

void applyFileChoice (const FrameMenuContext& context, int id)
{
    auto& hub = context.hub;
    switch (id)
    {
        case FileItem::load:
            // The load is stored with false and group and slot 0, unlike the slot menu's load,
            // which passes true and its group and slot. The lambda holds the hub by reference, so
            // the hub has to outlive the dialog.
            context.frame.loadProgramFile ([&hub] (const ProgramRecord& record) { hub.storeProgram (false, 0, 0, record); });
            break;
        case FileItem::save:
        {
            juce::String name;
            // Saves what the edit buffer holds when the item is chosen, not when the menu was
            // built, under its name at that moment.
            const auto record = editBuffer (hub, name);
            context.frame.saveProgramFile (record, name);
            break;
        }
        case FileItem::about: context.frame.toggleAbout (0); break;
        // Any other id, including 0 for a menu dismissed without a choice, does nothing.
        default: break;
    }
}

// ---- EDIT ------------------------------------------------------------------------------

juce::PopupMenu buildEditMenu (const MidiCntrState& hub, ProgramClipboard& clipboard)
{
    juce::String name;
    editBuffer (hub, name);
    juce::PopupMenu menu;
    menu.addItem (EditItem::copy, "Copy Program: " + name);
    menu.addItem (EditItem::paste, pasteText (clipboard));
    menu.addSeparator();
    menu.addItem (EditItem::search, "Select Program by Name  (Ctrl+ F)");
    return menu;
}

void applyEditChoice (const FrameMenuContext& context, int id)
{
    switch (id)
    {
        // Copy also sends the current preset out (copyProgram).
        case EditItem::copy:   copyProgram (context); break;
        case EditItem::paste:  context.clipboard.pasteInto (context.hub, false, 0, 0); break;
        case EditItem::search: context.frame.openProgramSearch(); break;
        default: break;
    }
}

// ---- PARAM -----------------------------------------------------------------------------

juce::PopupMenu buildPageMenu()
{
    juce::PopupMenu menu;
    int id = 1;
    for (const auto* text : kPageItems)
        menu.addItem (id++, text);
    return menu;
}

void applyPageChoice (const FrameMenuContext& context, int id)
{
    // Only ids 1 to 4 reach the frame; 0 from a dismissed menu is dropped.
    if (id >= 1 && id <= (int) std::size (kPageItems))
        context.frame.showPanelSection (id);
}

// ---- SEND ------------------------------------------------------------------------------

juce::PopupMenu buildSendMenu (MidiCntrState& hub)
{
    juce::String name;
    editBuffer (hub, name);
    // The index that resolveCurrentHostProgram returns picks the slot of the program group whose
    // name labels the second item.
    const int bankPreset = hub.resolveCurrentHostProgram();
    juce::String bankPresetName;
    {
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        bankPresetName = hub.getProgramGroup().getProgramName (bankPreset);
    }

    juce::PopupMenu menu;
    menu.addItem (SendItem::currentPreset, "Current Preset: " + name);
    menu.addItem (SendItem::bankPreset, "FX Bank Preset: " + bankPresetName);
    return menu;
}

void applySendChoice (const FrameMenuContext& context, int id)
{
    if (id == SendItem::currentPreset)
        sendCurrentPreset (context);
    else if (id == SendItem::bankPreset)
        context.hub.reloadEditBuffer();
}

// ---- MODEL -----------------------------------------------------------------------------

juce::PopupMenu buildModelMenu()
{
    juce::PopupMenu menu;
    int id = 1;
    for (const auto* text : kModelItems)
        menu.addItem (id++, text);
    return menu;
}

void applyModelChoice (MidiCntrState& hub, int id)
{
    // Read when the next editor is built; saved with the settings.
    if (id >= 1 && id <= (int) std::size (kModelItems))
        hub.setSettingsInt32 (kModelPosition, id - 1);
}

// ---- category and program menus of a slot ------------------------------------------------

void applyCategoryChoice (const FrameMenuContext& context, CategoryMenuTarget target, int group, int slot, int id)
{
    const int category = categoryForMenuId (id);
    // An id for which categoryForMenuId gives no category (a negative value) changes nothing.
    if (category < 0)
        return;

    if (target == CategoryMenuTarget::gridSlot)
    {
        setSlotCategory (context.hub, group, slot, category);
        // Only one byte of the slot changed, so the grid is repainted rather than rebuilt.
        context.frame.bankGridChanged (false);
    }
    else if (target == CategoryMenuTarget::writeWindow)
    {
        // Only the write window's display changes; no slot is written.
        context.frame.setWriteWindowCategory (category);
    }
}

juce::PopupMenu buildProgramMenu (const MidiCntrState& hub, ProgramClipboard& clipboard, int group, int slot)
{
    const auto name = slotName (hub, group, slot);
    juce::PopupMenu menu;
    menu.addItem (ProgramItem::copy, "Copy Program: " + name);
    menu.addItem (ProgramItem::paste, pasteText (clipboard));
    menu.addSeparator();
    menu.addItem (ProgramItem::save, "Save " + name);
    menu.addItem (ProgramItem::load, "Load Program ");
    return menu;
}

void applyProgramChoice (const FrameMenuContext& context, int group, int slot, int id)
{
    auto& hub = context.hub;
    switch (id)
    {
        // The grid's right click has made that slot the edit buffer already.
        case ProgramItem::copy:  copyProgram (context); break;
        // Passes true with the menu's group and slot, where the EDIT menu's paste passes false and
        // zeros.
        case ProgramItem::paste: context.clipboard.pasteInto (hub, true, group, slot); break;
        case ProgramItem::save:
            // Saves the slot's stored record under the slot's name, not the edit buffer.
            context.frame.saveProgramFile (hub.getGroupSlot (group, slot), slotName (hub, group, slot));
            break;
        case ProgramItem::load:
        {
            auto& frame = context.frame;
            frame.loadProgramFile ([&hub, &frame, group, slot] (const ProgramRecord& record)
            {
                hub.storeProgram (true, group, slot, record);
                // A whole program replaced the slot, so the grid is built again.
                frame.bankGridChanged (true);
            });
            break;
        }
        default: break;
    }
}

// ---- program operations ------------------------------------------------------------------

void copyProgram (const FrameMenuContext& context)
{
    context.clipboard.copyFrom (context.hub);
    // Copying also sends the current preset; if that send fails, its message is shown after the
    // copy has been made.
    sendCurrentPreset (context);
}

void sendCurrentPreset (const FrameMenuContext& context)
{
    // The leading :: calls the free function sendCurrentPreset; without it, the name would resolve
    // to this function and it would call itself.
    if (! ::sendCurrentPreset (context.hub))
        context.frame.showMessage (noOutputText (NoOutputRefusal::programNotSent));
}

void receiveCurrentProgram (const FrameMenuContext& context)
{
    // Asks for the edit buffer with group and slot 0; when the request cannot go out, the user is
    // told that nothing will be received.
    if (! context.hub.sendDumpRequest (kEditBufferRequest, 0, 0))
        context.frame.showMessage (noOutputText (NoOutputRefusal::nothingReceived));
}

// ---- showing ---------------------------------------------------------------------------------

void showFileMenu (const FrameMenuContext& context, juce::Component& button)
{
    // The answer arrives after this function has returned, so the context is copied into the
    // callback; the hub, clipboard and target it refers to must still exist at that point.
    showMenuAsync (buildFileMenu (context.hub), button, MenuPlacement::attachedToOwner,
            [context] (int id) { applyFileChoice (context, id); });
}

void showEditMenu (const FrameMenuContext& context, juce::Component& button)
{
    showMenuAsync (buildEditMenu (context.hub, context.clipboard), button, MenuPlacement::attachedToOwner,
            [context] (int id) { applyEditChoice (context, id); });
}

void showPageMenu (const FrameMenuContext& context, juce::Component& button)
{
    showMenuAsync (buildPageMenu(), button, MenuPlacement::attachedToOwner, [context] (int id) { applyPageChoice (context, id); });
}

void showSendMenu (const FrameMenuContext& context, juce::Component& button)
{
    showMenuAsync (buildSendMenu (context.hub), button, MenuPlacement::attachedToOwner,
            [context] (int id) { applySendChoice (context, id); });
}

void showModelMenu (const FrameMenuContext& context, juce::Component& button)
{
    auto& hub = context.hub;
    // Only the hub is captured, by reference, because the model choice needs nothing else.
    showMenuAsync (buildModelMenu(), button, MenuPlacement::attachedToOwner, [&hub] (int id) { applyModelChoice (hub, id); });
}

void showCategoryMenu (const FrameMenuContext& context, CategoryMenuTarget target, int group, int slot, juce::Component& owner)
{
    // Opens at the mouse; the target, group and slot are fixed when the menu opens.
    showMenuAsync (buildCategoryMenu(), owner, MenuPlacement::atMouse,
            [context, target, group, slot] (int id) { applyCategoryChoice (context, target, group, slot, id); });
}

void showProgramMenu (const FrameMenuContext& context, int group, int slot, juce::Component& owner)
{
    // The labels use the slot's name at the time the menu opens, and the choice later acts on that
    // same group and slot.
    showMenuAsync (buildProgramMenu (context.hub, context.clipboard, group, slot), owner, MenuPlacement::atMouse,
            [context, group, slot] (int id) { applyProgramChoice (context, group, slot, id); });
}
} // namespace FrameMenus
