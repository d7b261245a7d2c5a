#pragma once

#include "synth/ProgramRecord.h"

#include <cstddef>
#include <cstdint>

// 8 bits in 7-bit MIDI data: each group of seven bytes travels as eight, a
// header byte holding their top bits (bit k = byte k) and then the seven
// bytes with their top bit cleared.
namespace SevenBitPacking
{
constexpr int kPackedProgramBytes = 152;   // 128 bytes + 5 padding = 19 groups

// Packs `size` bytes into `out`, which must hold packedSize(size) bytes.
std::size_t packedSize (std::size_t size);
void pack (const std::uint8_t* data, std::size_t size, std::uint8_t* out);

// Unpacks `packedSize` bytes into `out`, writing at most `outCapacity` bytes.
void unpack (const std::uint8_t* packed, std::size_t packedSize, std::uint8_t* out, std::size_t outCapacity);
}

// A whole program: 128 bytes to 152 and back.
std::array<std::uint8_t, SevenBitPacking::kPackedProgramBytes> packProgram (const ProgramRecord& record);
ProgramRecord unpackSevenBit (const std::uint8_t* packed152);
