#pragma once

#include "synth/ProgramRecord.h"

#include <juce_core/juce_core.h>

// A run of 128-byte program records, record n at bytes n * 128 to n * 128 + 127:
// the library, and the records parsed from an import before they join it.
// No count field and no upper bound; bytes after the last whole record are
// not a record.
using ProgramRecordBlock = juce::MemoryBlock;

int recordBlockCount (const ProgramRecordBlock& block);
// The bytes of record n, for reading; n must be a record of the block.
const juce::uint8* recordBlockAt (const ProgramRecordBlock& block, int n);

// A record stands for its 128 bytes in hash sets and maps of records: equal
// records hash alike and compare equal in every byte.
struct WholeRecordHash
{
    size_t operator() (const juce::uint8* record) const;
};
struct WholeRecordEqual
{
    bool operator() (const juce::uint8* a, const juce::uint8* b) const;
};

// A copy of record n; all zero when n is not a record of the block.
ProgramRecord recordBlockGetRecord (const ProgramRecordBlock& block, int n);

// The 16 name characters of record n, blanks kept. Bytes 32-127 are their
// characters; any other byte (a zero, or a byte above 127 from foreign data)
// reads "A", so a row never shows an invisible or broken name.
juce::String recordBlockGetName (const ProgramRecordBlock& block, int n);

// Writes the name into record n by the program name rules: cut or padded
// with blanks to 16 characters, codes outside 20-159 stored as blanks.
void recordBlockSetName (ProgramRecordBlock& block, int n, const juce::String& text);

int recordBlockGetCategory (const ProgramRecordBlock& block, int n);
void recordBlockSetCategory (ProgramRecordBlock& block, int n, int category);

// True when some record of the block equals `record` in all 128 bytes.
bool recordBlockContains (const ProgramRecordBlock& block, const juce::uint8* record);
bool recordBlockContains (const ProgramRecordBlock& block, const ProgramRecord& record);

// The whole records of data, each one once (the first of equal records, in
// their order). Records are compared in all 128 bytes; the cost grows with
// the number of records, not with its square.
ProgramRecordBlock recordBlockDistinct (const void* data, size_t numBytes);

// Appends exactly 128 bytes unless an equal record is already there; other
// sizes are ignored. Returns whether the record was appended.
bool recordBlockAppend (ProgramRecordBlock& block, const void* data, size_t size);

// Removes record n; later records move up. Any other n changes nothing.
void recordBlockRemove (ProgramRecordBlock& block, int n);
