#pragma once

#include "synth/MessageCode.h"

// The hub's message-code words as the protocol between hub and editor
// defines them, written out here and not taken from the production
// constants, so a wrong constant fails the tests that expect these.
namespace ExpectedCode
{
constexpr MessageCode::Word editBufferLoaded = 0x40000000;
constexpr MessageCode::Word synthOnline = 0x41000000;
constexpr MessageCode::Word globalsRequested = 0x42000000;
constexpr MessageCode::Word bulkReceiveDone = 0x43000000;
constexpr MessageCode::Word programStored = 0x46000000;
constexpr MessageCode::Word locationChanged = 0x47000000;
constexpr MessageCode::Word midiChannelChanged = 0x48000000;
constexpr MessageCode::Word hostProgramSelected = 0x50000000;
constexpr MessageCode::Word programSearchRequested = 0x52300000;

// 0x44000000 + group x 256 + slot: one program of a group receive stored.
constexpr MessageCode::Word bulkProgramReceived (int group, int slot)
{
    return 0x44000000u + (MessageCode::Word) group * 256u + (MessageCode::Word) slot;
}

// 0x10000000 + id x 1024 + value: a host parameter set program parameter id.
constexpr MessageCode::Word parameterChanged (int id, int value)
{
    return 0x10000000u + (MessageCode::Word) id * 1024u + (MessageCode::Word) value;
}
}
