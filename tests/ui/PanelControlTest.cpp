#include "PanelTestSupport.h"

#include "support/RepaintRecorder.h"
#include "ui/panel/PanelLayout.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kCutoff = 17, kCutoffHost = 19;   // a knob of range 0-120 and its host parameter
constexpr int kVolume = 89;                     // a knob of range 0-127
constexpr int kSawA = 3;                        // an LED switch
constexpr int kFilterKeyboard = 19;             // the three-state switch
constexpr int kRev = 20;                        // the two-LED toggle
constexpr int kVelocityFilter = 41, kVelocityAmp = 42;   // a pair of half switches
constexpr int kVoiceCount = 53;                 // a control without a face, range 0-6

// Puts a byte into the edit buffer as a dump would, and shows the buffer.
void load (PanelRig& rig, int id, int value)
{
    rig.hub.setEditBufferByte (id, value);
    rig.surface.refreshAllControls();
}

void press (QelCont& c, bool right = false)
{
    c.mouseDown (right ? rightAt (c, 5, 5) : leftAt (c, 5, 5));
    c.mouseUp (right ? rightAt (c, 5, 5) : leftAt (c, 5, 5));
}

// A press at `from`, one drag step to `to` and the release there.
void drag (QelCont& c, juce::Point<float> from, juce::Point<float> to)
{
    c.mouseDown (leftAt (c, from.x, from.y));
    c.mouseDrag (leftAt (c, to.x, to.y));
    c.mouseUp (leftAt (c, to.x, to.y));
}

void wheel (QelCont& c, float deltaY)
{
    c.mouseWheelMove (leftAt (c, 5, 5), wheelBy (deltaY));
}
} // namespace

// A knob follows the mouse 1.5 pixels a step: up or right raises it; it stops
// at its range and sends nothing more while it stays there.
TEST (PanelControl, KnobDragSteps)
{
    PanelRig rig;
    load (rig, kCutoff, 60);
    auto& knob = rig.control (kCutoff);

    struct Step
    {
        float dx, dy;
        int value;
    };
    const Step steps[] = { { 0, -3, 62 }, { -3, 0, 58 }, { 2, -2, 62 }, { 0, -100, 120 }, { 0, -300, 120 }, { 0, 200, 0 } };
    knob.mouseDown (leftAt (knob, 30, 30));
    for (const auto& s : steps)
    {
        knob.mouseDrag (leftAt (knob, 30 + s.dx, 30 + s.dy));
        EXPECT_EQ (rig.byte (kCutoff), s.value) << s.dx << ", " << s.dy;
        EXPECT_EQ (knob.getShownValue(), s.value);
    }
    knob.mouseUp (leftAt (knob, 30, 230));
    EXPECT_EQ (knob.getValueText(), "0");

    // 58, 62, 120, 0: the repeated 120 and 62 went out once each time they changed
    rig.settle();
    std::vector<Bytes> expected = fullNrpn (1, kCutoff, 62);
    for (int v : { 58, 62, 120, 0 })
        expected.push_back ({ 0xB0, 38, (juce::uint8) v });
    EXPECT_EQ (rig.synth.takeReceived(), expected);
}

// 15 pixels a step for a maximum below 15, else 1.5. Every knob of the
// panel goes to 120 or 127; the one control with a smaller range, VOICE
// COUNT (0-6), has no face and takes the wheel only, never a drag.
TEST (PanelControl, PixelsPerStepFollowTheRange)
{
    const std::pair<float, float> maximumToPixels[] = { { 1, 15 }, { 6, 15 }, { 14, 15 }, { 15, 1.5f }, { 120, 1.5f }, { 127, 1.5f } };
    for (auto [maximum, pixels] : maximumToPixels)
        EXPECT_FLOAT_EQ (QelCont::pixelsPerStep (maximum), pixels) << maximum;

    // a knob of range 0-127 moves the same way
    PanelRig rig;
    load (rig, kVolume, 100);
    auto& volume = rig.control (kVolume);
    volume.mouseDown (leftAt (volume, 30, 30));
    volume.mouseDrag (leftAt (volume, 30, 0));
    EXPECT_EQ (rig.byte (kVolume), 120);
    volume.mouseDrag (leftAt (volume, 30, -20));
    EXPECT_EQ (rig.byte (kVolume), 127);

    load (rig, kVoiceCount, 3);
    drag (rig.control (kVoiceCount), { 10, 30 }, { 10, 0 });
    EXPECT_EQ (rig.byte (kVoiceCount), 3);
}

// One panel edit: one gesture towards the host and one NRPN to the synthesizer.
TEST (PanelControl, AnEditReachesTheHostInOneGestureAndTheSynthesizerAsOneNrpn)
{
    PanelRig rig;
    load (rig, kCutoff, 60);
    drag (rig.control (kCutoff), { 30, 30 }, { 30, 28.5f });

    EXPECT_EQ (rig.byte (kCutoff), 61);
    EXPECT_EQ (rig.host.beginsAndValues(), "b19 v19");
    EXPECT_FLOAT_EQ (rig.host.lastValue(), 61.0f / 120.0f);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return ! rig.processor.isGestureOpen (kCutoffHost); }, 5000));
    EXPECT_EQ (rig.host.summary(), "b19 v19 e19");

    rig.settle();
    EXPECT_EQ (rig.synth.takeReceived(), fullNrpn (1, kCutoff, 61));
    EXPECT_EQ (rig.synth.getEditBuffer()[kCutoff], 61);
}

// A value from the host or the synthesizer only shows: nothing is written,
// reported or sent.
TEST (PanelControl, HostAndSynthesizerValuesOnlyShow)
{
    PanelRig rig;
    load (rig, kCutoff, 10);

    // the host's road: the processor writes the buffer and sends; the panel shows
    rig.processor.setParameter (kCutoffHost, 64.0f / 120.0f);
    rig.settle();
    rig.synth.takeReceived();
    const auto hostEvents = rig.host.getEvents().size();
    rig.surface.showParameterValue (kCutoff, 64);
    EXPECT_EQ (rig.control (kCutoff).getShownValue(), 64);
    EXPECT_EQ (rig.control (kCutoff).getValueText(), "64");
    EXPECT_EQ (rig.control (kCutoff).getKnobFrame(), 32);

    // a late value after the buffer changed again is shown, never written
    rig.hub.setEditBufferByte (kCutoff, 99);
    rig.surface.showParameterValue (kCutoff, 40);
    EXPECT_EQ (rig.byte (kCutoff), 99);
    EXPECT_EQ (rig.control (kCutoff).getShownValue(), 40);

    rig.settle();
    EXPECT_TRUE (rig.synth.takeReceived().empty());
    EXPECT_EQ (rig.host.getEvents().size(), hostEvents);
}

TEST (PanelControl, ValuesWithoutAControlChangeNothing)
{
    PanelRig rig;
    for (int id : { 85, 63, 99, 100, -1 })
        rig.surface.showParameterValue (id, 1);
    EXPECT_EQ (rig.byte (85), basicProgram()[85]);
    rig.settle();
    EXPECT_TRUE (rig.synth.takeReceived().empty());
}

// A press toggles an LED switch, a half switch and the two-LED toggle.
TEST (PanelControl, SwitchesToggle)
{
    PanelRig rig;
    for (int id : { kSawA, kVelocityFilter, kVelocityAmp, kRev })
    {
        SCOPED_TRACE (id);
        load (rig, id, 0);
        press (rig.control (id));
        EXPECT_EQ (rig.byte (id), 1);
        press (rig.control (id));
        EXPECT_EQ (rig.byte (id), 0);
    }
    rig.settle();
    EXPECT_EQ (rig.synth.takeReceived().size(), 4u * 5u);   // a complete NRPN, then CC 38 alone
}

// The three-state switch cycles 0, 1, 2, 0: LEDs off, red, amber, off.
TEST (PanelControl, ThreeStateSwitchCyclesWithItsLeds)
{
    PanelRig rig (2.0f);
    load (rig, kFilterKeyboard, 0);
    auto& control = rig.control (kFilterKeyboard);

    // LED centres at scale 2: red (3 + 3.75, 3.5 + 3.75) x 2, amber (15 + 3.75, ...) x 2
    const auto lit = [&] (int x) {
        const auto image = control.createComponentSnapshot (control.getLocalBounds(), false);
        return image.getPixelAt (x, 14).getBrightness() > 0.75f;
    };
    const struct { int value; bool red, amber; } cycle[] = { { 1, true, false }, { 2, false, true }, { 0, false, false }, { 1, true, false } };
    EXPECT_FALSE (lit (13));
    EXPECT_FALSE (lit (37));
    // both dark, the left one red and the right one amber
    const auto dark = control.createComponentSnapshot (control.getLocalBounds(), false);
    const auto greenShare = [&dark] (int x) { return dark.getPixelAt (x, 14).getFloatGreen() / dark.getPixelAt (x, 14).getFloatRed(); };
    EXPECT_LT (greenShare (13), 0.45f);
    EXPECT_GT (greenShare (37), 0.6f);

    for (const auto& step : cycle)
    {
        press (control);
        EXPECT_EQ (rig.byte (kFilterKeyboard), step.value);
        EXPECT_EQ (lit (13), step.red) << step.value;
        EXPECT_EQ (lit (37), step.amber) << step.value;
    }
}

// Bytes outside a control's range (a dump from elsewhere) show clamped; a
// three-state byte outside 0-2 shows and acts as 0. Drawing never fails.
TEST (PanelControl, BytesOutsideTheRangeShowClamped)
{
    PanelRig rig;
    auto record = rig.hub.getEditBuffer();
    std::fill (record.begin(), record.begin() + 100, (std::uint8_t) 255);
    record[kSawA] = 5;
    record[kFilterKeyboard] = 7;
    rig.hub.setEditBuffer (record);
    rig.surface.refreshAllControls();

    EXPECT_EQ (rig.control (kSawA).getShownValue(), 1);
    EXPECT_EQ (rig.byte (kSawA), 5);   // showing does not write
    EXPECT_EQ (rig.control (kCutoff).getShownValue(), 120);
    EXPECT_EQ (rig.control (kCutoff).getKnobFrame(), 60);
    EXPECT_EQ (rig.control (kFilterKeyboard).getShownValue(), 0);
    EXPECT_TRUE (rig.surface.createComponentSnapshot (rig.surface.getLocalBounds()).isValid());

    press (rig.control (kFilterKeyboard));
    EXPECT_EQ (rig.byte (kFilterKeyboard), 1);
    press (rig.control (kSawA));
    EXPECT_EQ (rig.byte (kSawA), 0);
}

// Presses, drags and wheel steps go on from the edit buffer's byte, not from
// what the control last showed: here another panel (the bank view's small
// one) changed the byte while this one still shows the old value.
TEST (PanelControl, ControlsGoOnFromTheEditBuffer)
{
    PanelRig rig;
    EditSurface otherPanel (rig.processor, 0.4f);
    enum Action { click, dragUp3, wheelDown };
    struct Case
    {
        int id, shown, otherPanelSets;
        Action action;
        int byteAfter;
    };
    const Case cases[] = {
        { kSawA, 0, 1, click, 0 },
        { kVelocityAmp, 1, 0, click, 1 },
        { kRev, 0, 1, click, 0 },
        { kFilterKeyboard, 0, 2, click, 0 },
        { kCutoff, 60, 80, dragUp3, 82 },
        { kCutoff, 60, 80, wheelDown, 79 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.id);
        load (rig, c.id, c.shown);
        otherPanel.getControl (c.id)->setValue (c.otherPanelSets);
        auto& control = rig.control (c.id);
        ASSERT_EQ (control.getShownValue(), c.shown);
        if (c.action == click)
            press (control);
        else if (c.action == dragUp3)
            drag (control, { 30, 30 }, { 30, 27 });
        else
            wheel (control, -1.0f);
        EXPECT_EQ (rig.byte (c.id), c.byteAfter);
        EXPECT_EQ (control.getShownValue(), c.byteAfter);
    }
}

// The wheel steps one value per event, at any scale and for every kind; at
// the end of the range it reports and sends the same value again (the NRPN
// sender drops the repeat).
TEST (PanelControl, Wheel)
{
    PanelRig rig;
    load (rig, kCutoff, 119);
    wheel (rig.control (kCutoff), 0.5f);
    EXPECT_EQ (rig.byte (kCutoff), 120);
    wheel (rig.control (kCutoff), 3.0f);
    EXPECT_EQ (rig.byte (kCutoff), 120);
    wheel (rig.control (kCutoff), 0.0f);
    wheel (rig.control (kCutoff), -0.1f);
    EXPECT_EQ (rig.byte (kCutoff), 119);

    load (rig, kSawA, 0);
    wheel (rig.control (kSawA), 1.0f);
    wheel (rig.control (kSawA), 1.0f);
    EXPECT_EQ (rig.byte (kSawA), 1);
    load (rig, kFilterKeyboard, 1);
    wheel (rig.control (kFilterKeyboard), 1.0f);
    wheel (rig.control (kFilterKeyboard), 1.0f);
    EXPECT_EQ (rig.byte (kFilterKeyboard), 2);
    load (rig, kVoiceCount, 6);
    wheel (rig.control (kVoiceCount), -1.0f);
    EXPECT_EQ (rig.byte (kVoiceCount), 5);

    rig.settle();
    const auto sent = rig.synth.takeReceived();
    // 120, 120 again (dropped), 119, then sawtooth 1, 1 again, keyboard 2, 2 again, voices 5
    std::vector<Bytes> expected = fullNrpn (1, kCutoff, 120);
    expected.push_back ({ 0xB0, 38, 119 });
    for (auto& m : fullNrpn (1, kSawA, 1)) expected.push_back (m);
    for (auto& m : fullNrpn (1, kFilterKeyboard, 2)) expected.push_back (m);
    for (auto& m : fullNrpn (1, kVoiceCount, 5)) expected.push_back (m);
    EXPECT_EQ (sent, expected);
}

// A right click changes nothing and tells the panel it was a context click;
// below the smallest zoom presses and drags do nothing, the wheel still works.
TEST (PanelControl, RightClickAndTinyScale)
{
    PanelRig rig;
    load (rig, kSawA, 0);
    load (rig, kCutoff, 60);
    ChangeCounter messages (rig.control (kSawA));
    press (rig.control (kSawA), true);
    EXPECT_EQ (rig.byte (kSawA), 0);
    EXPECT_EQ (messages.count(), 1);
    EXPECT_EQ (rig.control (kSawA).getChangeCode(), 100);

    rig.surface.setScale (0.3f);
    rig.surface.setSize ((int) (1764 * 0.3f), (int) (330 * 0.3f));
    press (rig.control (kSawA));
    auto& knob = rig.control (kCutoff);
    knob.mouseDown (leftAt (knob, 10, 10));
    knob.mouseDrag (leftAt (knob, 10, -50));
    EXPECT_EQ (rig.byte (kSawA), 0);
    EXPECT_EQ (rig.byte (kCutoff), 60);
    wheel (knob, 1.0f);
    EXPECT_EQ (rig.byte (kCutoff), 61);

    rig.settle();
    EXPECT_EQ (rig.synth.takeReceived(), fullNrpn (1, kCutoff, 61));
}

TEST (PanelControl, KnobFrames)
{
    PanelRig rig;
    const std::pair<int, int> cutoff[] = { { 0, 0 }, { 1, 0 }, { 3, 2 }, { 5, 2 }, { 60, 30 }, { 119, 60 }, { 120, 60 } };
    for (auto [value, frame] : cutoff)
        EXPECT_EQ (rig.control (kCutoff).knobFrameForValue (value), frame) << value;
    const std::pair<int, int> volume[] = { { 0, 0 }, { 64, 30 }, { 100, 47 }, { 127, 60 } };
    for (auto [value, frame] : volume)
        EXPECT_EQ (rig.control (kVolume).knobFrameForValue (value), frame) << value;
}

// A value shown on one control repaints that control alone.
TEST (PanelControl, AValueRepaintsItsControlAlone)
{
    PanelRig rig;
    RepaintRecorder repaints (rig.surface);
    rig.surface.showParameterValue (kCutoff, 33);
    EXPECT_FALSE (repaints.wholeComponent);
    EXPECT_EQ (repaints.areas, (std::vector<juce::Rectangle<int>> { juce::Rectangle<int> (1072, 42, 66, 60) }));

    repaints.areas.clear();
    rig.surface.showParameterValue (43, 50);   // an envelope knob: the graph lives elsewhere
    EXPECT_EQ (repaints.areas, (std::vector<juce::Rectangle<int>> { juce::Rectangle<int> (1031, 138, 66, 60) }));
}

// An unlit LED still stands out from its switch at half zoom, and a lit one
// from an unlit one.
TEST (PanelControl, UnlitLedsStayVisibleAtHalfZoom)
{
    PanelRig rig (0.5f);
    const auto ledAndBody = [&] (int value) {
        load (rig, kSawA, value);
        auto& control = rig.control (kSawA);
        const auto image = control.createComponentSnapshot (control.getLocalBounds(), false);
        // the LED at (10, 3.5) x 0.5, 3.75 across; the body below it
        return std::pair { image.getPixelAt (6, 3), image.getPixelAt (6, 11) };
    };
    const auto [dark, body] = ledAndBody (0);
    const auto [lit, unused] = ledAndBody (1);
    juce::ignoreUnused (unused);
    EXPECT_GT ((int) dark.getRed() - (int) body.getRed(), 60) << dark.toString() << " on " << body.toString();
    EXPECT_GT ((int) dark.getRed() - (int) dark.getGreen(), 30) << dark.toString();
    EXPECT_GT ((int) lit.getRed() - (int) dark.getRed(), 40) << lit.toString() << " over " << dark.toString();
}
