#pragma once

#include "synth/ProgramRecord.h"
#include "synth/SharedProgramRecord.h"

#include <juce_core/juce_core.h>

#include <vector>

// A program group: forty 128-byte slots and one current-program buffer.
// Only the "Program Group" uses its current program: that is the edit buffer.
// No lock of its own: the hub guards every group (MidiCntrState). Single
// bytes of the current program may be read on any thread without it.
class Bank_Program
{
public:
    explicit Bank_Program (const juce::String& groupName);

    const juce::String& getName() const { return name; }

    // Copy of slot n; positions beyond the store, or a negative n, read 0.
    ProgramRecord getSlot (int n) const;
    // Slot n as up to 128 bytes (fewer where the store ends); negative n reads slot 0.
    juce::Array<juce::uint8> getSlotArray (int n) const;

    // Writes into slot n (0-39) onward, never past the fortieth slot; a store
    // shorter than the write grows with zeros. Slots outside 0-39 are refused.
    void writeSlotBytes (int n, const juce::Array<juce::uint8>& bytes);
    void writeSlotBlock (int n, const juce::MemoryBlock& block);
    void writeSlot (int n, const ProgramRecord& record);

    // Slot n and the current program both take the record.
    void putProgram (int n, const ProgramRecord& record);
    // The current program goes into slot n; returns a copy of it.
    ProgramRecord storeCurrentInto (int n);

    void setCurrent (const ProgramRecord& record) { current.store (record); }
    // Byte i = given byte i for i 0-127; missing bytes become 0.
    void setCurrent (const juce::Array<juce::uint8>& bytes);
    ProgramRecord getCurrent() const { return current.load(); }
    juce::Array<juce::uint8> getCurrentArray() const;
    juce::uint8 getCurrentByte (int i) const;
    void setCurrentByte (int i, juce::uint8 value);

    juce::String getProgramName (int n) const;   // trailing blanks removed
    juce::String getCurrentName() const;         // as stored
    void setProgramName (int n, const juce::String& text);

    // Slot n (a negative n: slot 0) as a 157-byte edit-buffer dump.
    std::vector<juce::uint8> slotAsEditBufferDump (int n) const;

    // A buffer of 159-byte program dumps fills slots 0, 1, ...; a remainder
    // and the dumps beyond the fortieth are ignored. The buffer is consumed.
    void importSysexBank (juce::MemoryBlock& buffer);

    // Slot store = built-in group k (0-4).
    void loadFactoryBank (int k);
    // true: built-in group 0; false: forty default programs. Either way the
    // current program becomes the default program.
    void resetBank (bool fromFactory);

    // The whole slot store, for the banks file.
    const std::vector<juce::uint8>& getSlotStore() const { return slots; }
    // Replaces the slot store by up to forty slots of bytes.
    void setSlotStore (const juce::uint8* bytes, size_t size);
    int getNumStoredBytes() const { return (int) slots.size(); }

private:
    bool slotInRange (int n) const { return n >= 0 && n < kSlotsPerGroup; }
    void writeBytes (int n, const juce::uint8* bytes, size_t size);

    juce::String name;
    std::vector<juce::uint8> slots;
    SharedProgramRecord current;
};
