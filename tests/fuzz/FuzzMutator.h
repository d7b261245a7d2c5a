#pragma once

#include "support/Bytes.h"

#include <algorithm>
#include <random>

// Random inputs and valid files with a few changes, for the fuzz tests. Each
// input lives in a buffer of exactly its size, so a read past its end is
// caught by AddressSanitizer.
constexpr juce::uint8 kInteresting[] = { 0x00, 0x01, 0x02, 0x03, 0x0F, 0x10, 0x11, 0x12, 0x32,
                                         0x7F, 0x80, 0xC3, 0xE0, 0xF0, 0xF4, 0xF7, 0xF8, 0xFF };

class Mutator
{
public:
    explicit Mutator (unsigned seed) : random (seed) {}

    size_t below (size_t n) { return n == 0 ? 0 : (size_t) (random() % n); }

    juce::uint8 byte()
    {
        return below (2) == 0 ? kInteresting[below (std::size (kInteresting))] : (juce::uint8) random();
    }

    Bytes randomBytes (size_t maxSize)
    {
        Bytes bytes (below (maxSize + 1));
        for (auto& b : bytes)
            b = byte();
        return bytes;
    }

    // A few changes to a valid file: bytes set, ranges cut, inserted or repeated.
    Bytes mutate (Bytes bytes)
    {
        const size_t changes = 1 + below (8);
        for (size_t n = 0; n < changes; ++n)
        {
            const size_t at = below (bytes.size() + 1);
            switch (below (5))
            {
                case 0:
                    if (at < bytes.size())
                        bytes[at] = byte();
                    break;
                case 1:
                    bytes.resize (at);
                    break;
                case 2:
                    bytes.erase (bytes.begin() + (std::ptrdiff_t) at,
                                 bytes.begin() + (std::ptrdiff_t) std::min (bytes.size(), at + below (300)));
                    break;
                case 3:
                    for (size_t k = below (200); k > 0; --k)
                        bytes.insert (bytes.begin() + (std::ptrdiff_t) below (bytes.size() + 1), byte());
                    break;
                default:
                {
                    const size_t length = std::min (bytes.size() - std::min (at, bytes.size()), below (400));
                    const Bytes chunk (bytes.begin() + (std::ptrdiff_t) std::min (at, bytes.size()),
                                       bytes.begin() + (std::ptrdiff_t) (std::min (at, bytes.size()) + length));
                    bytes.insert (bytes.begin() + (std::ptrdiff_t) below (bytes.size() + 1), chunk.begin(), chunk.end());
                    break;
                }
            }
        }
        return bytes;
    }

    // Half random, half a mutated valid file.
    Bytes input (const Bytes& valid, size_t maxRandomSize)
    {
        return below (2) == 0 ? randomBytes (maxRandomSize) : mutate (valid);
    }

private:
    std::mt19937 random;
};
