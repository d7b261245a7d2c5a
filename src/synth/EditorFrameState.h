#pragma once

#include <atomic>

// What the editor frame keeps between one editor and the next: the processor
// outlives every editor the host opens and closes. Touched on the message
// thread only.
struct EditorFrameState
{
    // Work area of the display that showed the editor last; feeds the size
    // defaults only. With no display the frame assumes 1920 x 1040.
    int userAreaWidth = 1920;
    int userAreaHeight = 1040;

    // Set once the first frame of this processor is built: later frames lay
    // out already while they are being built.
    bool layoutEnabled = false;
    // Set once the about page of the first opening has been seen.
    bool firstOpeningDone = false;
    // Keyboard bar scale of the last layout.
    float keyboardScale = 1.0f;
    // Where the user left the keyboard bar lifted over the panel: its top in
    // pixels of the bar at scale 1; 0 while the bar is at home.
    float keyboardPlace = 0.0f;
    // Set once the first frame has read that place from the settings.
    bool keyboardPlaceRead = false;
};

// The editor's size rules. The window may be 454 x 298 to 2426 x 644.
namespace EditorSize
{
constexpr int kMinWidth = 454;
constexpr int kMinHeight = 298;
constexpr int kMaxWidth = 2426;
constexpr int kMaxHeight = 644;
// A stored dimension below this was never stored: the default applies.
constexpr int kUnset = 100;

// The width and height a first opening takes on a work area of that size:
// 1000 wide (2426 on a work area wider than that), 644 high, never larger
// than the work area and never smaller than the minimum.
int defaultWidth (int areaWidth);
int defaultHeight (int areaHeight);

// A stored size as the editor opens with it: an unset dimension gives the
// default, any other is kept within the limits and the work area.
int openingWidth (int storedWidth, int areaWidth);
int openingHeight (int storedHeight, int areaHeight);
}
