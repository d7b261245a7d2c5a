#pragma once

// The display's mouse through the X server's test extension, exactly as if
// moved and pressed by hand: the window system decides which window gets
// each event, as it does for a person. Points are in screen pixels.
class FakeMouse
{
public:
    static constexpr int kLeft = 1, kRight = 3;

    FakeMouse();    // opens its own connection to $DISPLAY
    ~FakeMouse();   // lets go of every button it holds

    bool isOpen() const { return display != nullptr; }

    bool moveTo (int x, int y);
    bool press (int button = kLeft);
    bool release (int button = kLeft);

    // Whether the window system sees the button held.
    bool isButtonDown (int button) const;

private:
    bool send (int button, bool down);

    void* display = nullptr;
};
