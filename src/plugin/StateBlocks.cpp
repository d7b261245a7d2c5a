/*
 * Writes and reads the host's two state blocks for the hub. A bank block is the 24-byte header,
 * forty 128-byte program slots (ending at 5144), the 128-byte program being edited (ending at
 * 5272) and one index byte, 5273 bytes in all. A program block is the 28-byte header and one
 * 128-byte program, 156 bytes. Slots are read and written only under the hub's program lock, and
 * appending to the block happens after the lock is released.
 */
#include "plugin/StateBlocks.h"

#include "synth/MidiCntrState.h"

#include <cstring>

namespace StateBlocks
{
void appendBank (MidiCntrState& hub, juce::MemoryBlock& block)
{
    auto& group = hub.getProgramGroup();
    std::vector<juce::uint8> slots;
    ProgramRecord current {};
    int index = 0;

    {
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        // The slots and the current record are taken under one hold of the lock, so the block
        // shows a single moment of the group.
        for (int n = 0; n < kSlotsPerGroup; ++n)
        {
            const auto record = group.getSlot (n);   // missing bytes read 0
            slots.insert (slots.end(), record.begin(), record.end());
        }

        // Before the host chose a program, the edit buffer becomes program 0.
        // The current record is the program being edited, so a project
        // reopens with the edits it was saved with.
        if (hub.getCurrentHostProgram() < 0)
        {
            // When no host program has been chosen yet, the index written stays 0 and program 0
            // becomes the host's program from here on.
            hub.setCurrentHostProgram (0);
            current = group.storeCurrentInto (0);
        }
        else
        {
            index = hub.getCurrentHostProgram();
            current = group.getCurrent();
        }
    }

    block.append (kBankHeader, (size_t) kBankHeaderSize);
    block.append (slots.data(), slots.size());
    block.append (current.data(), current.size());
    // The index is below forty, so it fits in the one byte at offset 5272.
    const auto indexByte = (juce::uint8) index;
    block.append (&indexByte, 1);
}

bool isReadableBank (const void* data, int size)
{
    // At least the header and the forty programs: 24 + 40 × 128 = 5144 bytes.
    return data != nullptr && size >= kBankProgramsEnd;
}

bool bankReplacesEditBuffer (int size)
{
    // The edit buffer is replaced only when its whole 128-byte record fits: 5144 + 128 = 5272
    // bytes.
    return size >= kBankIndexOffset;
}

bool readBank (MidiCntrState& hub, const void* data, int size)
{
    if (! isReadableBank (data, size))
        return false;

    const auto* bytes = static_cast<const juce::uint8*> (data);
    // Each record is a straight 128-byte copy from the given offset; the size checks above keep
    // every offset used within the data.
    const auto recordAt = [bytes] (int offset) {
        ProgramRecord record;
        std::memcpy (record.data(), bytes + offset, (size_t) kProgramBytes);
        return record;
    };

    {
        auto& group = hub.getProgramGroup();
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        for (int n = 0; n < kSlotsPerGroup; ++n)
            group.writeSlot (n, recordAt (kBankHeaderSize + n * kProgramBytes));
    }

    // The program being edited and the host's program come back as they were
    // saved; nothing is sent to the synthesizer.
    if (! bankReplacesEditBuffer (size))
        return true;
    hub.setEditBuffer (recordAt (kBankCurrentOffset));
    // The index byte counts only when the data reaches offset 5272 and holds a value from 0 to 39;
    // otherwise the host's program stays as it was.
    if (size > kBankIndexOffset && bytes[kBankIndexOffset] < kSlotsPerGroup)
        hub.setCurrentHostProgram (bytes[kBankIndexOffset]);
    hub.postMessageCode (MessageCode::editBufferLoaded);
    return true;
}

void appendCurrentProgram (MidiCntrState& hub, juce::MemoryBlock& block)
{
    const int index = hub.resolveCurrentHostProgram();
    ProgramRecord current;
    {
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        current = hub.getProgramGroup().storeCurrentInto (index);
    }

    block.append (kProgramHeader, (size_t) kProgramHeaderSize);
    block.append (current.data(), current.size());
}

bool isReadableCurrentProgram (const void* data, int size)
{
    return data != nullptr && size >= kProgramBlockSize;
}

bool readCurrentProgram (MidiCntrState& hub, const void* data, int size)
{
    if (! isReadableCurrentProgram (data, size))
        return false;

    ProgramRecord record;
    // The program starts right after the 28-byte header; the header bytes themselves are not
    // compared.
    std::memcpy (record.data(), static_cast<const juce::uint8*> (data) + kProgramHeaderSize, (size_t) kProgramBytes);

    const int index = hub.resolveCurrentHostProgram();
    {
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        // The slot is written first, then the edit buffer is set to the same record, so the host's
        // program and the program being edited agree.
        hub.getProgramGroup().writeSlot (index, record);
    }
    hub.setEditBuffer (record);
    hub.postMessageCode (MessageCode::editBufferLoaded);
    return true;
}
} // namespace StateBlocks
