#pragma once

#include "synth/ProgramRecord.h"

#include <juce_core/juce_core.h>

class Bank_Program;

// Program-group files ("*.p5_b", "*.syx": program dumps one after another)
// and single-program files ("*.p5_p": one edit-buffer dump). Readers take
// only well-formed dumps of this synthesizer (header F0 01 32, every byte
// between F0 and F7 below 0x80, F7 in its place) and skip everything else.
namespace ProgramFiles
{
// Larger files are not read at all.
constexpr size_t kMaxBytes = 64u << 20;
// Files of this size or smaller hold nothing for either reader.
constexpr size_t kTooSmallBytes = 9;

// The length of the well-formed dump that starts at `offset`: 159 for a
// program dump (F0 01 32 02), 157 for an edit-buffer dump (F0 01 32 03), 0
// for anything else. Nothing past `numBytes` is read.
int dumpLengthAt (const juce::uint8* bytes, size_t numBytes, size_t offset);

// Every program dump in the bytes, scanning from each F0 and going on after
// each dump found; stray bytes between dumps are skipped.
juce::MemoryBlock findProgramDumps (const void* data, size_t numBytes);
// The first program or edit-buffer dump in the bytes; empty when none.
juce::MemoryBlock findFirstProgram (const void* data, size_t numBytes);

// A single-program file: the record as a 157-byte edit-buffer dump.
juce::MemoryBlock programFileBytes (const ProgramRecord& record);
// A program-group file: forty program dumps, each with the group number and
// its slot in its header.
juce::MemoryBlock groupFileBytes (int groupNumber, const Bank_Program& group);

juce::Result writeProgramFile (const juce::File& file, const ProgramRecord& record);
juce::Result writeProgramGroupFile (const juce::File& file, int groupNumber, const Bank_Program& group);
}
