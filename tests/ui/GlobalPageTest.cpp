/*
 * Tests the global settings page: a Global_Container holding 18 GlbCont controls, each bound to
 * one global row on the hub. A value set from a control is clamped to the row's range and stored
 * in the hub, and the row's NRPN is sent on every set, even when the value is unchanged. Controls
 * take values by setValue, list menus, a left-side switch press, knob drags and the mouse wheel.
 * GlobalRig discards the messages sent during construction, so each sent() returns only what the
 * last action produced. A global dump arriving from the synthesizer must repaint the open page at
 * once.
 */
#include "MenuTestSupport.h"
#include "WidgetTestSupport.h"
#include "support/SynthRig.h"
#include "ui/frame/GlobalPage.h"
#include "ui/frame/GlobalRules.h"

#include <gtest/gtest.h>

namespace
{
using Lines = std::vector<std::string>;

// The NRPN number of each global row, as the synthesizer numbers them.
const int kRowNrpns[18] = { 1025, 1024, 1026, 1027, 1028, 1029, 1030, 1031, 1032,
                            1033, 1035, 1039, 1037, 1040, 1041, 1042, 1043, 1044 };

struct GlobalRig : ProcessorRig
{
    GlobalRig()
    {
        // The page member is already constructed when this body runs, so the knob images load
        // after it exists.
        processor.getPictures().loadKnobImages();
        // Discards anything sent while the rig and page were built.
        sent();
    }

    std::vector<Bytes> sent()
    {
        EXPECT_TRUE (settle());
        return synth.takeReceived();
    }

    GlbCont& control (int row) { return page.getControl (row); }

    Global_Container page { hub, processor.getPictures() };
};

// Only the vertical delta is set; every other wheel field stays zero.
juce::MouseWheelDetails wheel (float deltaY)
{
    juce::MouseWheelDetails details {};
    details.deltaY = deltaY;
    return details;
}
} // namespace

TEST (GlobalPage, EighteenControlsInTheirPlaces)
{
    GlobalRig rig;
    // Rows 0 and 1, dragged as knobs below, report kind 3; row 10, the switch, kind 1; rows 2 and
    // 17 kind 0.
    ASSERT_EQ (rig.page.getNumControls(), 18);
    EXPECT_EQ (rig.page.getBounds().getWidth(), 600);
    struct Case
    {
        int row;
        juce::Rectangle<int> bounds;
        int kind;
    };
    for (const auto& c : { Case { 0, { 44, 44, 64, 62 }, 3 }, Case { 1, { 114, 44, 64, 62 }, 3 },
                           Case { 2, { 340, 50, 100, 30 }, 0 }, Case { 7, { 500, 148, 40, 30 }, 1 },
                           Case { 10, { 378, 78, 100, 30 }, 1 }, Case { 17, { 572, 106, 140, 30 }, 0 } })
    {
        EXPECT_EQ (rig.control (c.row).getBounds(), c.bounds) << c.row;
        EXPECT_EQ (rig.control (c.row).getKind(), c.kind) << c.row;
        EXPECT_EQ (rig.control (c.row).getParentComponent(), &rig.page);
    }
}

// Every set sends the row's NRPN, also when the value does not change.
TEST (GlobalPage, EveryRowSendsItsNrpnOnEverySet)
{
    GlobalRig rig;
    // The hub already holds 1 before setValue (1), so the first send checks that an unchanged
    // value still transmits.
    for (int row = 0; row < 18; ++row)
    {
        rig.hub.setGlobal (row, 1);
        rig.control (row).setValue (1);
        EXPECT_EQ (rig.sent(), fullNrpn (1, kRowNrpns[row], 1)) << row;
        rig.control (row).setValue (0);
        EXPECT_EQ (rig.hub.getGlobal (row), 0);
        EXPECT_EQ (rig.sent(), fullNrpn (1, kRowNrpns[row], 0)) << row;
    }
}

TEST (GlobalPage, ValuesAreClampedToTheRowsRange)
{
    GlobalRig rig;
    // Out-of-range values clamp before they are stored and sent: 99 on row 0 becomes 24, and -5 on
    // row 3 becomes 0.
    rig.control (0).setValue (99);    // COARSE, 0-24
    EXPECT_EQ (rig.hub.getGlobal (0), 24);
    EXPECT_EQ (rig.sent(), fullNrpn (1, 1025, 24));
    rig.control (3).setValue (-5);    // MIDI CLOCK MODE, 0-3
    EXPECT_EQ (rig.hub.getGlobal (3), 0);
    EXPECT_EQ (rig.sent(), fullNrpn (1, 1027, 0));
}

TEST (GlobalPage, ListBoxMenus)
{
    GlobalRig rig;
    // Item ids are value + 1: id 1 is value 0 (All Channels), and id c + 1 is channel c, so choice
    // 6 stores 5.
    Lines channels { "1 All Channels" };
    for (int c = 1; c <= 16; ++c)
        channels.push_back (std::to_string (c + 1) + " Channel " + std::to_string (c));
    EXPECT_EQ (menuLines (rig.control (2).buildValueMenu()), channels);
    EXPECT_EQ (menuLines (rig.control (16).buildValueMenu()), (Lines { "1 Stereo", "2 Mono" }));
    EXPECT_EQ (menuLines (rig.control (5).buildValueMenu()), (Lines { "1 OFF", "2 CC", "3 NRPN" }));

    // a choice sets and sends; the value already held still sends; dismissed sends nothing
    rig.control (2).applyValueMenuChoice (6);
    EXPECT_EQ (rig.hub.getGlobal (2), 5);
    EXPECT_EQ (rig.sent(), fullNrpn (1, 1026, 5));
    rig.control (2).applyValueMenuChoice (6);
    EXPECT_EQ (rig.sent(), fullNrpn (1, 1026, 5));
    // Choice 0, a dismissed menu, stores and sends nothing.
    rig.control (2).applyValueMenuChoice (0);
    EXPECT_TRUE (rig.sent().empty());
    // the hub's own channel follows only the next global dump
    EXPECT_EQ (rig.hub.getMidiChannel(), 1);
}

TEST (GlobalPage, SwitchFlipsOnlyLeftOfX25)
{
    GlobalRig rig;
    auto& localControl = rig.control (10);
    // Only presses left of x 25 toggle the switch: x 25 and x 60 send nothing, and each press at x
    // 24 or x 3 flips the value.
    localControl.mouseDown (mouseAt (localControl, 25, 10));
    localControl.mouseDown (mouseAt (localControl, 60, 10));
    EXPECT_TRUE (rig.sent().empty());
    localControl.mouseDown (mouseAt (localControl, 24, 10));
    EXPECT_EQ (rig.hub.getGlobal (10), 1);
    EXPECT_EQ (rig.sent(), fullNrpn (1, 1035, 1));
    localControl.mouseDown (mouseAt (localControl, 3, 10));
    EXPECT_EQ (rig.hub.getGlobal (10), 0);
    EXPECT_EQ (rig.sent(), fullNrpn (1, 1035, 0));
    // a right press does nothing
    localControl.mouseDown (mouseAt (localControl, 3, 10, juce::ModifierKeys::rightButtonModifier));
    EXPECT_TRUE (rig.sent().empty());
}

TEST (GlobalPage, KnobDragStepsByTheRowsRange)
{
    struct Case
    {
        // New value = start + (dx - dy) ÷ pixels per step, cut toward zero as a whole and clamped:
        // 50 + (0 - 2) ÷ 1.5 = 48.67 gives 48, and 50 + (1 + 1) ÷ 1.5 = 51.33 gives 51.
        int row;        // 0: maximum 24, 6 pixels a step; 1: maximum 100, 1.5 pixels
        int start;
        int dx, dy;
        int value;      // cut towards zero: 50 - 2 / 1.5 gives 48
    };
    const Case cases[] = {
        { 0, 12, 0, -6, 13 }, { 0, 12, 0, -5, 12 }, { 0, 12, 6, 0, 13 }, { 0, 12, 0, 12, 10 }, { 0, 12, 0, -200, 24 },
        { 1, 50, 0, -3, 52 }, { 1, 50, 3, 0, 52 },  { 1, 50, 0, 2, 48 },  { 1, 50, 1, -1, 51 }, { 1, 50, 0, 300, 0 },
    };
    for (const auto& c : cases)
    {
        GlobalRig rig;
        rig.hub.setGlobal (c.row, c.start);
        auto& knob = rig.control (c.row);
        knob.mouseDown (mouseAt (knob, 30, 30));
        knob.mouseDrag (mouseAt (knob, 30 + c.dx, 30 + c.dy));
        knob.mouseUp (mouseAt (knob, 30 + c.dx, 30 + c.dy));
        EXPECT_EQ (rig.hub.getGlobal (c.row), c.value) << c.row << " " << c.dx << " " << c.dy;
        const auto sent = rig.sent();
        // The press, drag and release send the row's NRPN only when the value ends up changed.
        EXPECT_EQ (sent, c.value == c.start ? std::vector<Bytes> {} : fullNrpn (1, kRowNrpns[c.row], c.value));

        // after the release a drag moves nothing
        knob.mouseDrag (mouseAt (knob, 30, -100));
        EXPECT_EQ (rig.hub.getGlobal (c.row), c.value);
    }
}

TEST (GlobalPage, RightPressStopsADrag)
{
    GlobalRig rig;
    auto& knob = rig.control (1);
    knob.mouseDown (mouseAt (knob, 30, 30));
    // A right press during a left drag ends it, so the later drag 30 pixels up leaves row 1 at 0
    // and sends nothing.
    knob.mouseDown (mouseAt (knob, 30, 30, juce::ModifierKeys::rightButtonModifier));
    knob.mouseDrag (mouseAt (knob, 30, 0));
    EXPECT_EQ (rig.hub.getGlobal (1), 0);
    EXPECT_TRUE (rig.sent().empty());
}

TEST (GlobalPage, WheelStepsByOneAndSendsNothingAtTheEnds)
{
    GlobalRig rig;
    auto& coarse = rig.control (0);
    // Any positive deltaY steps up by one and any negative one steps down by one; a step past
    // either end changes and sends nothing.
    coarse.mouseWheelMove (mouseAt (coarse, 10, 10), wheel (0.5f));
    EXPECT_EQ (rig.hub.getGlobal (0), 1);
    EXPECT_EQ (rig.sent(), fullNrpn (1, 1025, 1));
    coarse.mouseWheelMove (mouseAt (coarse, 10, 10), wheel (-0.1f));
    coarse.mouseWheelMove (mouseAt (coarse, 10, 10), wheel (-0.1f));   // at 0 already
    EXPECT_EQ (rig.hub.getGlobal (0), 0);
    EXPECT_EQ (rig.sent(), fullNrpn (1, 1025, 0));

    rig.hub.setGlobal (16, 1);   // MONO/STEREO at its maximum
    rig.control (16).mouseWheelMove (mouseAt (rig.control (16), 10, 10), wheel (1.0f));
    EXPECT_TRUE (rig.sent().empty());
    EXPECT_EQ (rig.hub.getGlobal (16), 1);
}

TEST (GlobalPage, KnobSteps)
{
    struct Case
    {
        int value, maximum, step;
    };
    // The step is pinned for each value and maximum: 0 gives 0, the maximum gives 60, and a value
    // over the maximum (30 of 24) gives the same 60.
    for (const auto& c : { Case { 0, 24, 0 }, Case { 24, 24, 60 }, Case { 12, 24, 30 }, Case { 1, 24, 2 },
                           Case { 50, 100, 30 }, Case { 1, 100, 1 }, Case { 3, 100, 2 }, Case { 5, 100, 3 },
                           Case { 30, 24, 60 } })
        EXPECT_EQ (GlobalRules::knobStep (c.value, c.maximum), c.step) << c.value << "/" << c.maximum;
}

// A global dump that arrives while the page is open shows at once.
TEST (GlobalPage, AGlobalDumpShowsAtOnce)
{
    GlobalRig rig;
    // The first snapshot is taken before the dump; the hub holds the new values as soon as
    // sendGlobalDump returns, with no settle.
    const auto before = rig.page.createComponentSnapshot (rig.page.getLocalBounds());
    for (int row = 0; row < 18; ++row)
        rig.synth.setGlobal (row, row == 1 ? 80 : 1);
    rig.synth.sendGlobalDump();
    EXPECT_EQ (rig.hub.getGlobal (1), 80);

    const auto after = rig.page.createComponentSnapshot (rig.page.getLocalBounds());
    // A page built fresh from the updated hub is the reference: more than 100 pixels must have
    // changed, and none may differ from the fresh page.
    Global_Container fresh (rig.hub, rig.processor.getPictures());
    const auto expected = fresh.createComponentSnapshot (fresh.getLocalBounds());
    int differing = 0, fromFresh = 0;
    for (int y = 0; y < after.getHeight(); ++y)
        for (int x = 0; x < after.getWidth(); ++x)
        {
            differing += after.getPixelAt (x, y) != before.getPixelAt (x, y) ? 1 : 0;
            fromFresh += after.getPixelAt (x, y) != expected.getPixelAt (x, y) ? 1 : 0;
        }
    EXPECT_GT (differing, 100);
    EXPECT_EQ (fromFresh, 0);
}
