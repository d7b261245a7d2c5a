// What a host sees of the built bundle, loaded the way a host loads it.
#include "HostSession.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

namespace
{
juce::File bundleUnderTest()
{
    return juce::File (juce::SystemStats::getEnvironmentVariable ("KORVEX_BUNDLE", {}));
}

class HostedPlugin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        session = std::make_unique<HostSession> (bundleUnderTest());
        ASSERT_TRUE (session->isLoaded()) << session->getError();
    }

    void TearDown() override { session.reset(); }

    juce::AudioPluginInstance& plugin() { return session->getInstance(); }

    std::unique_ptr<HostSession> session;
};

// Program parameter host index -> (program byte, maximum) for a few parameters.
struct Probe { int host; int byte; float maximum; };
const Probe kProbes[] = { { 19, 17, 120 }, { 2, 0, 120 }, { 5, 3, 1 }, { 21, 19, 2 }, { 55, 53, 6 }, { 1, 89, 127 } };

// The probed value of host program `program` as the bank block stores it.
float storedValue (const juce::MemoryBlock& bank, int program, const Probe& probe)
{
    const int stored = static_cast<const juce::uint8*> (bank.getData())[24 + program * 128 + probe.byte];
    return juce::jmin (1.0f, (float) stored / probe.maximum);
}

float hostReads (juce::AudioPluginInstance& plugin, const Probe& probe)
{
    return plugin.getParameters()[probe.host]->getValue();
}

// Selects a host program and waits until the host reads its values: they may
// reach the host's side through the message loop.
void selectProgramAndWait (juce::AudioPluginInstance& plugin, const juce::MemoryBlock& bank, int program)
{
    plugin.setCurrentProgram (program);
    pumpMessagesUntil ([&] {
        return plugin.getCurrentProgram() == program
            && std::all_of (std::begin (kProbes), std::end (kProbes), [&] (const Probe& probe) {
                   return std::abs (hostReads (plugin, probe) - storedValue (bank, program, probe)) <= 1.0e-6f;
               });
    }, 5000);

    // The host's side hands the echoes it still holds back to the plug-in
    // (it does so before saving, too), so none lands on a later edit.
    juce::MemoryBlock flushed;
    plugin.getStateInformation (flushed);
}
} // namespace

TEST_F (HostedPlugin, FactoryIdentity)
{
    const auto factory = session->readFactory();
    EXPECT_EQ (factory.vendor, "Tallowmere");
    EXPECT_EQ (factory.email, "");
    EXPECT_EQ (factory.flags & 0x10, 0x10);   // Unicode
    ASSERT_EQ (factory.classes.size(), 2u);

    const juce::uint32 qvnm = 0x51766e6d, vx4t = 0x56783474;   // "Qvnm", "Vx4t"
    for (const auto& c : factory.classes)
    {
        SCOPED_TRACE (c.category.toStdString());
        EXPECT_EQ (c.name, "Velmarine");
        EXPECT_EQ (c.subCategories, "Fx");
        EXPECT_EQ (c.version, "1.4.1");
        EXPECT_EQ (c.sdkVersion, "VST 3.7.2");
        EXPECT_EQ (c.id[0], 0xABCDEF01u);
        EXPECT_EQ (c.id[2], qvnm);
        EXPECT_EQ (c.id[3], vx4t);
    }
    EXPECT_EQ (factory.classes[0].category, "Audio Module Class");
    EXPECT_EQ (factory.classes[0].id[1], 0x9182FAEBu);
    EXPECT_EQ (factory.classes[1].category, "Component Controller Class");
    EXPECT_EQ (factory.classes[1].id[1], 0x1234ABCDu);
}

TEST_F (HostedPlugin, DescriptionAndBuses)
{
    const auto& d = session->getDescription();
    EXPECT_EQ (d.manufacturerName, "Tallowmere");
    EXPECT_EQ (d.name, "Velmarine");
    EXPECT_EQ (d.category, "Fx");
    EXPECT_EQ (d.version, "1.4.1");

    EXPECT_EQ (plugin().getBusCount (true), 1);
    EXPECT_EQ (plugin().getBusCount (false), 1);
    EXPECT_EQ (plugin().getChannelCountOfBus (true, 0), 2);
    EXPECT_EQ (plugin().getChannelCountOfBus (false, 0), 2);
}

TEST_F (HostedPlugin, ParametersAndPrograms)
{
    const auto& parameters = plugin().getParameters();
    // 317 of the processor's own, then the wrapper's Bypass and Program.
    ASSERT_EQ (parameters.size(), 319);

    struct Name { int index; const char* name; };
    const Name names[] = { { 0, "PROGRAM" }, { 1, "VOLUME" }, { 20, "FILTER RESONANCE " }, { 40, "AFTCH  FILTER" },
                           { 59, "CC# 0" }, { 186, "CC# 127" }, { 187, "AT# 0" }, { 314, "AT# 127" },
                           { 315, "PITCHBEND" }, { 316, "CHANNELPRESS" } };
    for (const auto& n : names)
        EXPECT_EQ (parameters[n.index]->getName (128), n.name) << n.index;

    EXPECT_EQ (plugin().getNumPrograms(), 40);
    const auto live = session->readProgramNamesLive();
    ASSERT_EQ (live.size(), 40);
    for (int i = 0; i < 40; ++i)
    {
        EXPECT_EQ (plugin().getProgramName (i), live[i]) << i;
        EXPECT_TRUE (live[i].isNotEmpty()) << i;
    }
}

TEST_F (HostedPlugin, BankBlockInsideTheStateWrapper)
{
    const auto bank = session->readComponentState();
    ASSERT_GE (bank.getSize(), 5273u);
    EXPECT_EQ (0, std::memcmp (bank.getData(), "Ph_5KorvexBankVersion100", 24));
    EXPECT_EQ (static_cast<const juce::uint8*> (bank.getData())[5272], 0);
}

TEST_F (HostedPlugin, AudioPassesThroughAndNoMidiComesBack)
{
    plugin().prepareToPlay (48000.0, 512);
    juce::AudioBuffer<float> audio (2, 512);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 512; ++i)
            audio.setSample (ch, i, 0.5f * std::sin (0.02f * (float) i + (float) ch));
    const juce::AudioBuffer<float> original (audio);

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    midi.addEvent (juce::MidiMessage::noteOff (1, 60), 100);
    plugin().processBlock (audio, midi);

    EXPECT_TRUE (midi.isEmpty());
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 512; ++i)
            ASSERT_FLOAT_EQ (audio.getSample (ch, i), original.getSample (ch, i)) << ch << " " << i;
    plugin().releaseResources();
}

TEST_F (HostedPlugin, ProgramNamesFollowABankBlockAtOnce)
{
    auto bank = session->readComponentState();
    ASSERT_GE (bank.getSize(), 5273u);

    // Rename every program in the block, as another instance would have saved it.
    auto* bytes = static_cast<char*> (bank.getData());
    for (int slot = 0; slot < 40; ++slot)
    {
        const auto name = juce::String ("Restored ") + juce::String (slot).paddedLeft ('0', 2);
        std::memset (bytes + 24 + slot * 128 + 65, ' ', 16);
        std::memcpy (bytes + 24 + slot * 128 + 65, name.toRawUTF8(), (size_t) name.length());
    }
    session->writeComponentState (bank);

    const auto live = session->readProgramNamesLive();
    ASSERT_EQ (live.size(), 40);
    EXPECT_EQ (live[0], "Restored 00");
    EXPECT_EQ (live[39], "Restored 39");
}

TEST_F (HostedPlugin, ValuesAHostReadsFollowAProgramSelection)
{
    const auto bank = session->readComponentState();

    for (int program : { 5, 17, 0 })
    {
        selectProgramAndWait (plugin(), bank, program);
        EXPECT_EQ (plugin().getCurrentProgram(), program);

        for (const auto& probe : kProbes)
            EXPECT_NEAR (hostReads (plugin(), probe), storedValue (bank, program, probe), 1.0e-6)
                << "program " << program << " host " << probe.host;
    }
}

namespace
{
// The host's values of the program parameters (host indexes 1-58).
std::vector<float> programValues (juce::AudioPluginInstance& plugin)
{
    std::vector<float> values;
    for (int h = 1; h < 59; ++h)
        values.push_back (plugin.getParameters()[h]->getValue());
    return values;
}

// Waits until the host reads `expected`; they may reach it through the message loop.
void expectProgramValues (juce::AudioPluginInstance& plugin, const std::vector<float>& expected)
{
    const auto matches = [&] {
        const auto now = programValues (plugin);
        for (size_t i = 0; i < now.size(); ++i)
            if (std::abs (now[i] - expected[i]) > 1.0e-6f)
                return false;
        return true;
    };
    pumpMessagesUntil (matches, 5000);
    const auto now = programValues (plugin);
    for (size_t i = 0; i < now.size(); ++i)
        EXPECT_NEAR (now[i], expected[i], 1.0e-6) << "host " << i + 1;
}
} // namespace

TEST_F (HostedPlugin, AReopenedProjectHasTheProgramBeingEdited)
{
    // The project as saved: host program 5 selected, "FILTER CUTOFF" edited.
    selectProgramAndWait (plugin(), session->readComponentState(), 5);
    plugin().getParameters()[19]->setValue (0.25f);   // 30 of 120
    const auto saved = programValues (plugin());
    juce::MemoryBlock project;
    plugin().getStateInformation (project);

    // The DAW reopens it: a new instance, then the saved state.
    session.reset();
    session = std::make_unique<HostSession> (bundleUnderTest());
    ASSERT_TRUE (session->isLoaded()) << session->getError();
    plugin().setStateInformation (project.getData(), (int) project.getSize());

    expectProgramValues (plugin(), saved);
    EXPECT_FLOAT_EQ (plugin().getParameters()[19]->getValue(), 0.25f);
    EXPECT_EQ (plugin().getCurrentProgram(), 5);
}

TEST_F (HostedPlugin, RestoringTheStateBringsBackEveryProgramValue)
{
    // What a plug-in validator does: save, change every parameter, restore.
    const auto before = programValues (plugin());
    juce::MemoryBlock state;
    plugin().getStateInformation (state);

    juce::Random random (17);
    for (int h = 1; h < 59; ++h)
        plugin().getParameters()[h]->setValue (random.nextFloat());
    pumpPendingMessages();

    plugin().setStateInformation (state.getData(), (int) state.getSize());
    expectProgramValues (plugin(), before);
}

TEST_F (HostedPlugin, ARestoredStateWinsOverValuesSetBeforeIt)
{
    // What a plug-in validator does at its strictest: with audio prepared and
    // running, for each parameter a value set from a second thread, then the
    // saved state restored on the message thread and every parameter read at
    // once; at the end, once the plug-in has applied whatever it still held,
    // everything read and saved again.
    constexpr int kOwnParameters = 317;
    const auto readOwn = [this] {
        std::vector<float> values;
        for (int h = 0; h < kOwnParameters; ++h)
            values.push_back (plugin().getParameters()[h]->getValue());
        return values;
    };

    plugin().prepareToPlay (48000.0, 512);
    juce::AudioBuffer<float> audio (2, 512);
    juce::MidiBuffer midi;

    // Saved with live values away from their defaults: a location, a
    // controller, a poly pressure, pitch bend, channel pressure, an edit;
    // each a value of its parameter, so that what the host keeps is what the
    // plug-in reads.
    for (const auto& [h, x] : { std::pair { 0, 41.0f / 399.0f }, { 133, 1.0f }, { 247, 64.0f / 127.0f },
                                { 315, 4096.0f / 16383.0f }, { 316, 1.0f }, { 19, 30.0f / 120.0f } })
        plugin().getParameters()[h]->setValue (x);
    plugin().processBlock (audio, midi);
    juce::MemoryBlock state;
    plugin().getStateInformation (state);
    const auto saved = readOwn();
    ASSERT_FLOAT_EQ (saved[133], 1.0f);

    juce::Random random (3);
    for (int h = 0; h < kOwnParameters; ++h)
    {
        const float x = random.nextFloat();
        std::thread ([this, h, x] { plugin().getParameters()[h]->setValue (x); }).join();
        plugin().processBlock (audio, midi);

        plugin().setStateInformation (state.getData(), (int) state.getSize());
        const auto now = readOwn();
        for (int read = 0; read < kOwnParameters; ++read)
            ASSERT_EQ (now[(size_t) read], saved[(size_t) read]) << "host " << read << " after setting host " << h;
    }

    // Saving applies what is still queued: nothing from before a restore is left.
    EXPECT_EQ (session->readComponentState(), HostSession::componentStateOf (state));
    EXPECT_EQ (readOwn(), saved);
    plugin().releaseResources();
}
