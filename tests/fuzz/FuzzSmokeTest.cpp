#include "synth/DSI_Program.h"

#include <gtest/gtest.h>

#include <random>

// Any bytes of any length: the program loader accepts only its three sizes.
TEST (FuzzProgramLoader, RandomBuffersNeverReadOutside)
{
    std::mt19937 random (1234);
    for (int run = 0; run < 2000; ++run)
    {
        std::vector<juce::uint8> bytes ((size_t) (random() % 400));
        for (auto& b : bytes)
            b = (juce::uint8) random();

        DSI_Program program;
        const bool accepted = program.loadFromBytes (bytes.data(), bytes.size());
        EXPECT_EQ (accepted, bytes.size() == 128 || bytes.size() == 157 || bytes.size() == 159);
    }
}
