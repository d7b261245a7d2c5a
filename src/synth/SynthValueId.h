#pragma once

// Identifiers under which values travel between panel, hub, synthesizer and host.
namespace SynthValueId
{
constexpr int kLastProgramParameter = 99;   // 0-99: edit-buffer byte
constexpr int kProgramNumber = 100;         // group * 40 + slot
constexpr int kFirstController = 159;       // 159-286: controllers 0-127
constexpr int kFirstPolyPressure = 287;     // 287-414: poly pressure, notes 0-127
constexpr int kPitchBend = 415;
constexpr int kChannelPressure = 416;

constexpr int kNumHostParameters = 317;
constexpr int kNumMappedHostParameters = 59;   // host indexes 0-58 go through the map
constexpr int kHostIndexOffset = 100;          // id = host index + 100 from index 59 up

constexpr bool isProgramParameter (int id) { return id >= 0 && id <= kLastProgramParameter; }
constexpr bool isMidiValue (int id) { return id >= kFirstController && id <= kChannelPressure; }
}
