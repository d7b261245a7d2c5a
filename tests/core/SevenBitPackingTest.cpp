/*
 * Checks the seven-bit packing of a program record and the byte layouts of the system exclusive
 * dumps and requests. Each group of seven record bytes gets one header byte before it that holds
 * their top bits. The dumps wrap that packed record in a fixed header and F7.
 */
#include "synth/SevenBitPacking.h"
#include "synth/SysexMessages.h"

#include <gtest/gtest.h>

TEST (SevenBitPacking, BasicProgramSurvivesPackAndUnpack)
{
    const auto packed = packProgram (basicProgram());
    EXPECT_EQ (unpackSevenBit (packed.data()), basicProgram());
}

TEST (SevenBitPacking, BytesBelow128GiveZeroHeaders)
{
    ProgramRecord record {};
    for (size_t i = 0; i < record.size(); ++i)
        record[i] = (std::uint8_t) (i % 128);

    const auto packed = packProgram (record);
    // The 128 record bytes pack into 19 groups of eight, each starting with its header byte.
    for (size_t group = 0; group < 19; ++group)
        EXPECT_EQ (packed[group * 8], 0) << "group " << group;
}

TEST (SevenBitPacking, TopBitOfSecondGroupByteOneGoesToHeaderBitOne)
{
    ProgramRecord record {};
    record[8] = 200;   // the second group's byte 1

    const auto packed = packProgram (record);
    // Record byte 8 is the second byte of group 1, whose header is packed[8]: 200 sets header bit
    // one (value 2) and leaves 200-128 = 72 at packed[10].
    EXPECT_EQ (packed[8], 2);
    EXPECT_EQ (packed[10], 72);
    EXPECT_EQ (unpackSevenBit (packed.data())[8], 200);
}

TEST (SevenBitPacking, LastGroupHoldsBytes126And127ThenFiveZeros)
{
    ProgramRecord record {};
    record[126] = 0x11;
    record[127] = 0x22;

    const auto packed = packProgram (record);
    // The last group starts at packed[144] and holds only record bytes 126 and 127, so 147 to 151
    // are padding: 19*8 = 152.
    ASSERT_EQ (packed.size(), 152u);
    EXPECT_EQ (packed[145], 0x11);
    EXPECT_EQ (packed[146], 0x22);
    for (size_t i = 147; i < 152; ++i)
        EXPECT_EQ (packed[i], 0);
}

TEST (SysexMessages, LayoutsOfDumpsAndRequests)
{
    const auto editDump = packEditBufferDump (basicProgram());
    // 4 header bytes, 152 packed bytes and F7 make 157; the program dump adds bank and program
    // bytes, making 159.
    ASSERT_EQ (editDump.size(), 157u);
    EXPECT_EQ (std::vector<std::uint8_t> (editDump.begin(), editDump.begin() + 4), (std::vector<std::uint8_t> { 0xF0, 0x01, 0x32, 0x03 }));
    EXPECT_EQ (editDump.back(), 0xF7);

    const auto programDump = Sysex::programDump (4, 39, basicProgram());
    ASSERT_EQ (programDump.size(), 159u);
    EXPECT_EQ (std::vector<std::uint8_t> (programDump.begin(), programDump.begin() + 6), (std::vector<std::uint8_t> { 0xF0, 0x01, 0x32, 0x02, 4, 39 }));
    EXPECT_EQ (programDump.back(), 0xF7);

    EXPECT_EQ (Sysex::programRequest (4, 0), (std::vector<std::uint8_t> { 0xF0, 0x01, 0x32, 0x05, 0x04, 0x00, 0xF7 }));
    EXPECT_EQ (Sysex::editBufferRequest(), (std::vector<std::uint8_t> { 0xF0, 0x01, 0x32, 0x06, 0xF7 }));
    EXPECT_EQ (Sysex::globalsRequest(), (std::vector<std::uint8_t> { 0xF0, 0x01, 0x32, 0x0E, 0xF7 }));
}
