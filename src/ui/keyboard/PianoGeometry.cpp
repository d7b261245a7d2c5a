#include "ui/keyboard/PianoGeometry.h"

#include <algorithm>

namespace PianoGeometry
{
namespace
{
// For each step of an octave: -1 for a white key, else the black key's x
// (unscaled) within its octave.
constexpr std::array<int, 12> blackOffset { -1, 15, -1, 44, -1, -1, 90, -1, 116, -1, 142, -1 };
// For each step of an octave: the white keys before it within the octave.
constexpr std::array<int, 12> whitesBefore { 0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6 };
constexpr int kWhitesPerOctave = 7;
} // namespace

bool isBlack (int index)
{
    return blackOffset[(size_t) (index % 12)] >= 0;
}

Key keyFor (int index, float s)
{
    const auto whiteWidth = (int) ((float) kUnscaledWhiteWidth * s);
    const auto octave = index / 12;
    const auto step = (size_t) (index % 12);

    Key key {};
    key.black = isBlack (index);
    if (key.black)
    {
        key.x = (int) ((float) (whiteWidth * octave * kWhitesPerOctave) + (float) blackOffset[step] * s);
        key.width = (int) ((float) kUnscaledBlackWidth * s);
        key.height = (int) ((float) kUnscaledBlackHeight * s);
    }
    else
    {
        key.x = (octave * kWhitesPerOctave + whitesBefore[step]) * whiteWidth;
        key.width = whiteWidth;
        key.height = (int) ((float) kUnscaledKeyHeight * s);
    }
    key.hitLeft = (float) key.x;
    return key;
}

Layout layoutFor (float s)
{
    Layout l {};
    l.whiteWidth = (int) ((float) kUnscaledWhiteWidth * s);
    l.blackHeight = (int) ((float) kUnscaledBlackHeight * s);

    l.padX = (int) (232.0f * s);
    l.padY = (int) (20.0f * s);
    l.padWidth = kNumWhiteKeys * l.whiteWidth;
    l.padHeight = (int) (151.0f * s);
    l.overlayHeight = (int) ((float) kUnscaledKeyHeight * s);

    for (int i = 0; i < kNumKeys; ++i)
    {
        auto& key = l.keys[(size_t) i] = keyFor (i, s);
        // A white key right of a black one is hit only from just past the black key.
        if (! key.black && i > 0 && l.keys[(size_t) (i - 1)].black)
        {
            const auto& before = l.keys[(size_t) (i - 1)];
            key.hitLeft = (float) (before.x + before.width) + 2.0f * s;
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
