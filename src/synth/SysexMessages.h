#pragma once

#include "synth/ProgramRecord.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The synthesizer's SysEx messages, header F0 01 32.
namespace Sysex
{
constexpr std::uint8_t kStart = 0xF0;
constexpr std::uint8_t kEnd = 0xF7;
constexpr std::uint8_t kManufacturer = 0x01;
constexpr std::uint8_t kModel = 0x32;

constexpr std::uint8_t kProgramDump = 0x02;
constexpr std::uint8_t kEditBufferDump = 0x03;
constexpr std::uint8_t kProgramRequest = 0x05;
constexpr std::uint8_t kEditBufferRequest = 0x06;
constexpr std::uint8_t kGlobalRequest = 0x0E;
constexpr std::uint8_t kGlobalDump = 0x0F;

constexpr int kProgramDumpSize = 159;      // F0 01 32 02 bank prog, 152, F7
constexpr int kEditBufferDumpSize = 157;   // F0 01 32 03, 152, F7
constexpr int kProgramDumpDataOffset = 6;
constexpr int kEditBufferDumpDataOffset = 4;

// F0 01 32: a message of this maker and model.
bool hasOwnHeader (const std::uint8_t* data, std::size_t size);
// No status byte (0x80 and up) in [begin, end): data a message carries whole.
bool onlyDataBytes (const std::uint8_t* begin, const std::uint8_t* end);

std::vector<std::uint8_t> programDump (int bank, int prog, const ProgramRecord& record);
std::vector<std::uint8_t> programRequest (int bank, int prog);
std::vector<std::uint8_t> editBufferRequest();
std::vector<std::uint8_t> globalsRequest();
}

// F0 01 32 03, the record packed, F7: 157 bytes.
std::vector<std::uint8_t> packEditBufferDump (const ProgramRecord& record);
