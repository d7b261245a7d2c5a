#pragma once

#include "storage/FactoryData.h"
#include "support/Bytes.h"
#include "synth/DSI_Program.h"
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

// The record with a name and category of its own.
inline ProgramRecord namedProgram (const ProgramRecord& from, const juce::String& name, int category)
{
    DSI_Program program;
    program.setRecord (from);
    program.setName (name);
    auto record = program.getData();
    record[(size_t) kCategoryByte] = (juce::uint8) category;
    return record;
}
