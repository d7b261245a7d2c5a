// The wheels, the octave selector and the velocity selector of the keyboard
// bar.

#include "WidgetTestSupport.h"

#include "support/KeyboardRig.h"
#include "ui/keyboard/OctaveKeyClass.h"
#include "ui/keyboard/VelIndClass.h"
#include "ui/keyboard/WheelCnt.h"

#include <gtest/gtest.h>

namespace
{
using Sent = std::vector<Bytes>;

// The two shared wheels sit where the bar places them, at scale 1; placedWheel builds a separate
// one for tests that destroy a wheel.
struct WheelTest : ::testing::Test
{
    WheelTest()
    {
        pitch.setBaseBounds ({ 110, 45, 31, 112 });
        pitch.setScale (1.0f);
        modulation.setBaseBounds ({ 170, 45, 31, 112 });
        modulation.setScale (1.0f);
    }

    // A wheel of its own, placed where the bar places the pitch wheel.
    std::unique_ptr<WheelCnt> placedWheel (bool isPitch)
    {
        // The arguments are the hub, the starting value (64 is the pitch centre, 0 the modulation
        // rest) and whether the wheel bends pitch.
        auto wheel = std::make_unique<WheelCnt> (rig.hub, isPitch ? 64 : 0, isPitch);
        wheel->setBaseBounds ({ 110, 45, 31, 112 });
        wheel->setScale (1.0f);
        return wheel;
    }

    KeyboardRig rig;
    WheelCnt pitch { rig.hub, 64, true };
    WheelCnt modulation { rig.hub, 0, false };
};
} // namespace

TEST_F (WheelTest, PitchWheelDraggedUpStopsAtTheTopThenSpringsBackToTheCentre)
{
    // A drag moves the value by one for each pixel upward from the press point, clamped to 0 to
    // 127; a bend is sent as value * 128, in 14 bits, LSB then MSB: 127 * 128 = 16256.
    pitch.mouseDown (mouseAt (pitch, 15, 100));
    pitch.mouseDrag (mouseAt (pitch, 15, -100));
    EXPECT_EQ (pitch.getWheelValue(), 127);
    EXPECT_EQ (rig.sent(), Sent ({ { 0xE4, 0x00, 0x7F } }));   // 16256

    // The value is already at 127, so dragging further sends nothing.
    pitch.mouseDrag (mouseAt (pitch, 15, -150));
    EXPECT_TRUE (rig.sent().empty());

    // Letting go springs a pitch wheel back to 64, which is sent as 64 * 128 = 8192.
    pitch.mouseUp (mouseAt (pitch, 15, -150));
    EXPECT_EQ (pitch.getWheelValue(), 64);
    EXPECT_EQ (rig.sent(), Sent ({ { 0xE4, 0x00, 0x40 } })) << "8192: the synthesizer is left in tune";
}

// A press and release with no drag never leaves the centre, so nothing is sent.
TEST_F (WheelTest, LettingGoOfAPitchWheelAtTheCentreSendsNothing)
{
    pitch.mouseDown (mouseAt (pitch, 15, 50));
    pitch.mouseUp (mouseAt (pitch, 15, 50));
    EXPECT_TRUE (rig.sent().empty());
}

// Dragging 10 pixels up from 0 gives 10, sent as MIDI controller 1 on the fifth channel, and a
// modulation wheel does not spring back on release.
TEST_F (WheelTest, ModulationWheelSendsController1AndStaysWhereLeft)
{
    modulation.mouseDown (mouseAt (modulation, 15, 100));
    modulation.mouseDrag (mouseAt (modulation, 15, 90));
    modulation.mouseUp (mouseAt (modulation, 15, 90));
    EXPECT_EQ (modulation.getWheelValue(), 10);
    EXPECT_EQ (rig.sent(), Sent ({ { 0xB4, 1, 10 } }));

    // Each scroll step of 0.5 moves the value by one, up or down, and sends it: 11, 10, 9.
    modulation.mouseWheelMove (mouseAt (modulation, 15, 90), juce::MouseWheelDetails { 0.0f, 0.5f, false, false, false });
    modulation.mouseWheelMove (mouseAt (modulation, 15, 90), juce::MouseWheelDetails { 0.0f, -0.5f, false, false, false });
    modulation.mouseWheelMove (mouseAt (modulation, 15, 90), juce::MouseWheelDetails { 0.0f, -0.5f, false, false, false });
    EXPECT_EQ (rig.sent(), Sent ({ { 0xB4, 1, 11 }, { 0xB4, 1, 10 }, { 0xB4, 1, 9 } }));
}

// A wheel that goes away (the editor closes) while a bend it sent is on,
// held or scrolled: a pitch wheel sends the centre, so the synthesizer is
// left in tune; nothing else sends anything.
TEST_F (WheelTest, APitchWheelThatGoesBentSendsTheCentre)
{
    struct Case
    {
        const char* what;
        bool pitch, scrolled, letGo;
        Sent sentWhenItGoes;
    };
    const Case cases[] = {
        { "pitch wheel held", true, false, false, { { 0xE4, 0x00, 0x40 } } },
        { "pitch wheel let go", true, false, true, {} },
        { "pitch wheel scrolled", true, true, false, { { 0xE4, 0x00, 0x40 } } },
        { "modulation wheel held", false, false, false, {} },
        { "modulation wheel scrolled", false, true, false, {} },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto wheel = placedWheel (c.pitch);
        if (c.scrolled)
            wheel->mouseWheelMove (mouseAt (*wheel, 15, 70), juce::MouseWheelDetails { 0.0f, 0.5f, false, false, false });
        else
        {
            wheel->mouseDown (mouseAt (*wheel, 15, 100));
            wheel->mouseDrag (mouseAt (*wheel, 15, 70));
        }
        if (c.letGo)
            wheel->mouseUp (mouseAt (*wheel, 15, 70));
        // Discards what the setup sent, so only the messages sent on destruction are compared.
        rig.sent();

        wheel.reset();
        EXPECT_EQ (rig.sent(), c.sentWhenItGoes);
    }

    // A pitch wheel showing the synthesizer's bend sends nothing.
    auto shown = std::make_unique<WheelCnt> (rig.hub, 64, true);
    // Passing false shows the value without sending it; since this wheel never bent anything
    // itself, destroying it sends no centre.
    shown->setWheelValue (100, false);
    shown.reset();
    EXPECT_TRUE (rig.sent().empty());
}

// Bent on channel 5, then the MIDI channel becomes 7 while the wheel is
// held: the bend goes on and comes back to the centre on channel 5, whether
// the wheel is let go or goes while held. A bend or a centre the synthesizer
// sends on channel 5 meanwhile leaves the hold on channel 5, its release
// too; only the wheel going while held leaves the synthesizer's bend alone.
// The wheel's own bend coming back (a merger on the input) is not the
// synthesizer's. A bend after the release goes to 7.
TEST_F (WheelTest, APitchWheelComesBackToTheCentreOnTheChannelItWasBentOn)
{
    // Marks cases in which the synthesizer reports no bend.
    constexpr int nothing = -1;
    struct Case { const char* what; int synthShowsOn5; bool dragOn, goesWhileHeld; Sent sentAfterTheChange; };
    const Case cases[] = {
        { "let go", nothing, false, false, { { 0xE4, 0x00, 0x40 } } },
        { "dragged on, then let go", nothing, true, false, { { 0xE4, 0x00, 0x5A }, { 0xE4, 0x00, 0x40 } } },
        { "goes while held", nothing, false, true, { { 0xE4, 0x00, 0x40 } } },
        { "dragged on, then goes while held", nothing, true, true, { { 0xE4, 0x00, 0x5A }, { 0xE4, 0x00, 0x40 } } },
        { "the synthesizer's bend, then let go", 80, false, false, { { 0xE4, 0x00, 0x40 } } },
        { "the synthesizer's bend, dragged on, then let go", 80, true, false, { { 0xE4, 0x00, 0x5A }, { 0xE4, 0x00, 0x40 } } },
        { "the synthesizer's bend, then goes while held", 80, false, true, {} },
        { "the synthesizer's bend, dragged on, then goes while held", 80, true, true, { { 0xE4, 0x00, 0x5A }, { 0xE4, 0x00, 0x40 } } },
        { "the synthesizer's centre, dragged on, then let go", 64, true, false, { { 0xE4, 0x00, 0x5A }, { 0xE4, 0x00, 0x40 } } },
        { "its own bend echoed, then goes while held", 84, false, true, { { 0xE4, 0x00, 0x40 } } },
        { "its own bend echoed, dragged on, then goes while held", 84, true, true, { { 0xE4, 0x00, 0x5A }, { 0xE4, 0x00, 0x40 } } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        rig.hub.setMidiChannel (5);
        auto wheel = placedWheel (true);
        wheel->mouseDown (mouseAt (*wheel, 15, 100));
        wheel->mouseDrag (mouseAt (*wheel, 15, 80));   // 84: bend 10752
        EXPECT_EQ (rig.sent(), Sent ({ { 0xE4, 0x00, 0x54 } }));

        rig.hub.setMidiChannel (7);
        if (c.synthShowsOn5 != nothing)
        {
            // The reported bend is the 14-bit value with its channel, so 80 arrives as 80 * 128 on
            // channel 5.
            wheel->showReceived (c.synthShowsOn5 * 128, 5);
            EXPECT_EQ (wheel->getWheelValue(), c.synthShowsOn5);
        }
        // From 100 to 74 is 26 pixels up: 64 + 26 = 90, sent as 0x5A.
        if (c.dragOn)
            wheel->mouseDrag (mouseAt (*wheel, 15, 74));   // 90
        if (c.goesWhileHeld)
            wheel.reset();
        else
            wheel->mouseUp (mouseAt (*wheel, 15, 74));
        EXPECT_EQ (rig.sent(), c.sentAfterTheChange);

        if (wheel != nullptr)
        {
            wheel->mouseDown (mouseAt (*wheel, 15, 100));
            wheel->mouseDrag (mouseAt (*wheel, 15, 90));   // 74
            wheel->mouseUp (mouseAt (*wheel, 15, 90));
            // Once the hold is over, a new bend follows the current channel 7 (0xE6): 74 while
            // held, then the centre.
            EXPECT_EQ (rig.sent(), Sent ({ { 0xE6, 0x00, 0x4A }, { 0xE6, 0x00, 0x40 } }));
        }
    }
}

// With false nothing is sent; a value below 0 is clamped to 0, and the shown frame follows the
// value, 34 at 127 and 0 at 0.
TEST_F (WheelTest, ValuesShownFromTheSynthesizerAreNotSentBack)
{
    pitch.setWheelValue (127, false);
    EXPECT_EQ (pitch.getFrame(), 34);
    modulation.setWheelValue (90, false);
    EXPECT_EQ (modulation.getWheelValue(), 90);
    pitch.setWheelValue (-5, false);
    EXPECT_EQ (pitch.getWheelValue(), 0);
    EXPECT_EQ (pitch.getFrame(), 0);
    EXPECT_TRUE (rig.sent().empty());
}

TEST_F (WheelTest, PlacedAtScale)
{
    pitch.setScale (0.8f);
    // Each base bound is multiplied by 0.8 and truncated: 110 → 88, 45 → 36, 31 → 24.8 → 24, 112 →
    // 89.6 → 89.
    EXPECT_EQ (pitch.getBounds(), juce::Rectangle<int> (88, 36, 24, 89));
}

// The base note is rounded down to a multiple of 12, then clamped to 0 to 72: 50 → 48, 11 → 0, 100
// → 72, -3 → 0.
TEST (OctaveKeyClass, BaseNoteIsTheOctaveAtOrBelowWithin0To72)
{
    KeyboardRig rig;
    OctaveKeyClass octave (rig.hub);
    const std::pair<int, int> cases[] = { { 50, 48 }, { -3, 0 }, { 100, 72 }, { 72, 72 }, { 11, 0 }, { 12, 12 } };
    for (const auto& [asked, shown] : cases)
    {
        octave.setBaseNote (asked);
        EXPECT_EQ (octave.getBaseNote(), shown) << asked;
    }
}

TEST (OctaveKeyClass, StripMapping)
{
    // Pairs of note and the strip x it is drawn at; a negative note is drawn at x 0.
    const std::pair<int, int> xForNote[] = { { 0, 0 }, { 1, 4 }, { 11, 26 }, { 12, 25 }, { 60, 125 }, { 65, 136 }, { -3, 0 } };
    for (const auto& [note, x] : xForNote)
        EXPECT_EQ (octaveStripXForNote (note), x) << note;

    // Maps x back to a note: 125.36 gives 60, matching 60 → 125 above, and a negative x gives 0.
    const std::pair<float, int> noteAtX[] = { { 125.36f, 60 }, { 0.0f, 0 }, { 5.5f, 2 }, { 9.0f, 4 }, { -17.5f, 0 } };
    for (const auto& [x, note] : noteAtX)
        EXPECT_EQ (octaveStripNoteAtX (x), note) << x;
}

TEST (OctaveKeyClass, AClickChoosesAndStoresTheBaseNote)
{
    KeyboardRig rig;
    OctaveKeyClass octave (rig.hub);
    octave.setScale (0.7f);
    octave.setBounds (38, 25, 188, 11);

    // At scale 0.7, a click at x 100 chooses base note 60, which is also stored in the settings
    // byte read below.
    octave.mouseDown (mouseAt (octave, 100, 5));
    EXPECT_EQ (octave.getBaseNote(), 60);
    EXPECT_EQ (rig.hub.getSettingsByte (221), 60);

    octave.mouseDrag (mouseAt (octave, 2, 5));   // left of the range: the lowest octave
    EXPECT_EQ (octave.getBaseNote(), 0);
    octave.mouseDrag (mouseAt (octave, 300, 5));   // outside: nothing
    // The drag outside leaves the stored byte at the 0 set by the previous drag.
    EXPECT_EQ (rig.hub.getSettingsByte (221), 0);
}

TEST (VelIndClass, DraggingOnTheBarSetsAndStoresTheVelocity)
{
    KeyboardRig rig;
    VelIndClass velocity (rig.hub);
    velocity.setBounds (35, 38, 70, 120);
    velocity.setVelocity (100);

    // Pairs of drag y and expected velocity: above the bar gives 127, far below gives 0, and y 27
    // gives 100.
    const std::pair<int, int> drags[] = { { -10, 127 }, { 200, 0 }, { 27, 100 } };
    // x 5 lies on the bar, so this press starts a drag; each drag both sets the velocity and
    // stores it.
    velocity.mouseDown (mouseAt (velocity, 5, 50));
    for (const auto& [y, v] : drags)
    {
        velocity.mouseDrag (mouseAt (velocity, 5, y));
        EXPECT_EQ (velocity.getVelocity(), v) << y;
        EXPECT_EQ (rig.hub.getSettingsByte (222), v) << y;
    }

    velocity.mouseDown (mouseAt (velocity, 45, 50));
    velocity.mouseDrag (mouseAt (velocity, 45, 0));
    EXPECT_EQ (velocity.getVelocity(), 100) << "a press beside the bar starts no drag";
}
