#pragma once

// Whether the window system shows the native window (a peer's native
// handle) on the display, whatever the framework's component says.
bool isShownByTheWindowSystem (void* nativeHandle);
