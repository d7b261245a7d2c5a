#pragma once

#include "storage/FactoryData.h"
#include "support/Bytes.h"
#include "synth/ProgramRecord.h"

#include <cstring>

// The built-in programs as the tests compare against them.
inline ProgramRecord factorySlot (int group, int slot)
{
    ProgramRecord record;
    std::memcpy (record.data(), FactoryData::group (group) + slot * kProgramBytes, (size_t) kProgramBytes);
    return record;
}

// The 5,120 bytes of a built-in group.
inline Bytes factoryGroup (int group)
{
    const auto* bytes = FactoryData::group (group);
    return Bytes (bytes, bytes + kGroupBytes);
}
