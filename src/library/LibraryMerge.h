#pragma once

#include "library/ProgramRecordBlock.h"

#include <vector>

// Several plug-in instances, in one process or in several, share the default
// library file. Each knows the records the file held when it last read or
// wrote it (its base) and where each record of its own library came from, so
// that its changes can be made again on whatever the file holds when it
// writes: it removes and renames only records it showed, and adds its own.

// The origin of a record of an instance's library: its index in the base, or
// one of these for a record that joined the library in this instance.
namespace RecordOrigin
{
constexpr int added = -1;      // ADD CURRENT: never added beside an equal record
constexpr int imported = -2;   // LOAD: may bring twins
}
using RecordOrigins = std::vector<int>;

// For each record of `before`, the index of the same record in `after`, or -1
// when `after` no longer holds it. Records keep their order between versions
// (nothing reorders a library), so the match keeps it too: twins are told
// apart by their places among the other records.
std::vector<int> matchRecords (const ProgramRecordBlock& before, const ProgramRecordBlock& after);

// For each record of `before` that `match` left without a place, the record
// of `after` it became by a rename (the same program under another name or
// category), or -1. Only records `match` left over between the same matched
// neighbours are looked at, in their order.
std::vector<int> matchRenamed (const ProgramRecordBlock& before, const ProgramRecordBlock& after,
                               const std::vector<int>& match);

// 0, 1, ... count - 1: each record where it is, as origins or as places.
std::vector<int> eachInPlace (int count);

// A version of the library: its records and, for each one, its index in the
// file as last read (or RecordOrigin::added / imported).
struct LibraryVersion
{
    ProgramRecordBlock records;
    RecordOrigins origins;

    // The records as read: each one's origin is its own index.
    static LibraryVersion asRead (ProgramRecordBlock records);
};

// One instance's library as it changed it, with the base it started from.
struct LibraryChanges
{
    ProgramRecordBlock base;
    ProgramRecordBlock records;
    RecordOrigins origins;
};

// A change of the library to a base record that another instance had changed
// first: the other's change stands, and this one is not made.
struct ChangeNotMade
{
    ProgramRecord record;       // the base record, as the library last read it
    bool removedHere = false;   // the library removed it (otherwise renamed it)
    int renamedTo = -1;         // the other's renamed record in the new version; -1: the other removed it
};

struct ChangesMade
{
    // For each record of changes.records, its index in the new version (-1: not there).
    std::vector<int> places;
    std::vector<ChangeNotMade> notMade;
};

// Makes the changes on `version`: a base record the library no longer holds
// leaves it, one the library holds with other bytes (renamed) takes them, and
// the records that joined the library are appended after the others (an added
// one only where no equal record is). A base record that `version` no longer
// holds stays as the other writer left it, removed or renamed: the first
// change stands, and a different change of the library to it is not made.
ChangesMade applyChanges (LibraryVersion& version, const LibraryChanges& changes);
