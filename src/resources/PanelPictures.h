#pragma once

#include <juce_graphics/juce_graphics.h>

// The pictures of the front panel, the keyboard bar, the frame and the library
// windows. Each function returns one shared image from the image cache, drawn
// the first time it is asked for; no display is needed.
//
// Sizes and frame layouts are fixed by the screens that draw the pictures and
// are kept here as data. The panel's and the keyboard's pictures can also be
// drawn for a scale (sizes and frame places times the scale, rounded; see
// ScaledPicture.h); without one they are drawn at their own size.
namespace PictureLayout
{
// Knob strip: 61 steps, one 56-pixel frame each, about 60 pixels apart; frame
// x = step * 60, less one for each of 6, 18, 30, 42, 54 that step exceeds.
inline constexpr int knobSteps = 61;
inline constexpr int knobFrameSize = 56;
inline constexpr int knobStripWidth = 3655, knobStripHeight = 55;
int knobFrameX (int step);

// Where the knob sits in its frame and how far it turns: the panel prints the
// scale 0 to 10 around this centre, 30 pixels out, over 300 degrees.
inline constexpr float knobCentreX = 18.5f, knobCentreY = 20.0f, knobRadius = 18.0f;
inline constexpr float knobSweepDegrees = 300.0f;
float knobAngleForStep (int step);   // radians, 0 up, clockwise positive

// Knob caps: 80 x 80, centred at (40, 40), drawn at reduced opacity behind a knob.
inline constexpr int knobCapSize = 80;
inline constexpr int knobCapTypes = 3;

// Wheel strip: 35 frames of 55 x 200, 54 pixels apart (neighbours share one
// column); frame 0 is the wheel at its lowest value.
inline constexpr int wheelFrames = 35, wheelFrameWidth = 55, wheelFramePitch = 54, wheelFrameHeight = 200;
inline constexpr int wheelStripWidth = wheelFramePitch * (wheelFrames - 1) + wheelFrameWidth;   // 1891

// Digit strip: digit k occupies rows 35 k + 1 to 35 k + 33, 24 pixels wide.
inline constexpr int digitPitch = 35, digitWidth = 24, digitHeight = 33;

// The field behind the digits: only its top-left 144 x 70 is shown.
inline constexpr int digitFieldShownWidth = 144, digitFieldShownHeight = 70;

// Octave strip: 75 white keys of 3.573 pixels, notes 0 to 127.
inline constexpr float octaveWhiteKeyWidth = 3.573f;

// LED sheet: 15 x 15 cells; column 0 dark, column 1 lit; row 0 red, row 1 amber.
inline constexpr int ledCellSize = 15;

// Window-button strip: three 17 x 15 faces 18 pixels apart (minimise,
// maximise, close), normal on the top row, highlighted on the bottom row.
inline constexpr int windowButtonWidth = 17, windowButtonHeight = 15, windowButtonPitch = 18;

// About pictures: the version line is written into this box, so it stays clear.
inline const juce::Rectangle<int> aboutVersionBox { 244, 84, 252, 30 };

// Computer-key picture: the sixteen keys of the computer-key player. What
// each box says a key does comes from the player's own key table.
struct ComputerKey
{
    int x, y;                // box origin in the picture
    char key;                // the computer key
};
inline constexpr int computerKeyBoxWidth = 30, computerKeyBoxHeight = 32;
inline constexpr int computerKeyCount = 16;
extern const ComputerKey computerKeys[computerKeyCount];
} // namespace PictureLayout

// Panel controls and the knob holder's pictures.
juce::Image knobStripPicture (float scale = 1.0f);          // 3655 x 55, 61 frames
juce::Image knobCapPicture (int type, float scale = 1.0f);   // 80 x 80, cap 0, 1 or 2; a null image for any other type
juce::Image envelopeGridPicture (float scale = 1.0f);       // 202 x 76

// The panel's push switches, 52 x 70: the dark grey switch body (halves at
// x 0 and 26) and the red and grey buttons.
enum class SwitchLook { body, red, grey };
juce::Image switchPicture (SwitchLook look, float scale = 1.0f);

juce::Image ledSheetPicture (float scale = 1.0f);           // 30 x 30
juce::Image digitStripPicture (float scale = 1.0f);         // 24 x 349
juce::Image digitFieldPicture (float scale = 1.0f);         // 160 x 79

// Keyboard bar.
juce::Image keyPicture (bool black, bool held, float scale = 1.0f);   // white 25 x 152, black 16 x 100
juce::Image wheelWellPicture();          // 81 x 206
juce::Image wheelStripPicture();         // 1891 x 200, 35 frames
juce::Image octaveStripPicture();        // 269 x 18
juce::Image velocityBoxPicture();        // 27 x 13

// Frame.
juce::Image toolBarPicture();            // 2180 x 184, the bars' background texture
juce::Image modelPlatePicture (int model);   // 300 x 60; model 0: Prophet-5, any other: Prophet-10
juce::Image computerKeyPicture();        // 375 x 107, drawn at the page's picture origin
juce::Image aboutPicture (int model);    // 512 x 400; model 0: Prophet-5, any other: Prophet-10

// Library windows.
juce::Image listThumbPicture();          // 25 x 43, library and preset lists
// The text button's face, drawn at half size: a 200 x 48 body and a 10 x 48 right end.
enum class LibButtonPart { body, end };
juce::Image libButtonPicture (LibButtonPart part);
juce::Image windowButtonsPicture();      // 54 x 30
juce::Image gridRowPicture();            // 240 x 62
juce::Image gridThumbPicture();          // 18 x 31
