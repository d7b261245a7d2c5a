#pragma once

#include "synth/ProgramRecord.h"

#include <juce_core/juce_core.h>


class Bank_Program;

// "Ph5_data.dat": "Ruvar12 Data>", the ten groups' slot stores (forty
// 128-byte records each, group g at 13 + g * 5,120), "<Ruvar12 Data".
namespace BanksFile
{
constexpr int kTagBytes = 13;
constexpr int kFileBytes = 2 * kTagBytes + kNumGroups * kGroupBytes;   // 51,226
constexpr const char* kOpeningTag = "Ruvar12 Data>";
constexpr const char* kClosingTag = "<Ruvar12 Data";

// More than this is not read at all; the groups lie in the first 51,226 bytes.
constexpr size_t kMaxBytes = 1 << 20;

// Exactly 51,226 bytes with both tags in place.
bool isWhole (const void* data, size_t numBytes);

// How many groups, from group 0 on, the file holds complete: all ten in a
// whole file; in any other file those that lie complete after an opening tag
// in place, none without the tag. Group g starts at groupOffset (g).
int countGroups (const void* data, size_t numBytes);
constexpr size_t groupOffset (int g) { return (size_t) kTagBytes + (size_t) g * kGroupBytes; }

// The file's bytes. A group with fewer than forty slots stored still takes
// its 5,120 bytes: the missing slots are written as the default program.
juce::MemoryBlock build (const juce::OwnedArray<Bank_Program>& groups);
}
