/*
 * Checks the factory image linked into the program. Its size must match korvexFactoryImageSize, it
 * must start and end with 13-byte tags, and FactoryData::group must point into it group by group.
 * Every slot of every group is held to the ParameterTable minimum and maximum for each byte, a
 * zero category and a volume of at least 64. Its name must be printable, must not start with a
 * blank, must differ from every other name and must be followed by four blanks.
 */
#include "storage/FactoryData.h"
#include "support/FactorySlots.h"
#include "synth/ParameterTable.h"
#include "synth/ProgramRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

// This size is declared alongside the image data and is compared with the constant the code uses.
extern "C" const int korvexFactoryImageSize;

namespace
{
// Returns the kNameLength name bytes of a factory slot, used in failure messages and in the check
// that names are unique.
std::string factoryName (int group, int slot)
{
    const auto record = factorySlot (group, slot);
    return std::string (record.begin() + kNameOffset, record.begin() + kNameOffset + kNameLength);
}
} // namespace

TEST (FactoryData, ImageHasItsSizeAndBothTags)
{
    const auto* image = FactoryData::image();
    EXPECT_EQ (korvexFactoryImageSize, FactoryData::kImageSize);
    EXPECT_EQ (std::memcmp (image, "Ruziz05 Data>", 13), 0);
    EXPECT_EQ (std::memcmp (image + FactoryData::kImageSize - 13, "<Ruziz05 Data", 13), 0);
    // Group 4 starts after the tag and four groups of kGroupBytes.
    EXPECT_EQ (FactoryData::group (4), image + 13 + 4 * kGroupBytes);
}

TEST (FactoryData, EveryByteLiesWithinItsParameterRange)
{
    const ParameterTable table;
    for (int group = 0; group < FactoryData::kNumGroups; ++group)
        for (int slot = 0; slot < kSlotsPerGroup; ++slot)
        {
            const auto record = factorySlot (group, slot);
            for (int byte = 0; byte < kProgramBytes; ++byte)
            {
                // Byte 100 shares its maximum entry with the program number.
                const int maximum = byte == 100 ? 0 : (int) table.getMaximum (byte);
                EXPECT_GE (record[(size_t) byte], table.getMinimum (byte)) << factoryName (group, slot) << " byte " << byte;
                EXPECT_LE (record[(size_t) byte], maximum) << factoryName (group, slot) << " byte " << byte;
            }
            EXPECT_EQ (record[kCategoryByte], 0) << factoryName (group, slot);
            EXPECT_GE (record[kVolumeByte], 64) << factoryName (group, slot);
        }
}

TEST (FactoryData, NamesArePrintableUniqueAndBlankPadded)
{
    std::set<std::string> names;
    for (int group = 0; group < FactoryData::kNumGroups; ++group)
        for (int slot = 0; slot < kSlotsPerGroup; ++slot)
        {
            const auto name = factoryName (group, slot);
            for (char c : name)
                EXPECT_TRUE (c >= 32 && c <= 126) << "group " << group << " slot " << slot;
            EXPECT_NE (name.front(), ' ') << "group " << group << " slot " << slot;
            // insert reports false in second when the name was already seen in any group.
            EXPECT_TRUE (names.insert (name).second) << "repeated name " << name;
            EXPECT_EQ (std::memcmp (factorySlot (group, slot).data() + kNameOffset + kNameLength, "    ", 4), 0) << name;
        }
}
