#include "WindowOnDisplay.h"

// Kept apart from every framework header: X's headers define names that clash.
#include <X11/Xlib.h>

#include <cstdint>

bool isShownByTheWindowSystem (void* nativeHandle)
{
    auto* display = XOpenDisplay (nullptr);
    if (display == nullptr || nativeHandle == nullptr)
    {
        if (display != nullptr)
            XCloseDisplay (display);
        return false;
    }
    XWindowAttributes attributes {};
    const bool known = XGetWindowAttributes (display, (Window) reinterpret_cast<std::uintptr_t> (nativeHandle), &attributes) != 0;
    XCloseDisplay (display);
    return known && attributes.map_state == IsViewable;
}
