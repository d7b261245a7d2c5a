/*
 * Checks the text forms the synth code gives parameter values, category numbers, program numbers
 * and program locations against tables of inputs and the strings expected for them. Each table is
 * walked with EXPECT_EQ, with the input streamed into the message so a failing case names itself.
 */
#include "synth/LocationText.h"
#include "synth/ParameterTable.h"

#include <gtest/gtest.h>

TEST (ValueText, EveryDisplayType)
{
    struct Case { int type; int value; const char* text; };
    const Case cases[] = {
        { 0, 0, "0" }, { 0, 127, "127" },
        { 12, 0, "OFF" }, { 12, 1, "ON" }, { 12, 5, "ON" },
        { 13, 0, "C0" }, { 13, 1, "C0+" }, { 13, 2, "C#0" }, { 13, 25, "C1+" }, { 13, 48, "C2" },
        { 13, 49, "C2+" }, { 13, 95, "B3+" }, { 13, 96, "C4" }, { 13, 100, "C4" }, { 13, 120, "C4" },
        { 20, 0, "1 Voice" }, { 20, 1, "2 Voices" }, { 20, 3, "4 Voices" }, { 20, 5, "6 Voices" },
        { 20, 6, "Chord" }, { 20, 7, "*/*" },
        { 21, 0, "-60" }, { 21, 60, "0" }, { 21, 120, "60" },
        { 70, 0, "OFF" }, { 70, 1, "HALF" }, { 70, 2, "FULL" }, { 70, 3, "-57" },
        { 5, 1, "*/*" }, { 255, 0, "*/*" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (ParameterTable::valueToText (c.type, c.value), c.text) << "type " << c.type << " value " << c.value;
}

TEST (ValueText, CategoryNames)
{
    struct Case { int category; const char* text; };
    const Case cases[] = {
        { 0, "- Not Assigned -" }, { 1, "Keys" }, { 9, "Bright Bass" }, { 11, "Vox" },
        { 15, "Sound FX" }, { 16, "User 1" }, { 19, "User 4" }, { 20, "*/*" }, { -1, "*/*" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (categoryName (c.category), c.text) << c.category;
}

TEST (ValueText, ProgramNumberTexts)
{
    struct Case { int number; const char* text; };
    // The digits step as group, bank and program, with eight programs to a bank: 199 gives group
    // 5, bank 5, program 8. From 200 the prefix turns to "F:" and the space after the colon goes.
    const Case cases[] = {
        { 0, "U: 1  1  1" }, { 7, "U: 1  1  8" }, { 8, "U: 1  2  1" }, { 199, "U: 5  5  8" },
        { 200, "F:1  1  1" }, { 399, "F:5  5  8" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (programNumberText (c.number), c.text) << c.number;
}

TEST (ValueText, LocationTexts)
{
    EXPECT_EQ (programLocationText (6, 13), "Factory: Gr 2 Bn 2 Prg 6");
    EXPECT_EQ (programLocationText (0, 0), "User: Gr 1 Bn 1 Prg 1");
    EXPECT_EQ (programLocationText (4, 39), "User: Gr 5 Bn 5 Prg 8");
}
