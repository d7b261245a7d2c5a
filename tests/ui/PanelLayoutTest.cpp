/*
 * Checks where the panel surface puts each control against the table of places below, at scales 1,
 * 0.5 and 2, along with each control's kind. Other tests count controls per kind and rebuild both
 * layout tables twice, expecting the same rows as the shared tables. They also read a few stored
 * rows and section frames directly, and check that controls without a face take no hits meant for
 * FINE. Each test builds its own PanelRig.
 */
#include "PanelTestSupport.h"

#include "ui/panel/PanelLayout.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
struct Place
{
    // kind holds the code getKind returns, compared against the constants below.
    int parameter, x, y, width, height, kind;
};

// none is 65535, the unsigned reading of -1 that rows without a place also hold (see the
// stored-rows test).
constexpr int knob = 3, led = 103, leftHalf = 102, rightHalf = 104, twoLed = 110, threeState = 111, none = 65535;

// Every control at scale 1.0, as the panel's drawings place them.
const Place places[] = {
    { 0, 376, 42, 66, 60, knob },      { 1, 376, 138, 66, 60, knob },     { 2, 461, 138, 66, 60, knob },
    { 3, 467, 55, 26, 35, led },       { 4, 515, 55, 26, 35, led },       { 5, 550, 151, 26, 35, led },
    { 6, 598, 151, 26, 35, led },      { 7, 646, 151, 26, 35, led },      { 8, 569, 42, 66, 60, knob },
    { 9, 700, 138, 66, 60, knob },     { 10, 659, 55, 26, 35, led },      { 11, 791, 151, 26, 35, led },
    { 12, 839, 151, 26, 35, led },     { 13, 376, 234, 66, 60, knob },    { 14, 736, 42, 66, 60, knob },
    { 15, 821, 42, 66, 60, knob },     { 16, 906, 42, 66, 60, knob },     { 17, 1072, 42, 66, 60, knob },
    { 18, 1157, 42, 66, 60, knob },    { 19, 1331, 55, 26, 35, threeState }, { 20, 1019, 55, 26, 35, twoLed },
    { 21, 113, 138, 66, 60, knob },    { 22, 30, 138, 66, 60, knob },     { 23, 203, 151, 26, 35, led },
    { 24, 251, 151, 26, 35, led },     { 25, 299, 151, 26, 35, led },     { 26, 30, 234, 66, 60, knob },
    { 27, 107, 247, 26, 35, led },     { 28, 155, 247, 26, 35, led },     { 29, 203, 247, 26, 35, led },
    { 30, 251, 247, 26, 35, led },     { 31, 299, 247, 26, 35, led },     { 32, 30, 42, 66, 60, knob },
    { 33, 113, 42, 66, 60, knob },     { 34, 203, 55, 26, 35, led },      { 35, 251, 55, 26, 35, led },
    { 36, 299, 55, 26, 35, led },      { 37, 911, 138, 66, 60, knob },    { 38, 1679, 55, 13, 35, leftHalf },
    { 39, 1693, 55, 13, 35, rightHalf }, { 40, 1241, 42, 66, 60, knob },  { 41, 1597, 55, 13, 35, leftHalf },
    { 42, 1611, 55, 13, 35, rightHalf }, { 43, 1031, 138, 66, 60, knob }, { 44, 1409, 138, 66, 60, knob },
    { 45, 1115, 138, 66, 60, knob },   { 46, 1493, 138, 66, 60, knob },   { 47, 1199, 138, 66, 60, knob },
    { 48, 1577, 138, 66, 60, knob },   { 49, 1283, 138, 66, 60, knob },   { 50, 1661, 138, 66, 60, knob },
    { 51, 1427, 247, 26, 35, led },    { 52, 474, 247, 26, 35, led },
    // without a face: y 218 + 65504, far below the panel
    { 53, 457, 65722, 36, 36, none },  { 54, 457, 65722, 36, 36, none },  { 87, 457, 65722, 36, 36, none },
    { 89, 1535, 234, 66, 60, knob },
};
} // namespace

// Every control's bounds at scales 1, 0.5 and 2, and its kind.
TEST (PanelLayout, EveryControlSitsAtItsPlaceAtEveryScale)
{
    PanelRig rig;
    // 57 is the size of places: parameters 0 to 52, the three faceless ones and 89. The loop below
    // therefore checks every control the surface has.
    ASSERT_EQ (rig.surface.getNumControls(), 57);

    for (const auto scale : { 1.0f, 0.5f, 2.0f })
    {
        rig.surface.setScale (scale);
        // The surface is resized to the panel size times the scale (1764 by 330 at scale 1) before
        // any bounds are read.
        rig.surface.setSize ((int) (1764 * scale), (int) (330 * scale));
        for (const auto& p : places)
        {
            SCOPED_TRACE (testing::Message() << "parameter " << p.parameter << " at scale " << scale);
            auto* control = rig.surface.getControl (p.parameter);
            ASSERT_NE (control, nullptr);
            // Scaled values are truncated, not rounded. For example FINE's x 461 at scale 0.5 is
            // 230.5, expected as 230, and its width 66 is expected as 33.
            const auto t = [scale] (int v) { return (int) ((float) v * scale); };
            EXPECT_EQ (control->getBounds(), juce::Rectangle<int> (t (p.x), t (p.y), t (p.width), t (p.height)));
            EXPECT_EQ (control->getKind(), p.kind);
        }
    }
}

TEST (PanelLayout, CountsPerKind)
{
    PanelRig rig;
    std::map<int, int> counts;
    for (int i = 0; i < rig.surface.getNumControls(); ++i)
        ++counts[rig.surface.getControlAt (i).getKind()];
    // These add up to 57, the same total getNumControls gave above.
    const std::map<int, int> expected { { knob, 27 }, { led, 21 }, { leftHalf, 2 }, { rightHalf, 2 },
                                        { twoLed, 1 }, { threeState, 1 }, { none, 3 } };
    EXPECT_EQ (counts, expected);
}

TEST (PanelLayout, BuildingTheTablesAgainGivesTheSameRows)
{
    ControlLayoutTable controls;
    SectionFrameTable frames;
    // Building the same objects a second time must give the same rows again, so a build may not
    // pile up rows from the first round.
    for (int round = 0; round < 2; ++round)
    {
        controls.build();
        frames.build();
        // The table keeps 128 rows, many more than the 57 controls, because rows without a place
        // (such as 70 or 127) still exist.
        ASSERT_EQ (controls.size(), 128);
        ASSERT_EQ (frames.size(), 30);
        for (int i = 0; i < 128; ++i)
        {
            // a comes from the freshly built table and b from the shared controlLayoutTable();
            // they are compared field by field.
            const auto a = controls.row (i), b = controlLayoutTable().row (i);
            EXPECT_TRUE (a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.kind == b.kind) << i;
        }
        for (int s = 0; s < 30; ++s)
            EXPECT_EQ (frames.frame (s), sectionFrameTable().frame (s)) << s;
    }
}

TEST (PanelLayout, RowsAsStoredAndSectionFrames)
{
    const auto& t = controlLayoutTable();
    // parameter 85 has a row but no control (its section is 0)
    EXPECT_EQ (t.row (85).x, 438);
    EXPECT_EQ (t.row (85).kind, 103);
    // rows without a place: y -16 and kind -1 read unsigned
    EXPECT_EQ (t.row (70).y, 65520);
    // Row 70 has no place: its kind reads 65535 and its y 65520, the stored -16.
    EXPECT_EQ (t.row (70).kind, 65535);
    EXPECT_EQ (t.row (127).width, 0);

    const auto& f = sectionFrameTable();
    EXPECT_EQ (f.frame (1), juce::Rectangle<int> (351, 26, 355, 96));    // oscillator A: F2
    EXPECT_EQ (f.frame (4), juce::Rectangle<int> (711, 26, 282, 96));    // mixer: F3
    EXPECT_EQ (f.frame (11), juce::Rectangle<int> (993, 26, 580, 96));   // filter: F4
    // A negative x in a stored frame comes back unchanged.
    EXPECT_EQ (f.frame (16), juce::Rectangle<int> (-1375, 26, 200, 96));
    EXPECT_EQ (f.frame (0), juce::Rectangle<int>());
    EXPECT_EQ (f.frame (17), juce::Rectangle<int>());
    // Index 30 lies past the 30 frames, and it gives the same empty rectangle as frames 0 and 17.
    EXPECT_EQ (f.frame (30), juce::Rectangle<int>());   // past the table
}

// The controls without a face lie below the panel, where they take none of
// FINE's clicks or wheel turns.
TEST (PanelLayout, ControlsWithoutAFaceLeaveFineAlone)
{
    PanelRig rig;
    auto& fine = rig.control (2);
    // All three points fall inside FINE (x 461 to 526, y 138 to 197). The faceless controls
    // overlap that x range from 457, but they sit at y 65722, so only FINE can be hit.
    for (const juce::Point<int> p : { juce::Point<int> (465, 190), juce::Point<int> (490, 196), juce::Point<int> (470, 170) })
        EXPECT_EQ (rig.surface.getComponentAt (p), &fine) << p.toString();
}
