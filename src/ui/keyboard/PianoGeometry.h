#pragma once

#include <array>

// The on-screen keyboard's geometry and touch rule, apart from any component
// so they can be checked without a display.
namespace PianoGeometry
{
inline constexpr int kNumKeys = 65;           // 38 white and 27 black keys
inline constexpr int kNumWhiteKeys = 38;
// The keys' pictures at scale 1.
inline constexpr int kUnscaledWhiteWidth = 25;
inline constexpr int kUnscaledKeyHeight = 152;     // a white key's picture height
inline constexpr int kUnscaledBlackWidth = 16;
inline constexpr int kUnscaledBlackHeight = 100;

struct Key
{
    bool black;
    int x, width, height;   // in the pad; y is always 0
    float hitLeft;          // left edge for the hit test above the black keys' bottom
};

struct Layout
{
    int whiteWidth;        // W = int(25 s)
    int blackHeight;       // int(100 s)
    int padX, padY, padWidth, padHeight;
    int overlayHeight;     // int(152 s)
    std::array<Key, kNumKeys> keys;
};

bool isBlack (int index);
// Where key index goes at a scale (hitLeft aside), for any index: the pad
// draws the keyboard on past its playable keys to the bar's right edge.
Key keyFor (int index, float scale);
Layout layoutFor (float scale);

// The key under (x, y) in pad pixels: above the black keys' bottom the key
// with the highest index whose hit edge is at or left of x (key 0 when none);
// below it the white key with the highest index starting at or left of x
// (-1 when none).
int keyIndexAt (const Layout& layout, int x, int y);

// The velocity of a press at y (unscaled key pixels) on a white or black
// key, 5 to 127; -1 when the press lies below the key and plays nothing.
int velocityForHeight (bool black, int y);
} // namespace PianoGeometry
