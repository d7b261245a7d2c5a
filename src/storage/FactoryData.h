#pragma once

#include <cstdint>

// The built-in factory programs: "Ruziz05 Data>", five groups of forty
// 128-byte records, "<Ruziz05 Data" (25,626 bytes), compiled into the module.
namespace FactoryData
{
constexpr int kNumGroups = 5;
constexpr int kTagBytes = 13;
constexpr int kImageSize = 25626;

const std::uint8_t* image();
// Group k (0-4): 5,120 bytes at 13 + k * 5,120.
const std::uint8_t* group (int k);
}
