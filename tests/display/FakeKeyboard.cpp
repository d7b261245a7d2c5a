/*
 * Types keys on the display through the X test extension, on a connection the constructor opens
 * and the destructor closes; press and release both go through send, which returns false when the
 * connection, keysym name or key code is missing.
 */
#include "FakeKeyboard.h"

// Kept apart from every framework header: X's headers define names that clash.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

FakeKeyboard::FakeKeyboard() : display (XOpenDisplay (nullptr))
{
}

FakeKeyboard::~FakeKeyboard()
{
    if (display != nullptr)
        XCloseDisplay (static_cast<Display*> (display));
}

bool FakeKeyboard::press (const std::string& keysym)
{
    return send (keysym, true);
}

bool FakeKeyboard::release (const std::string& keysym)
{
    return send (keysym, false);
}

bool FakeKeyboard::send (const std::string& keysym, bool down)
{
    auto* d = static_cast<Display*> (display);
    if (d == nullptr)
        return false;
    const auto sym = XStringToKeysym (keysym.c_str());
    const auto code = sym == NoSymbol ? 0 : XKeysymToKeycode (d, sym);
    if (code == 0 || ! XTestFakeKeyEvent (d, code, down ? True : False, CurrentTime))
        return false;
    // XSync waits until the server has handled the event, so the key is sent before the caller
    // goes on.
    XSync (d, False);
    return true;
}
