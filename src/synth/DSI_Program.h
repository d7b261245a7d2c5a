#pragma once

#include "synth/ProgramRecord.h"

#include <juce_core/juce_core.h>

// One program image, used as a temporary: to unpack a received dump, to build
// an edit-buffer dump from a record, to hold the clipboard and to name records.
// A plain value type: the MIDI input thread makes these too.
class DSI_Program
{
public:
    DSI_Program();

    void initDefault();

    // Exactly 128 bytes replace the data; any other size changes nothing.
    void setData (const juce::MemoryBlock& block);
    // The first min(size, 128) bytes; missing bytes become 0.
    void setDataFromArray (const juce::Array<juce::uint8>& array);
    void setRecord (const ProgramRecord& record) { data = record; }

    ProgramRecord getData() const { return data; }
    juce::MemoryBlock getDataBlock() const;

    void setName (const juce::String& text);
    juce::String getName();

    // 128 bytes: a raw record; 157: an edit-buffer dump; 159: a program dump.
    // Only the length decides. Any other length returns false.
    bool loadFromBytes (const juce::uint8* bytes, size_t size);

private:
    juce::String name;
    ProgramRecord data {};
};

// The name rules shared by groups and programs.
namespace ProgramName
{
// Cut or padded to 16 characters; codes outside 20-159 become blanks.
void write (juce::uint8* nameBytes, const juce::String& text);
// The 16 characters as stored, each byte its character; 0 adds nothing.
juce::String readRaw (const juce::uint8* nameBytes);
// Cut or padded to 16 characters, as setName keeps it.
juce::String normalised (const juce::String& text);
}
