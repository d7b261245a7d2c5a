/*
 * Checks how the settings block is loaded from and saved to its file: defaults on a first start,
 * which files are accepted by size, how the stored velocity, zoom and MIDI channel are kept in
 * range, and what happens when no folder can be used. Each case writes raw bytes, loads them into
 * a block, and compares the block and the file.
 */
#include "StorageFixture.h"

#include "storage/SettingsFile.h"
#include "storage/SettingsPaths.h"
#include "synth/MidiCntrState.h"

namespace
{
Bytes defaultBytes()
{
    // The default block is 400 bytes; 0x64 at byte 222 is the velocity 100 that the load rules
    // fall back to.
    Bytes bytes (400, 0);
    bytes[0] = bytes[1] = bytes[2] = 0xFF;
    bytes[3] = 0x64;
    bytes[30] = 0x03;
    bytes[31] = 0xE8;
    bytes[63] = 0x01;
    bytes[222] = 0x64;
    return bytes;
}

// A file of `size` bytes holding 0x5A everywhere except byte 222.
Bytes fileOf (size_t size, juce::uint8 velocity)
{
    Bytes bytes (size, 0x5A);
    // Files of 222 bytes or fewer have no velocity byte, so none is set.
    if (size > 222)
        bytes[222] = velocity;
    return bytes;
}
} // namespace

using SettingsFileTest = StorageTest;

TEST_F (SettingsFileTest, AFirstStartWritesTheDefaults)
{
    SettingsBlock block;
    SettingsFile::load (block, settingsBlockFilePath());

    EXPECT_EQ (readBytes (settingsFile ("p5plugst.dat")), defaultBytes());
    EXPECT_EQ (bytesOf (block.toMemoryBlock()), defaultBytes());
}

TEST_F (SettingsFileTest, LoadRules)
{
    struct Case
    {
        const char* what;
        size_t fileSize;
        juce::uint8 velocity;
        bool loaded;                 // the file's bytes, else the defaults
        juce::uint8 velocityAfter;
    };
    const Case cases[] = {
        { "empty file", 0, 0, false, 100 },
        { "399 bytes", 399, 50, false, 100 },
        { "400 bytes", 400, 50, true, 50 },
        { "500 bytes keep their spare bytes", 500, 50, true, 50 },
        // every velocity the selector sets survives, the click-height modes 0-5 too
        { "velocity 0", 400, 0, true, 0 },
        { "velocity 5", 400, 5, true, 5 },
        { "velocity 19", 400, 19, true, 19 },
        { "velocity 127", 400, 127, true, 127 },
        { "velocity 128 (negative as a signed byte)", 400, 128, true, 100 },
        { "velocity 200", 400, 200, true, 100 },
        { "oversize", SettingsFile::kMaxBytes + 1, 50, false, 100 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto path = settingsBlockFilePath();
        const auto file = fileOf (c.fileSize, c.velocity);
        writeBytes (path, file);

        SettingsBlock block;
        SettingsFile::load (block, path);

        // A rejected file gives the 400-byte defaults; an accepted file keeps its own size, so 500
        // bytes stay 500.
        EXPECT_EQ (block.getSize(), c.loaded ? (int) c.fileSize : 400);
        EXPECT_EQ (block.getByte (0), c.loaded ? 0x5A : 0xFF);
        EXPECT_EQ (block.getByte (SettingsBlock::kVelocity), c.velocityAfter);
        // Loading only reads the file. A rejected file is replaced by the defaults only at the
        // save that follows.
        EXPECT_EQ (readBytes (path), file) << "loading never rewrites an existing file";

        ASSERT_TRUE (SettingsFile::save (block, path).wasOk());
        EXPECT_EQ (readBytes (path), bytesOf (block.toMemoryBlock()));
    }
}

TEST_F (SettingsFileTest, NoUsableFolderGivesTheDefaultsInMemoryOnly)
{
    SettingsBlock block;
    block.setByte (100, 7);
    // An empty path gives the defaults in memory and wipes the byte set above, and saving to it
    // fails.
    SettingsFile::load (block, juce::File());
    EXPECT_EQ (bytesOf (block.toMemoryBlock()), defaultBytes());
    EXPECT_TRUE (SettingsFile::save (block, juce::File()).failed());

    // A file where the settings folder should be.
    writeBytes (scratch.settingsFolder(), { 1, 2, 3 });
    SettingsBlock blocked;
    SettingsFile::load (blocked, settingsBlockFilePath());
    EXPECT_EQ (bytesOf (blocked.toMemoryBlock()), defaultBytes());
    EXPECT_EQ (readBytes (scratch.settingsFolder()), Bytes ({ 1, 2, 3 }));
}

TEST_F (SettingsFileTest, ZoomIsTheStoredValueOverAThousandWithinLimits)
{
    // The zoom is the stored value divided by 1000 and clamped to 0.38 to 1.0; 379 gives 0.379,
    // which is raised to 0.38, and 0xFFFFFFFF, read unsigned, is capped at 1.0.
    const std::pair<juce::uint32, float> cases[] = {
        { 0, 0.38f }, { 200, 0.38f }, { 379, 0.38f }, { 380, 0.38f }, { 500, 0.5f }, { 750, 0.75f },
        { 1000, 1.0f }, { 1001, 1.0f }, { 1500, 1.0f }, { 0xFFFFFFFFu, 1.0f },
    };

    SettingsBlock block;
    for (const auto& [stored, zoom] : cases)
    {
        block.setInt32 (SettingsBlock::kZoom, stored);
        EXPECT_FLOAT_EQ (block.getZoom(), zoom) << stored;
    }

    block.setZoom (0.75f);
    EXPECT_EQ (block.getInt32 (SettingsBlock::kZoom), 750u);
}

TEST_F (SettingsFileTest, TheHubStartsOnAChannelFromOneToSixteen)
{
    // Stored channels 0, 17 and 255 are outside 1 to 16 and become 1; values in range are kept.
    const std::pair<juce::uint8, int> cases[] = { { 0, 1 }, { 17, 1 }, { 255, 1 }, { 1, 1 }, { 16, 16 }, { 9, 9 } };

    for (const auto& [stored, channel] : cases)
    {
        auto file = defaultBytes();
        file[SettingsBlock::kMidiChannel] = stored;
        writeBytes (settingsBlockFilePath(), file);

        // The hub is built after the file is written, and both its channel and its settings byte
        // show the corrected value.
        MidiCntrState hub;
        EXPECT_EQ (hub.getMidiChannel(), channel) << (int) stored;
        EXPECT_EQ (hub.getSettingsByte (SettingsBlock::kMidiChannel), channel) << (int) stored;
    }
}
