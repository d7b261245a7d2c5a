/*
 * Moves and presses the display's pointer through the X test extension, on its own connection.
 * Each event is synced with the server before the call returns, and the destructor lets go of any
 * button the server still sees held.
 */
#include "FakeMouse.h"

// Kept apart from every framework header: X's headers define names that clash.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <initializer_list>

FakeMouse::FakeMouse() : display (XOpenDisplay (nullptr))
{
}

FakeMouse::~FakeMouse()
{
    if (display == nullptr)
        return;
    for (const int button : { kLeft, kRight })
        if (isButtonDown (button))
            send (button, false);   // never leave the display's button held for the next test
    XCloseDisplay (static_cast<Display*> (display));
}

bool FakeMouse::moveTo (int x, int y)
{
    auto* d = static_cast<Display*> (display);
    if (d == nullptr || ! XTestFakeMotionEvent (d, -1, x, y, CurrentTime))
        return false;
    XSync (d, False);
    return true;
}

bool FakeMouse::press (int button)
{
    return send (button, true);
}

bool FakeMouse::release (int button)
{
    return send (button, false);
}

bool FakeMouse::send (int button, bool down)
{
    auto* d = static_cast<Display*> (display);
    if (d == nullptr || ! XTestFakeButtonEvent (d, (unsigned int) button, down ? True : False, CurrentTime))
        return false;
    XSync (d, False);
    return true;
}

bool FakeMouse::isButtonDown (int button) const
{
    auto* d = static_cast<Display*> (display);
    if (d == nullptr)
        return false;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XQueryPointer (d, DefaultRootWindow (d), &root, &child, &rootX, &rootY, &x, &y, &mask);
    // The pointer mask has one bit per button from Button1Mask upward, so kRight (3) tests
    // Button1Mask shifted left by 2, which is Button3Mask.
    return (mask & (Button1Mask << (button - 1))) != 0;
}
