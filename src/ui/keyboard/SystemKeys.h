#pragma once

// The window system's own record of the keys, for the computer-key player's
// release scan.
namespace SystemKeys
{
// Whether the key of a lower-case letter is down now, in either case. Read
// only where there is a display; without one no key counts as down.
bool letterIsDown (char letter);
} // namespace SystemKeys
