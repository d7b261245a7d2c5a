/*
 * Helpers for the library UI tests. GridLog records each grid selection notification as an entry
 * that can be compared and printed. rightClickAt drives a right click on a component. The three
 * setters edit the hub's mirrored slots: categories through its slot accessors, names under its
 * program lock.
 */
#pragma once

#include "WidgetTestSupport.h"

#include "library/QelGrid.h"
#include "support/SynthRig.h"

#include <vector>

// What a grid listener heard: code, group and slot of each notification.
struct GridLog : GridListener
{
    struct Entry
    {
        int code, group, slot;
        bool operator== (const Entry& o) const { return code == o.code && group == o.group && slot == o.slot; }
    };

    // Reads the grid's message code, group and slot while the notification runs, so each entry
    // holds the selection as it stood at that call.
    void gridCellSelected (QelGrid* grid) override
    {
        entries.push_back ({ grid->getMessageCode(), grid->getSelectedGroup(), grid->getSelectedSlot() });
    }

    std::vector<Entry> entries;
};

// Lets gtest print entries when two logs differ.
inline std::ostream& operator<< (std::ostream& out, const GridLog::Entry& e)
{
    return out << "{" << e.code << ", " << e.group << ", " << e.slot << "}";
}

inline void rightClickAt (juce::Component& c, int x, int y)
{
    // Press and release go to the same point, both carrying the right-button modifier.
    c.mouseDown (mouseAt (c, x, y, juce::ModifierKeys::rightButtonModifier));
    c.mouseUp (mouseAt (c, x, y, juce::ModifierKeys::rightButtonModifier));
}

// Sets the category byte of a mirrored slot.
inline void setCategory (MidiCntrState& hub, int group, int slot, int category)
{
    // auto deduces a value type, so this is a copy; only the setGroupSlot call stores the changed
    // byte.
    auto record = hub.getGroupSlot (group, slot);
    record[kCategoryByte] = (juce::uint8) category;
    hub.setGroupSlot (group, slot, record);
}

// Every user-group program carries category 0.
inline void clearUserCategories (MidiCntrState& hub)
{
    // Covers groups 0 to 4 and every slot below kSlotsPerGroup.
    for (int g = 0; g < 5; ++g)
        for (int s = 0; s < kSlotsPerGroup; ++s)
            setCategory (hub, g, s, 0);
}

// Names a mirrored slot.
inline void setName (MidiCntrState& hub, int group, int slot, const juce::String& name)
{
    // The program lock is held for the whole setProgramName call.
    const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
    hub.getGroup (group)->setProgramName (slot, name);
}
