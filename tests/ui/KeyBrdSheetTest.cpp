// Writes keyboard_bar.png to the sheets folder: the keyboard bar at full and
// half size, on line, with keys held and the player's message showing, for
// a person to look at.

#include "SheetOutput.h"
#include "WidgetTestSupport.h"

#include "resources/Fonts.h"
#include "support/KeyboardRig.h"
#include "ui/keyboard/KeyBrd.h"

#include <gtest/gtest.h>

TEST (KeyBrdSheet, FullAndHalfSizeWithKeysHeld)
{
    EmbeddedFonts fonts;
    KeyboardRig rig;
    rig.setBaseNote (36);
    rig.setVelocity (100);
    rig.setComputerKeys (true);
    rig.keyDown ('z');

    KeyBrd bar (rig.hub);
    bar.setStatusText ("SEQUENTIAL:  PROPHET~5/10 ON-LINE");
    bar.getModWheel().setWheelValue (90, false);
    bar.getPitchWheel().setWheelValue (100, false);

    auto& overlay = bar.getPad().getOverlay();
    const auto press = [&] (int key, int y)
    {
        const auto& k = bar.getPad().getLayout().keys[(size_t) key];
        overlay.mouseDown (mouseAt (overlay, k.x + k.width / 2, y));
    };

    const float scales[] = { 1.0f, 0.5f };
    juce::Image sheet (juce::Image::ARGB, 1000, 172 + 86 + 30, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff262626));
    int y = 0;
    for (auto s : scales)
    {
        bar.setScaleAndBounds (s, 0, (int) (1000.0f * s), 172);   // the bar of an editor that wide
        press (24, (int) (120 * s));   // C, white
        press (27, (int) (60 * s));    // D#, black
        bar.getKeyStrip().keyPressed (juce::KeyPress ('Z', juce::ModifierKeys::shiftModifier, 'Z'));
        EXPECT_TRUE (bar.getPad().getKey (24).isHeld());
        EXPECT_TRUE (bar.getPad().getKey (27).isHeld());

        g.drawImageAt (bar.createComponentSnapshot (bar.getLocalBounds()), 0, y);
        y += bar.getHeight() + 15;
        overlay.mouseUp (mouseAt (overlay, 0, 0));
    }
    EXPECT_TRUE (writePng (sheet, sheetsFolder().getChildFile ("keyboard_bar.png")));

    // the same at a HiDPI display's pixel scale
    bar.setScaleAndBounds (1.0f, 0, 1000, 172);
    press (24, 120);
    EXPECT_TRUE (writePng (bar.createComponentSnapshot (bar.getLocalBounds(), true, 2.0f),
                           sheetsFolder().getChildFile ("keyboard_bar_2x.png")));
}
