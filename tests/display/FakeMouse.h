#pragma once

// The display's mouse through the X server's test extension, exactly as if
// moved and pressed by hand: the window system decides which window gets
// each event, as it does for a person. Points are in screen pixels.
class FakeMouse
{
public:
    FakeMouse();    // opens its own connection to $DISPLAY
    ~FakeMouse();

    bool isOpen() const { return display != nullptr; }

    bool moveTo (int x, int y);
    bool press();     // the left button
    bool release();

    // Whether the window system sees the left button held.
    bool isLeftButtonDown() const;

private:
    bool button (bool down);

    void* display = nullptr;
};
