/*
 * Checks the table behind the global settings page: each row's label, NRPN, maximum, kind, place
 * and value-text id, the lookup from an NRPN back to its row, and the text shown for a value.
 */
#include "synth/GlobalParameterTable.h"

#include <gtest/gtest.h>

TEST (GlobalParameterTable, RowsAsTheGlobalPageUsesThem)
{
    struct Case { int row; const char* label; int nrpn; int maximum; int kind; juce::Rectangle<int> place; int textId; };
    // Rows 18 and -1 lie outside the table and read as an empty row: an empty label, NRPN -1 and a
    // default rectangle. NRPNs do not follow row order (row 11 is 1039, row 12 is 1037), so
    // rowOfNrpn is checked for each row. The value 17 is a row number, not an NRPN, and finds no
    // row.
    const Case cases[] = {
        { 0, "COARSE", 1025, 24, 3, { 44, 44, 64, 62 }, 1 },
        { 1, "FINE", 1024, 100, 3, { 114, 44, 64, 62 }, 2 },
        { 2, "MIDI CHANNEL:", 1026, 16, 0, { 340, 50, 100, 30 }, 3 },
        { 7, "MIDI CONTROLLER ENA", 1031, 1, 1, { 500, 148, 40, 30 }, 8 },
        { 11, "SEQ JACK", 1039, 3, 0, { 464, 182, 100, 30 }, 12 },
        { 12, "POT MODE", 1037, 2, 0, { 464, 318, 100, 30 }, 11 },
        { 17, "ALT TUNINGS", 1044, 16, 0, { 572, 106, 140, 30 }, 17 },
        { 18, "", -1, 0, 0, {}, 0 },
        { -1, "", -1, 0, 0, {}, 0 },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (globalLabel (c.row), c.label) << c.row;
        EXPECT_EQ (globalNrpn (c.row), c.nrpn) << c.row;
        EXPECT_EQ (globalMaximum (c.row), c.maximum) << c.row;
        EXPECT_EQ (globalKind (c.row), c.kind) << c.row;
        EXPECT_EQ (globalBounds (c.row), c.place) << c.row;
        EXPECT_EQ (globalTextId (c.row), c.textId) << c.row;
        if (c.nrpn >= 0)
        {
            EXPECT_EQ (GlobalParameters::rowOfNrpn (c.nrpn), c.row);
        }
    }

    for (const int unused : { 1034, 1036, 1038, 1045, 17 })
        EXPECT_EQ (GlobalParameters::rowOfNrpn (unused), -1) << unused;
}

TEST (GlobalParameterTable, ValueTexts)
{
    struct Case { int textId; int value; const char* text; };
    // Text id 1 shows the value minus 12 and id 2 the value minus 50, both past the maximum. Named
    // lists fall back to the plain number past their end, except id 3, which gives an empty string
    // for 17. Ids 50 and 51 share curve names, but 51's list stops after Curve 4.
    const Case cases[] = {
        { 1, 12, "0" }, { 1, 0, "-12" }, { 1, 24, "12" }, { 1, 30, "18" },           // formula beyond the maximum
        { 2, 0, "-50" }, { 2, 100, "50" }, { 2, 127, "77" },
        { 3, 0, "All Channels" }, { 3, 1, "Channel 1" }, { 3, 16, "Channel 16" }, { 3, 17, "" },
        { 4, 3, "Slave Thru" }, { 4, 4, "4" },
        { 5, 0, "MIDI port" }, { 6, 2, "NRPN" }, { 7, 1, "CC" }, { 9, 1, "USB" },
        { 10, 2, "MIDI/USB" }, { 10, 3, "Trigger+Gate" }, { 11, 1, "PassThru" }, { 12, 2, "Gate" },
        { 13, 3, "Sus C/Seq O" }, { 13, 9, "9" },
        { 16, 0, "Stereo" }, { 16, 1, "Mono" }, { 16, 2, "2" },
        { 17, 0, "Equal Temperam." }, { 17, 4, "1/4 Tone Equal Temp." }, { 17, 16, "Arabian C" }, { 17, 17, "17" },
        { 50, 0, "Curve 1" }, { 50, 3, "Curve 4" }, { 50, 7, "Curve 8" }, { 50, 8, "8" },
        { 51, 3, "Curve 4" }, { 51, 4, "4" },
        { 8, 1, "1" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (globalValueText (c.textId, c.value), c.text) << c.textId << " " << c.value;
}
