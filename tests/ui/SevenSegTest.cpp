/*
 * Tests the panel's three-digit program display (SevenSeg) against the digit strip picture, its
 * place and scale on the panel, and its click handling. The digits follow group % 5 + 1, slot / 8
 * + 1 and slot % 8 + 1.
 */
#include "PanelTestSupport.h"

#include "resources/PanelPictures.h"

#include <gtest/gtest.h>

namespace
{
// True when the display shows digit d at place i: its strip cell, lit and
// unlit segments, copied pixel for pixel to (2 + 23 i, 4) at scale 1.
bool showsDigit (const juce::Image& shown, int place, int digit)
{
    const auto strip = digitStripPicture();
    const int x0 = (int) (2 + 23 * place), y0 = 4;
    int lit = 0;
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 24; ++x)
        {
            // Digit d occupies strip rows 35 * d + 1 to 35 * d + 33.
            const auto wanted = strip.getPixelAt (x, 35 * digit + 1 + y);
            if (wanted.getAlpha() < 255)
                continue;
            ++lit;
            // Opaque strip pixels must match within 8 in red. Requiring more than 100 of them
            // keeps a nearly empty cell from passing.
            if (std::abs ((int) shown.getPixelAt (x0 + x, y0 + y).getRed() - (int) wanted.getRed()) > 8)
                return false;
        }
    return lit > 100;
}
} // namespace

TEST (SevenSeg, ShowsTheCurrentLocation)
{
    PanelRig rig;
    auto& display = rig.surface.getProgramDisplay();
    const struct { int group, program; std::array<int, 3> digits; } cases[] = {
        { 0, 0, { 1, 1, 1 } }, { 4, 39, { 5, 5, 8 } }, { 7, 10, { 3, 2, 3 } }, { 9, 39, { 5, 5, 8 } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.group << " " << c.program);
        rig.hub.setCurrentLocation (c.group, c.program);
        EXPECT_EQ (SevenSeg::digitsFor (c.group, c.program), c.digits);
        const auto shown = display.createComponentSnapshot (display.getLocalBounds(), false);
        for (int place = 0; place < 3; ++place)
        {
            EXPECT_TRUE (showsDigit (shown, place, c.digits[(size_t) place])) << "place " << place;
            // A wrong digit (8, or 1 when the digit is 8) must fail, which shows the comparison
            // tells digits apart.
            EXPECT_FALSE (showsDigit (shown, place, c.digits[(size_t) place] == 8 ? 1 : 8)) << "place " << place;
        }
    }
}

TEST (SevenSeg, PlaceAndScale)
{
    PanelRig rig (0.5f);
    auto& display = rig.surface.getProgramDisplay();
    EXPECT_EQ (display.getBounds(), juce::Rectangle<int> (419, 121, 40, 20));
    EXPECT_FLOAT_EQ (display.getScale(), 0.5f);
    rig.surface.setScale (1.0f);
    rig.surface.setSize (1764, 330);
    // At scale 1 the bounds are double those at scale 0.5.
    EXPECT_EQ (display.getBounds(), juce::Rectangle<int> (838, 242, 80, 40));
}

// A click tells the listener; the wheel does nothing.
TEST (SevenSeg, ClickTellsTheFrame)
{
    PanelRig rig;
    auto& display = rig.surface.getProgramDisplay();
    ChangeCounter clicks (display);
    display.mouseWheelMove (leftAt (display, 5, 5), wheelBy (1.0f));
    EXPECT_EQ (clicks.count(), 0);
    display.mouseDown (leftAt (display, 5, 5));
    display.mouseUp (leftAt (display, 5, 5));
    EXPECT_EQ (clicks.count(), 1);
    // The click does not change the current location.
    EXPECT_EQ (rig.hub.getCurrentLocation(), 0);
}
