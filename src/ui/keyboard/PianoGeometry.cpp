#include "ui/keyboard/PianoGeometry.h"

#include <algorithm>

namespace PianoGeometry
{
namespace
{
// For each step of an octave: -1 for a white key, else the black key's x
// (unscaled) within its octave.
constexpr std::array<int, 12> blackOffset { -1, 15, -1, 44, -1, -1, 90, -1, 116, -1, 142, -1 };
} // namespace

bool isBlack (int index)
{
    return blackOffset[(size_t) (index % 12)] >= 0;
}

Layout layoutFor (float s)
{
    Layout l {};
    l.whiteWidth = (int) (25.0f * s);
    l.blackHeight = (int) (100.0f * s);
    const auto whiteHeight = (int) (152.0f * s);
    const auto blackWidth = (int) (16.0f * s);

    l.padX = (int) (232.0f * s);
    l.padY = (int) (20.0f * s);
    l.padWidth = kNumWhiteKeys * l.whiteWidth;
    l.padHeight = (int) (151.0f * s);
    l.overlayHeight = whiteHeight;

    int whiteX = 0;
    for (int i = 0; i < kNumKeys; ++i)
    {
        auto& key = l.keys[(size_t) i];
        key.black = isBlack (i);
        if (key.black)
        {
            key.x = (int) ((float) (l.whiteWidth * (i / 12) * 7) + (float) blackOffset[(size_t) (i % 12)] * s);
            key.width = blackWidth;
            key.height = l.blackHeight;
            key.hitLeft = (float) key.x;
        }
        else
        {
            key.x = whiteX;
            key.width = l.whiteWidth;
            key.height = whiteHeight;
            const auto afterBlack = i > 0 && l.keys[(size_t) (i - 1)].black;
            key.hitLeft = afterBlack ? (float) (l.keys[(size_t) (i - 1)].x + blackWidth) + 2.0f * s : (float) whiteX;
            whiteX += l.whiteWidth;
        }
    }
    return l;
}

int keyIndexAt (const Layout& l, int x, int y)
{
    if (y < l.blackHeight)
    {
        for (int i = kNumKeys; --i >= 0;)
            if (l.keys[(size_t) i].hitLeft <= (float) x)
                return i;
        return 0;
    }

    for (int i = kNumKeys; --i >= 0;)
        if (! l.keys[(size_t) i].black && l.keys[(size_t) i].x <= x)
            return i;
    return -1;
}

int velocityForHeight (bool black, int y)
{
    if (y > kUnscaledKeyHeight)
        return -1;

    int v;
    if (black)
        v = y <= kUnscaledBlackHeight ? y : 127;
    else
    {
        const auto fromTop = std::max (0, y - 52);
        v = fromTop <= 127 ? fromTop : 254 - fromTop;
    }
    return std::clamp ((int) ((double) v * 1.27), 5, 127);
}
} // namespace PianoGeometry
