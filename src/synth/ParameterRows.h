#pragma once

// The rows of the parameter table as data.
namespace ParameterRows
{
struct ProgramRow
{
    int firstByte;
    int lastByte;          // a run of equal rows, named with a running number when numbered
    const char* name;
    int section;
    int displayType;
    int maximum;
    bool numbered;         // "NOTE 1" .. "NOTE 8", "Name Char 1" ..
    int minimum;
};

struct HostRow
{
    const char* name;
    int id;
};

extern const ProgramRow kProgramRows[];
extern const int kNumProgramRows;
extern const HostRow kHostRows[];
extern const int kNumHostRows;
}
