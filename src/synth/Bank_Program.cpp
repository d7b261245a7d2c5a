/*
 * Keeps a group's forty program slots as one flat byte vector, slot n starting at n × 128, next to
 * a shared current-program record. Reads copy out of the vector and give 0 past its end, so a
 * short store (such as one from the banks file) still yields full records. Every slot write goes
 * through writeBytes, which grows the vector with zeros and stops at the fortieth slot. Sysex
 * imports are unpacked by DSI_Program; the factory and reset paths rebuild the whole store at
 * once.
 */
#include "synth/Bank_Program.h"

#include "storage/FactoryData.h"
#include "synth/DSI_Program.h"
#include "synth/SysexMessages.h"

#include <algorithm>
#include <cstring>

Bank_Program::Bank_Program (const juce::String& groupName)
    : name (groupName)
{
    // Only capacity is reserved: the store starts empty, and every slot reads as zeros until it is
    // written.
    slots.reserve ((size_t) kGroupBytes);
}

ProgramRecord Bank_Program::getSlot (int n) const
{
    ProgramRecord record {};
    if (n < 0)
        return record;

    // Slot 2 starts at byte 256; a slot past the store's end, including any beyond 39, reads as
    // all zeros.
    const size_t start = (size_t) n * kProgramBytes;
    for (size_t i = 0; i < (size_t) kProgramBytes && start + i < slots.size(); ++i)
        record[i] = slots[start + i];
    return record;
}

juce::Array<juce::uint8> Bank_Program::getSlotArray (int n) const
{
    juce::Array<juce::uint8> bytes;
    // A negative n reads slot 0. With a 300-byte store, slot 2 gives only 44 bytes (256-299).
    const size_t start = (size_t) std::max (n, 0) * kProgramBytes;
    for (size_t i = start; i < start + (size_t) kProgramBytes && i < slots.size(); ++i)
        bytes.add (slots[i]);
    return bytes;
}

void Bank_Program::writeBytes (int n, const juce::uint8* bytes, size_t size)
{
    // Slots outside 0-39 and null data are refused, so the store never grows from a bad index.
    if (! slotInRange (n) || bytes == nullptr)
        return;

    const size_t start = (size_t) n * kProgramBytes;
    // A write longer than 128 bytes runs on into the following slots, but only up to kGroupBytes:
    // 256 bytes into slot 39 copy just the first 128.
    const size_t end = std::min (start + size, (size_t) kGroupBytes);
    // The store only grows here; a gap before start is filled with zeros.
    if (slots.size() < end)
        slots.resize (end, 0);
    std::memcpy (slots.data() + start, bytes, end - start);
}

void Bank_Program::writeSlotBytes (int n, const juce::Array<juce::uint8>& bytes)
{
    writeBytes (n, bytes.getRawDataPointer(), (size_t) bytes.size());
}

void Bank_Program::writeSlotBlock (int n, const juce::MemoryBlock& block)
{
    writeBytes (n, static_cast<const juce::uint8*> (block.getData()), block.getSize());
}

void Bank_Program::writeSlot (int n, const ProgramRecord& record)
{
    writeBytes (n, record.data(), record.size());
}

void Bank_Program::putProgram (int n, const ProgramRecord& record)
{
    writeSlot (n, record);
    // The slot is written first, then the current program takes the same record.
    current.store (record);
}

ProgramRecord Bank_Program::storeCurrentInto (int n)
{
    // The one copy both fills the slot and is returned, so the caller gets exactly what was stored
    // even if the current program changes afterwards.
    const auto record = current.load();
    writeSlot (n, record);
    return record;
}

void Bank_Program::setCurrent (const juce::Array<juce::uint8>& bytes)
{
    ProgramRecord record;
    // Bytes beyond 128 are dropped; missing ones become 0.
    for (int i = 0; i < kProgramBytes; ++i)
        record[(size_t) i] = i < bytes.size() ? bytes[i] : 0;
    current.store (record);
}

juce::Array<juce::uint8> Bank_Program::getCurrentArray() const
{
    const auto record = current.load();
    return juce::Array<juce::uint8> (record.data(), (int) record.size());
}

juce::uint8 Bank_Program::getCurrentByte (int i) const
{
    // A single byte is read straight from the shared record, without copying the whole record.
    return (i >= 0 && i < kProgramBytes) ? current.getByte (i) : 0;
}

void Bank_Program::setCurrentByte (int i, juce::uint8 value)
{
    if (i >= 0 && i < kProgramBytes)
        current.setByte (i, value);
}

juce::String Bank_Program::getProgramName (int n) const
{
    const ProgramRecord record = getSlot (n);
    // Unlike getCurrentName, trailing blanks are removed here.
    return ProgramName::readRaw (record.data() + kNameOffset).trimEnd();
}

juce::String Bank_Program::getCurrentName() const
{
    const auto record = current.load();
    return ProgramName::readRaw (record.data() + kNameOffset);
}

void Bank_Program::setProgramName (int n, const juce::String& text)
{
    // Checked first, so an out-of-range n never reaches the rewrite below.
    if (! slotInRange (n))
        return;

    // Read, modify and write back, so the slot's other bytes keep their values.
    ProgramRecord record = getSlot (n);
    ProgramName::write (record.data() + kNameOffset, text);
    writeSlot (n, record);
}

std::vector<juce::uint8> Bank_Program::slotAsEditBufferDump (int n) const
{
    // A negative n is clamped to slot 0 before packing.
    return packEditBufferDump (getSlot (std::max (n, 0)));
}

void Bank_Program::importSysexBank (juce::MemoryBlock& buffer)
{
    const auto* bytes = static_cast<const juce::uint8*> (buffer.getData());
    // Only whole dumps count: 400 bytes hold two 159-byte dumps, and the 82 left over are ignored.
    const int count = std::min ((int) (buffer.getSize() / (size_t) Sysex::kProgramDumpSize), kSlotsPerGroup);

    for (int k = 0; k < count; ++k)
    {
        DSI_Program program;
        // The exact dump length makes loadFromBytes take its program-dump branch.
        program.loadFromBytes (bytes + (size_t) k * Sysex::kProgramDumpSize, (size_t) Sysex::kProgramDumpSize);
        writeSlot (k, program.getData());
    }

    // The buffer is emptied whether or not any slot was filled.
    buffer.reset();
}

void Bank_Program::loadFactoryBank (int k)
{
    // An out-of-range k leaves the store unchanged.
    if (k < 0 || k >= FactoryData::kNumGroups)
        return;

    // The whole store is replaced by one built-in group; the current program is untouched.
    slots.assign (FactoryData::group (k), FactoryData::group (k) + kGroupBytes);
}

void Bank_Program::resetBank (bool fromFactory)
{
    if (fromFactory)
    {
        loadFactoryBank (0);
    }
    else
    {
        // Forty copies of the basic program, one after another.
        slots.clear();
        for (int n = 0; n < kSlotsPerGroup; ++n)
            slots.insert (slots.end(), basicProgram().begin(), basicProgram().end());
    }

    // In both cases the current program becomes the basic program.
    current.store (basicProgram());
}

void Bank_Program::setSlotStore (const juce::uint8* bytes, size_t size)
{
    // Null data gives an empty store; more than kGroupBytes bytes are cut to that length.
    const size_t count = bytes == nullptr ? 0 : std::min (size, (size_t) kGroupBytes);
    slots.assign (bytes, bytes + count);
}
