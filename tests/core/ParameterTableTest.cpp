/*
 * Checks the parameter table against fixed expectations: the name, section, display type, minimum
 * and maximum of each program byte, the map from host index to id and back, the NRPN map, and the
 * empty results for indices out of range. All tests read one shared table, which is built on first
 * use.
 */
#include "synth/ParameterTable.h"
#include "synth/SynthValueId.h"

#include <gtest/gtest.h>

namespace
{
const ParameterTable& table()
{
    // A function-local static is built once, on the first call. Every test after that reads the
    // same instance.
    static const ParameterTable instance;
    return instance;
}
} // namespace

TEST (ParameterTable, RowsWithoutNamesHaveMaximumZeroExceptTheProgramNumber)
{
    // Bytes 63, 64 and 88 sit among named bytes but still expect a maximum of zero. Byte 100 is
    // the one unnamed byte with a nonzero maximum, 399.
    for (int byte : { 63, 64, 88 })
        EXPECT_EQ (table().getMaximum (byte), 0.0f) << byte;
    for (int byte = 94; byte < 128; ++byte)
        EXPECT_EQ (table().getMaximum (byte), byte == 100 ? 399.0f : 0.0f) << byte;
}

TEST (ParameterTable, ProgramRowsByTable)
{
    struct Row { int byte; const char* name; int section; int displayType; float maximum; };
    const Row rows[] = {
        { 0, "FREQUENCY", 1, 13, 120 }, { 2, "FINE", 2, 21, 120 }, { 3, "SHAPE SAWTOOTH", 1, 12, 1 },
        { 17, "FILTER CUTOFF", 11, 0, 120 }, { 19, "FILTER KEYBOARD", 11, 70, 2 },
        { 53, "VOICE COUNT", 9, 20, 6 }, { 55, "NOTE 1", 18, 0, 127 }, { 62, "NOTE 8", 18, 0, 127 },
        { 65, "Name Char 1", 0, 0, 127 }, { 84, "Name Char 20", 0, 0, 127 }, { 85, "Q COMP", 0, 0, 1 },
        { 89, "VOLUME", 13, 0, 127 }, { 93, "LINKED PROG L", 17, 0, 127 }, { 63, "", 0, 0, 0 },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.byte);
        EXPECT_EQ (table().getParameterName (row.byte), row.name);
        EXPECT_EQ (table().getSection (row.byte), row.section);
        EXPECT_EQ (table().getDisplayType (row.byte), row.displayType);
        EXPECT_EQ (table().getMaximum (row.byte), row.maximum);
    }
    // Byte 65, the first name character, starts at 20 and runs to 127. The cutoff byte starts at
    // zero.
    EXPECT_EQ (table().getMinimum (65), 20);
    EXPECT_EQ (table().getMinimum (17), 0);
}

TEST (ParameterTable, HostMapAndItsInverse)
{
    struct Entry { int host; const char* name; int id; };
    const Entry entries[] = {
        { 0, "PROGRAM", 100 }, { 1, "VOLUME", 89 }, { 2, "OSC A FREQ", 0 }, { 19, "FILTER CUTOFF", 17 },
        { 20, "FILTER RESONANCE ", 18 }, { 40, "AFTCH  FILTER", 38 }, { 56, "DETUNE", 54 },
        { 57, "P. B. RANGE", 86 }, { 58, "UNISON ASSIGN", 87 },
    };

    for (const auto& e : entries)
    {
        SCOPED_TRACE (e.host);
        EXPECT_EQ (table().getHostName (e.host), e.name);
        EXPECT_EQ (table().getIdOfHostIndex (e.host), e.id);
        EXPECT_EQ (table().getHostIndexOfId (e.id), e.host);
    }

    // Host indices 0 and 1 are the program and volume, so program bytes 0 to 54 sit at id + 2. For
    // example, byte 17 maps to host index 19.
    for (int id = 0; id <= 54; ++id)
        EXPECT_EQ (table().getHostIndexOfId (id), id + 2);
}

TEST (ParameterTable, IdsWithoutHostParameter)
{
    // Program bytes that the host map skips expect kNone, and so do -1 and ids past the table,
    // such as 417.
    for (int id : { 55, 60, 62, 63, 85, 88, 90, 93, 99, 101, 158, 417, -1 })
        EXPECT_EQ (table().getHostIndexOfId (id), ParameterTable::kNone) << id;

    // The MIDI values come after the program bytes: the first controller is at host index 59,
    // pitch bend at 315 and channel pressure at 316. Index 317 is therefore one past the end.
    EXPECT_EQ (table().getHostIndexOfId (SynthValueId::kFirstController), 59);
    EXPECT_EQ (table().getHostIndexOfId (SynthValueId::kChannelPressure), 316);
    EXPECT_EQ (table().getIdOfHostIndex (315), SynthValueId::kPitchBend);
    EXPECT_EQ (table().getIdOfHostIndex (317), ParameterTable::kNone);
}

TEST (ParameterTable, NrpnNumbersAreTheProgramBytes)
{
    EXPECT_EQ (table().getIdOfNrpn (17), 17);
    EXPECT_EQ (table().getIdOfNrpn (99), 99);
    // NRPN numbers equal the program bytes up to 99. Byte 100, the program number, has no NRPN in
    // either direction.
    EXPECT_EQ (table().getIdOfNrpn (100), ParameterTable::kNone);
    EXPECT_EQ (table().getNrpnOfId (89), 89);
    EXPECT_EQ (table().getNrpnOfId (100), ParameterTable::kNone);
}

TEST (ParameterTable, OutOfRangeLookupsAreEmpty)
{
    // Indices below zero or past a table give an empty name, a zero maximum or a zero display
    // type, and the lookup does not fail.
    EXPECT_EQ (table().getParameterName (-1), "");
    EXPECT_EQ (table().getParameterName (128), "");
    EXPECT_EQ (table().getHostName (59), "");
    EXPECT_EQ (table().getMaximum (500), 0.0f);
    EXPECT_EQ (table().getDisplayType (-3), 0);
}
