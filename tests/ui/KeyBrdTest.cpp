// The keyboard bar's layout and its on-screen keys, against the simulated
// synthesizer's record of what was sent.

#include "WidgetTestSupport.h"

#include "support/SynthRig.h"
#include "ui/keyboard/KeyBrd.h"

#include <gtest/gtest.h>

TEST (KeyBrd, TakesTheFrameBoundsAtFullScale)
{
    SynthRig rig;
    KeyBrd bar (rig.hub);
    bar.setScaleAndBounds (1.0f, 468, 1000, 172);

    EXPECT_EQ (bar.getBounds(), juce::Rectangle<int> (0, 468, 1000, 172));
    EXPECT_EQ (bar.getStatusText(), "OFF-LINE");
    EXPECT_EQ (bar.getKeyStrip().getWindowId(), 0);
    EXPECT_EQ (bar.getPitchWheel().getWheelValue(), 64);

    const auto shot = bar.createComponentSnapshot (bar.getLocalBounds());
    EXPECT_EQ (shot.getWidth(), 1000);
}
