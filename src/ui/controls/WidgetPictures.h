#pragma once

#include <juce_graphics/juce_graphics.h>

// The pictures of the drawn controls, each drawn once at its own size and
// shared through the image cache. One look for all of them: dark plates,
// silver and grey faces, small glowing lamps.
namespace WidgetPictures
{
// Button faces, 100 wide and 16, 18, 20 or 22 high: silver, light at the
// top to dark grey at the bottom, with a darker border. Columns 0-1 and
// 98-99 are the end caps, columns 2-97 the same in every column.
juce::Image buttonFace (int faceHeight);
// The face a button of this height draws: up to 16 the 16-row face,
// 17-18 the 18-row, 19-20 the 20-row, above 20 the 22-row.
juce::Image faceForButtonHeight (int buttonHeight);

juce::Image ledStrip();      // 28 x 9: off frame at x 0, lit frame at x 15, each 14 x 9
juce::Image lampOn();        // 20 x 11, bright red
juce::Image lampOff();       // 20 x 11, grey
juce::Image lampPressed();   // 20 x 11, dark red, sunken

juce::Image lcdWindow();     // 238 x 64; the display is its left 200 columns

juce::Image scrollPicture(); // 153 x 18; columns 5 and 6 are the thumb's texture
juce::Image cornerWide();    // 50 x 14: percentage field and the drag grip
juce::Image cornerSmall();   // 14 x 14: the grip alone

juce::Image closeMark();     // 30 x 30
juce::Image listBox();       // 200 x 18; its right 4 columns are the right end
juce::Image switchStrip();   // 40 x 12: off frame at x 0, on frame at x 20
}
