#include "StorageFixture.h"

#include "plugin/KorvexAudioProcessor.h"
#include "storage/BanksFile.h"
#include "support/FactorySlots.h"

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
        EXPECT_EQ (readBytes (settingsFile ("prophet5plports.dat")), bytesOfText (kFreshPortsFile));

        hub.getStoredPortNames().set (0, portName);
        hub.getStoredPortNames().set (1, portName);
        hub.loadSavePorts (1);
    }

    const auto banks = readBytes (settingsFile ("Ph5_data.dat"));
    ASSERT_EQ (banks.size(), 51226u);
    EXPECT_TRUE (BanksFile::isWhole (banks.data(), banks.size()));
    for (int g = 0; g < 5; ++g)
    {
        const auto at = BanksFile::groupOffset (g + 5);
        EXPECT_EQ (slice (banks, at, at + kGroupBytes), factoryGroup (g)) << g;
    }

    KorvexAudioProcessor second;
    auto& hub = second.getHub();
    EXPECT_EQ (hub.getGroupSlot (1, 2), changed);
    EXPECT_EQ (hub.getMidiChannel(), 5);
    EXPECT_EQ (hub.getStoredPortNames()[0], portName);
    EXPECT_EQ (hub.getStoredPortNames()[1], portName);
}

// The keyboard's velocity as the selector left it, the click-height modes
// among them, is the next session's.
TEST_F (PersistenceTest, TheNoteVelocityOfOneSessionIsTheNextOnes)
{
    for (const int velocity : { 0, 3, 5, 19, 127 })
    {
        SCOPED_TRACE (velocity);
        {
            KorvexAudioProcessor first;
            first.getHub().setSettingsByte (SettingsBlock::kVelocity, velocity);
        }
        KorvexAudioProcessor second;
        EXPECT_EQ (second.getHub().getSettingsByte (SettingsBlock::kVelocity), velocity);
    }
}

// A processor that changed no setting leaves the settings file alone (another
// instance may have written it meanwhile); one that changed a setting writes it.
TEST_F (PersistenceTest, SettingsFileIsWrittenOnlyWhenItChanged)
{
    { KorvexAudioProcessor first; }
    const auto path = settingsFile ("p5plugst.dat");
    ASSERT_EQ (path.getSize(), 400);

    // Another instance writes while this one is open: an unchanged
    // processor does not put its own older copy back.
    auto other = readBytes (path);
    other[6] = 9;
    {
        KorvexAudioProcessor unchanged;
        writeBytes (path, other);
    }
    EXPECT_EQ (readBytes (path), other);

    {
        KorvexAudioProcessor changing;
        changing.getHub().setMidiChannel (3);
    }
    EXPECT_EQ (readBytes (path)[6], 3);
}

// A host scanning plug-ins creates processors by the dozen: none of them may
// install its look (which starts the desktop, on Linux a child process that
// reads the theme) before an editor opens.
TEST_F (PersistenceTest, AProcessorInstallsNoLookUntilAnEditorOpens)
{
    const auto ourLook = [] { return dynamic_cast<EmbeddedFonts::Look*> (&juce::LookAndFeel::getDefaultLookAndFeel()) != nullptr; };
    KorvexAudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);
    juce::AudioBuffer<float> audio (2, 512);
    juce::MidiBuffer midi;
    processor.processBlock (audio, midi);
    juce::MemoryBlock state;
    processor.getStateInformation (state);
    processor.setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_FALSE (ourLook());

    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
    EXPECT_TRUE (ourLook());
}
