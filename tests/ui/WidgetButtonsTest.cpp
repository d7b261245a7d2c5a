/*
 * Checks the button widgets by calling their mouse handlers directly. Each test compares what
 * listeners and change counters saw, and compares pixels of component snapshots against the
 * pictures from WidgetPictures. A QelBut clicks only on a release inside its bounds that follows a
 * press, with the right and bottom edges counted as inside; its face picture is chosen by height
 * and sliced by width. An AxBut tells its listener of a press before it shows pressed, and of a
 * release only when the release is inside. The LED switch toggles only when its lamp is pressed,
 * and the check box toggles on press.
 */
#include "WidgetTestSupport.h"

#include "ui/controls/AxBut.h"
#include "ui/controls/Check_But.h"
#include "ui/controls/QelBut.h"
#include "ui/controls/SwitchLED.h"
#include "ui/controls/WidgetPictures.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Records each event an AxBut reports and whether the button already showed pressed at that
// moment, and checks that every event carries the button's own id.
struct AxLog : AxButListener
{
    explicit AxLog (AxBut& b) : button (b) {}
    void axButtonEvent (int event, int id) override
    {
        events.push_back (event);
        pressedWhenTold.push_back (button.isPressed());
        EXPECT_EQ (id, button.getId());
    }
    AxBut& button;
    std::vector<int> events;
    std::vector<bool> pressedWhenTold;
};
} // namespace

TEST (WidgetQelBut, ClickIsAReleaseInsideEdgesIncluded)
{
    struct Case { int x, y; bool clicks; };
    // The press is always at 40, 10; only the release point varies. On an 80 by 20 button, x 80
    // and y 20 still click, while x 81, y 21 and -1 on either axis do not, so the inside test
    // includes the far edges.
    const Case cases[] = {
        { 40, 10, true },   // middle
        { 0, 0, true },     // top-left corner
        { 80, 10, true },   // right edge
        { 40, 20, true },   // bottom edge
        { 81, 10, false },  // one pixel right of it
        { 40, 21, false },  // one pixel below it
        { -1, 10, false },  // one pixel left of it
        { 40, -1, false },  // one pixel above it
    };
    for (const auto& c : cases)
    {
        QelBut button ("SEND", 7);
        button.setGeometry (0, 0, 80, 20, true);
        ClickLog log;
        button.addListener (&log);
        button.mouseDown (mouseAt (button, 40, 10));
        button.mouseUp (mouseAt (button, c.x, c.y));
        EXPECT_EQ (log.ids, c.clicks ? std::vector<int> { 7 } : std::vector<int> {}) << c.x << ", " << c.y;
        // Whether or not it clicked, the button must not stay pressed after the release.
        EXPECT_FALSE (button.isPressed());
    }
}

TEST (WidgetQelBut, ReleaseWithoutPressDoesNothing)
{
    QelBut button ("OK", 3);
    button.setGeometry (0, 0, 50, 18, true);
    ClickLog log;
    button.addListener (&log);
    button.mouseDown (mouseAt (button, 10, 10));
    // Once a release outside has ended the press, a second release inside has no press to complete
    // and must not click.
    button.mouseUp (mouseAt (button, 200, 10));   // dragged out and released
    button.mouseUp (mouseAt (button, 10, 10));    // a stray release
    EXPECT_TRUE (log.ids.empty());
}

TEST (WidgetQelBut, ListenerAddedTwiceHearsOneClickAndWithoutListenersNothingHappens)
{
    QelBut button ("OK", 3);
    button.setGeometry (0, 0, 50, 18, true);
    button.mouseDown (mouseAt (button, 10, 10));
    // A click with no listener registered must go through without effect.
    button.mouseUp (mouseAt (button, 10, 10));   // nobody listens: no effect beyond the look

    ClickLog log;
    button.addListener (&log);
    // Adding the same listener twice registers it once, so one click gives one id.
    button.addListener (&log);
    button.mouseDown (mouseAt (button, 10, 10));
    button.mouseUp (mouseAt (button, 10, 10));
    EXPECT_EQ (log.ids, std::vector<int> { 3 });
}

TEST (WidgetQelBut, AClickedButtonShowsNoTooltipUntilTheMouseLeavesIt)
{
    QelBut button ("BANKS", 99);
    button.setTooltip ("Program Banks  ( F6 )");
    button.setBounds (0, 0, 50, 16);
    button.mouseEnter (mouseAt (button, 10, 8));
    EXPECT_EQ (button.getTooltip(), "Program Banks  ( F6 )");

    // Pressing clears the tooltip, and moving on the button keeps it cleared; only leaving and
    // entering again brings the text back.
    button.mouseDown (mouseAt (button, 10, 8));
    EXPECT_EQ (button.getTooltip(), "");
    button.mouseUp (mouseAt (button, 10, 8));
    button.mouseMove (mouseAt (button, 12, 9));
    EXPECT_EQ (button.getTooltip(), "") << "the mouse is still on it";

    button.mouseExit (mouseAt (button, 60, 8));
    button.mouseEnter (mouseAt (button, 10, 8));
    EXPECT_EQ (button.getTooltip(), "Program Banks  ( F6 )");
}

TEST (WidgetQelBut, FaceIsChosenByHeight)
{
    struct Case { int buttonHeight, faceHeight; };
    // Heights round up to the next face of 16, 18, 20 or 22, with 16 the smallest and 22 the
    // largest: 12 gives 16, 17 gives 18 and 24 gives 22.
    for (const auto& c : { Case { 12, 16 }, Case { 16, 16 }, Case { 17, 18 }, Case { 18, 18 },
                           Case { 19, 20 }, Case { 20, 20 }, Case { 21, 22 }, Case { 24, 22 } })
        EXPECT_EQ (WidgetPictures::faceForButtonHeight (c.buttonHeight).getHeight(), c.faceHeight) << c.buttonHeight;
}

// Narrow buttons show the face's first columns and the right cap at w - 2;
// wide ones the stretched plain middle between both caps.
TEST (WidgetQelBut, FaceSlicesFollowTheWidth)
{
    const auto face = WidgetPictures::buttonFace (20);
    const int row = 10;
    struct Case { int width; int x; int faceColumn; };
    // At width 50, x 10 shows face column 10, and x 48 and 49 show columns 98 and 99, the right
    // cap. At width 120, x 60 shows column 50 from the stretched middle, and x 118 again shows
    // column 98.
    for (const auto& c : { Case { 50, 10, 10 }, Case { 50, 48, 98 }, Case { 50, 49, 99 },
                           Case { 120, 0, 0 }, Case { 120, 60, 50 }, Case { 120, 118, 98 } })
    {
        QelBut button ({}, 1);
        button.setGeometry (0, 0, c.width, 20, true);
        const auto image = button.createComponentSnapshot (button.getLocalBounds());
        EXPECT_EQ (image.getPixelAt (c.x, row).getARGB(), face.getPixelAt (c.faceColumn, row).getARGB())
            << "width " << c.width << " x " << c.x;
    }
}

TEST (WidgetQelBut, TallerButtonStretchesItsFace)
{
    QelBut button ({}, 1);
    // The 24 high button uses the 22 high face stretched: its top row is the face's row 0, and its
    // bottom row 23 is the face's row 21.
    button.setGeometry (0, 0, 100, 24, true);   // face 22, drawn 24 high
    const auto image = button.createComponentSnapshot (button.getLocalBounds());
    const auto face = WidgetPictures::buttonFace (22);
    EXPECT_EQ (image.getPixelAt (50, 0).getARGB(), face.getPixelAt (50, 0).getARGB());
    EXPECT_EQ (image.getPixelAt (50, 23).getARGB(), face.getPixelAt (50, 21).getARGB());
}

TEST (WidgetAxBut, PressIsToldBeforeTheButtonShowsPressedAndReleaseOnlyInside)
{
    AxBut button ("OK", 1201);
    button.setGeometry (0, 0, 60, 24);
    AxLog log (button);
    button.addListener (&log);
    ChangeCounter changes (button);

    button.mouseDown (mouseAt (button, 30, 12));
    // Released at x 61, one pixel right of the 60 wide button: the press is told, the release is
    // not, and nothing changes.
    button.mouseUp (mouseAt (button, 61, 12));
    EXPECT_EQ (log.events, std::vector<int> ({ AxBut::kPressed }));
    EXPECT_EQ (changes.count(), 0);

    button.mouseDown (mouseAt (button, 30, 12));
    // Released at 60, 24, on the far corner, which counts as inside: this time the release is told
    // and the button changes once.
    button.mouseUp (mouseAt (button, 60, 24));
    EXPECT_EQ (log.events, std::vector<int> ({ AxBut::kPressed, AxBut::kPressed, AxBut::kReleased }));
    // For both presses the listener saw isPressed as false, so each press is told before the
    // button shows pressed.
    EXPECT_EQ (log.pressedWhenTold, std::vector<bool> ({ false, false, false }));
    EXPECT_EQ (changes.count(), 1);
}

TEST (WidgetSwitchLED, OnlyTheLampToggles)
{
    struct Case { int x; bool toggles; };
    // The lamp covers x 0 to 19. A press there toggles the switch on mouseDown and counts one
    // change; a press at x 20 or beyond does nothing.
    for (const auto& c : { Case { 0, true }, Case { 19, true }, Case { 20, false }, Case { 60, false } })
    {
        SwitchLED led ("Use Loaded Data", 13.0f);
        ChangeCounter changes (led);
        led.mouseDown (mouseAt (led, c.x, 7));
        EXPECT_EQ (led.isOn(), c.toggles) << c.x;
        EXPECT_EQ (changes.count(), c.toggles ? 1 : 0) << c.x;
    }
}

TEST (WidgetSwitchLED, ShowsTheLitFrameWhenOn)
{
    SwitchLED led ("Use Loaded Data", 13.0f);
    const auto strip = WidgetPictures::ledStrip();
    // The snapshot's pixel at 6, 9 is compared with row 4 of the LED strip, where column 6 holds
    // the unlit frame and column 21 the lit one.
    const auto lampCentre = [&] { return led.createComponentSnapshot (led.getLocalBounds()).getPixelAt (6, 9); };
    EXPECT_EQ (lampCentre().getARGB(), strip.getPixelAt (6, 4).getARGB());
    led.mouseDown (mouseAt (led, 5, 5));
    EXPECT_EQ (lampCentre().getARGB(), strip.getPixelAt (21, 4).getARGB());
}

TEST (WidgetCheckBut, PressTogglesAndShowsThePressedLampUntilRelease)
{
    Check_But box;
    box.setup ("Control Program Change with Automation", 40, 30, 14.0f);
    EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (20, 40, 30, 15));
    ChangeCounter changes (box);

    // Snapshot pixel 12, 7 is matched against pixel 10, 5 of each lamp picture, so the lamp is
    // drawn 2 pixels right and 2 down inside the box.
    const auto lampPixel = [&] { return box.createComponentSnapshot (box.getLocalBounds()).getPixelAt (12, 7).getARGB(); };
    const auto pictureCentre = [] (const juce::Image& lamp) { return lamp.getPixelAt (10, 5).getARGB(); };
    EXPECT_EQ (lampPixel(), pictureCentre (WidgetPictures::lampOff()));

    // The box toggles on press and shows the pressed lamp until the release, which switches to the
    // on lamp; the whole click counts as one change.
    box.mouseDown (mouseAt (box, 5, 5));
    EXPECT_TRUE (box.isChecked());
    EXPECT_EQ (lampPixel(), pictureCentre (WidgetPictures::lampPressed()));
    box.mouseUp (mouseAt (box, 5, 5));
    EXPECT_EQ (lampPixel(), pictureCentre (WidgetPictures::lampOn()));
    EXPECT_EQ (changes.count(), 1);

    // A second full click unchecks it.
    box.mouseDown (mouseAt (box, 5, 5));
    box.mouseUp (mouseAt (box, 5, 5));
    EXPECT_FALSE (box.isChecked());
}
