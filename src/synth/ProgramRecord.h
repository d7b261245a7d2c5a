#pragma once

#include <array>
#include <cstdint>

// One program of the synthesizer: 128 bytes, byte i = program parameter i.
constexpr int kProgramBytes = 128;
constexpr int kSlotsPerGroup = 40;
constexpr int kGroupBytes = kProgramBytes * kSlotsPerGroup;   // 5,120
constexpr int kNumGroups = 10;                                // user 0-4, factory 5-9
constexpr int kNumLocations = kNumGroups * kSlotsPerGroup;    // 400

constexpr int kNameOffset = 65;     // name bytes 65-80
constexpr int kNameLength = 16;
constexpr int kVolumeByte = 89;
constexpr int kCategoryByte = 93;

using ProgramRecord = std::array<std::uint8_t, kProgramBytes>;

// The built-in default program "Basic Program".
const ProgramRecord& basicProgram();
