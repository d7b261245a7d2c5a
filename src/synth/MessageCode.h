#pragma once

#include <cstdint>

// 32-bit words the hub posts to its listeners. The ranges do not overlap:
// received MIDI events lie below 0x0FF00000, parameter changes from
// 0x10000000, status codes from 0x40000000.
namespace MessageCode
{
using Word = std::uint32_t;

constexpr Word kMidiEventLimit = 0x0FF00000;
constexpr Word kParameterChangedBase = 0x10000000;

constexpr Word editBufferLoaded = 0x40000000;
constexpr Word synthOnline = 0x41000000;
constexpr Word globalsRequested = 0x42000000;
constexpr Word bulkReceiveDone = 0x43000000;
constexpr Word kBulkProgramReceivedBase = 0x44000000;
constexpr Word programStored = 0x46000000;
// The location alone moved (the host's PROGRAM without a program change):
// the displays of the location show it.
constexpr Word locationChanged = 0x47000000;
constexpr Word midiChannelChanged = 0x48000000;
constexpr Word hostProgramSelected = 0x50000000;
constexpr Word velocityChanged = 0x52100000;
constexpr Word octaveChanged = 0x52200000;
constexpr Word programSearchRequested = 0x52300000;

constexpr Word parameterChanged (int id, int value)
{
    return kParameterChangedBase + (Word) id * 1024u + (Word) value;
}

constexpr Word bulkProgramReceived (int group, int slot)
{
    return kBulkProgramReceivedBase + (Word) group * 256u + (Word) slot;
}

constexpr bool isMidiEvent (Word code) { return code < kMidiEventLimit; }
constexpr bool isParameterChange (Word code) { return code >= kParameterChangedBase && code < editBufferLoaded; }
constexpr int parameterIdOf (Word code) { return (int) ((code - kParameterChangedBase) / 1024u); }
constexpr int parameterValueOf (Word code) { return (int) ((code - kParameterChangedBase) % 1024u); }
}
