#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

// What the host's saved state holds after the bank block: the values of the
// host parameters that live outside the program being edited (the program
// location, controllers, poly pressures, pitch bend, channel pressure), so
// that a restored project reads them back as they were saved. Only the
// host's state carries it: preset bank files hold the bank block alone, and
// a state without it reads as a bank block.
namespace HostValuesBlock
{
constexpr const char* kHeader = "Ph_5KorvexHostValuesVersion100";
constexpr int kHeaderSize = 30;
constexpr int kBytesPerValue = 2;   // high and low seven bits

constexpr int sizeFor (int numValues) { return kHeaderSize + numValues * kBytesPerValue; }

// Appends the header and the values (each 0-16,383).
void append (const std::vector<int>& values, juce::MemoryBlock& block);

// The `numValues` values of a block that fills the data from `offset` to its
// end exactly; nothing when there is none, or its header or a byte is wrong.
std::optional<std::vector<int>> read (const void* data, int size, int offset, int numValues);
}
