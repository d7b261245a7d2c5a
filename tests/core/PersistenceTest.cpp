#include "StorageFixture.h"

#include "plugin/KorvexAudioProcessor.h"
#include "storage/BanksFile.h"
#include "storage/FactoryData.h"

#include <cstring>

using PersistenceTest = StorageTest;

TEST_F (PersistenceTest, FilesOfOneProcessorAreReadByTheNext)
{
    const juce::String portName = juce::CharPointer_UTF8 ("Ger\xc3\xa4t MIDI 1");
    ProgramRecord changed = basicProgram();
    changed[0] = 77;

    {
        KorvexAudioProcessor first;
        EXPECT_EQ (settingsFile ("p5plugst.dat").getSize(), 400);

        auto& hub = first.getHub();
        hub.setGroupSlot (1, 2, changed);
        hub.setMidiChannel (5);

        // As the MIDI setup page does when it closes.
        hub.loadSavePorts (1);
        const std::string fresh = "NONE\x0F" "NONE\x10" "NONE\x11" "0\x12";
        EXPECT_EQ (readBytes (settingsFile ("prophet5plports.dat")), std::vector<juce::uint8> (fresh.begin(), fresh.end()));

        hub.getStoredPortNames().set (0, portName);
        hub.getStoredPortNames().set (1, portName);
        hub.loadSavePorts (1);
    }

    const auto banks = readBytes (settingsFile ("Ph5_data.dat"));
    ASSERT_EQ (banks.size(), 51226u);
    EXPECT_TRUE (BanksFile::isWhole (banks.data(), banks.size()));
    for (int g = 0; g < 5; ++g)
        EXPECT_EQ (0, std::memcmp (banks.data() + BanksFile::groupOffset (g + 5), FactoryData::group (g), kGroupBytes)) << g;

    KorvexAudioProcessor second;
    auto& hub = second.getHub();
    EXPECT_EQ (hub.getGroupSlot (1, 2), changed);
    EXPECT_EQ (hub.getMidiChannel(), 5);
    EXPECT_EQ (hub.getStoredPortNames()[0], portName);
    EXPECT_EQ (hub.getStoredPortNames()[1], portName);
}
