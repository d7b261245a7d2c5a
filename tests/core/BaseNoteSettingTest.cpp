// The keyboard's base note (settings byte 221) is checked when the settings
// load: an octave from 0 to 120, otherwise 0.

#include "storage/SettingsBlock.h"

#include <gtest/gtest.h>

#include <vector>

TEST (BaseNoteSetting, OnlyAnOctaveFrom0To120Loads)
{
    const std::pair<int, int> cases[] = { { 0, 0 }, { 48, 48 }, { 72, 72 }, { 120, 120 }, { 50, 0 },
                                          { 132, 0 }, { 127, 0 }, { 0xF4, 0 } /* -12 */, { 255, 0 } };
    for (const auto& [stored, loaded] : cases)
    {
        SCOPED_TRACE (stored);
        std::vector<juce::uint8> file (400, 0);
        file[221] = (juce::uint8) stored;
        file[222] = 100;
        SettingsBlock block;
        block.loadFrom (file.data(), file.size());
        EXPECT_EQ (block.getByte (221), loaded);
    }
}
