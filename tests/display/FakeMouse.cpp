#include "FakeMouse.h"

// Kept apart from every framework header: X's headers define names that clash.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

FakeMouse::FakeMouse() : display (XOpenDisplay (nullptr))
{
}

FakeMouse::~FakeMouse()
{
    if (display == nullptr)
        return;
    auto* d = static_cast<Display*> (display);
    if (isLeftButtonDown())
        button (false);   // never leave the display's button held for the next test
    XCloseDisplay (d);
}

bool FakeMouse::moveTo (int x, int y)
{
    auto* d = static_cast<Display*> (display);
    if (d == nullptr || ! XTestFakeMotionEvent (d, -1, x, y, CurrentTime))
        return false;
    XSync (d, False);
    return true;
}

bool FakeMouse::press()
{
    return button (true);
}

bool FakeMouse::release()
{
    return button (false);
}

bool FakeMouse::button (bool down)
{
    auto* d = static_cast<Display*> (display);
    if (d == nullptr || ! XTestFakeButtonEvent (d, 1, down ? True : False, CurrentTime))
        return false;
    XSync (d, False);
    return true;
}

bool FakeMouse::isLeftButtonDown() const
{
    auto* d = static_cast<Display*> (display);
    if (d == nullptr)
        return false;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XQueryPointer (d, DefaultRootWindow (d), &root, &child, &rootX, &rootY, &x, &y, &mask);
    return (mask & Button1Mask) != 0;
}
