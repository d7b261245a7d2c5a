#pragma once

#include <string>

// Key presses through the X server's test extension, exactly as if typed on
// the display's keyboard: they reach whichever window has the focus.
class FakeKeyboard
{
public:
    FakeKeyboard();    // opens its own connection to $DISPLAY
    ~FakeKeyboard();

    bool isOpen() const { return display != nullptr; }

    // keysym names as X knows them: "Shift_L", "z", "F5"
    bool press (const std::string& keysym);
    bool release (const std::string& keysym);

private:
    bool send (const std::string& keysym, bool down);

    void* display = nullptr;
};
