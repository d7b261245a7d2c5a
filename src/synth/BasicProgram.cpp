#include "synth/ProgramRecord.h"

#include <cstring>

namespace
{
struct ByteValue { int byte; std::uint8_t value; };

// Every byte not listed is 0.
constexpr ByteValue kBasicProgramBytes[] = {
    { 0, 48 }, { 1, 48 },     // oscillator frequencies
    { 3, 1 },                 // oscillator A sawtooth
    { 8, 63 }, { 9, 63 },     // pulse widths
    { 12, 1 },                // oscillator B keyboard
    { 14, 127 },              // mix oscillator A
    { 17, 127 },              // filter cutoff
    { 20, 1 },                // rev
    { 21, 86 },               // LFO frequency
    { 24, 1 },                // LFO triangle
    { 27, 1 },                // wheel frequency A
    { 45, 29 }, { 46, 29 },   // decays
    { 47, 100 }, { 48, 100 }, // sustains
    { 49, 16 }, { 50, 16 },   // releases
    { 51, 1 },                // release switch
    { 55, 127 }, { 56, 127 }, { 57, 127 }, { 58, 127 },
    { 59, 127 }, { 60, 127 }, { 61, 127 }, { 62, 127 },   // notes 1-8
    { 63, 127 }, { 64, 127 },
    { 86, 6 },                // pitch-bend range
    { 88, 127 },
};

ProgramRecord makeBasicProgram()
{
    ProgramRecord record {};
    for (const auto& entry : kBasicProgramBytes)
        record[(size_t) entry.byte] = entry.value;

    // "Basic Program" and seven blanks fill name bytes 65-84.
    const char* name = "Basic Program       ";
    std::memcpy (record.data() + kNameOffset, name, 20);
    return record;
}
} // namespace

const ProgramRecord& basicProgram()
{
    static const ProgramRecord record = makeBasicProgram();
    return record;
}
