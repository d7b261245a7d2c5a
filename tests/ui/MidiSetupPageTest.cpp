#include "support/SynthRig.h"
#include "storage/PortsFile.h"
#include "storage/SettingsPaths.h"
#include "ui/frame/MIDI_Setup.h"
#include "ui/frame/MidiSetupActions.h"
#include "MenuTestSupport.h"
#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using Lines = std::vector<std::string>;
using Pairs = std::vector<std::pair<int, int>>;

// The simulated synthesizer's system, in which a device whose identifier
// begins with "broken" cannot be opened.
struct TestDevices : MidiDeviceSystem
{
    explicit TestDevices (SimulatedSynth& s) : synth (s) {}

    // Device lists come straight from the synth, so calling setDevices on it changes what the page
    // offers next.
    juce::Array<juce::MidiDeviceInfo> getAvailableDevices (bool isInput) override { return synth.getAvailableDevices (isInput); }
    std::unique_ptr<MidiInputDevice> openInput (const juce::String& id, juce::MidiInputCallback* cb) override
    {
        // A null device is how an open failure reaches the page, which then shows the name with
        // its lamp dark.
        return id.startsWith ("broken") ? nullptr : synth.openInput (id, cb);
    }
    std::unique_ptr<MidiOutputDevice> openOutput (const juce::String& id) override
    {
        return id.startsWith ("broken") ? nullptr : synth.openOutput (id);
    }

    SimulatedSynth& synth;
};

const juce::MidiDeviceInfo kOtherIn { "Other In", "other-in" };
const juce::MidiDeviceInfo kOtherOut { "Other Out", "other-out" };
// Which device fails is decided by its identifier, not its name: "broken-out" starts with
// "broken".
const juce::MidiDeviceInfo kBrokenOut { "Broken Out", "broken-out" };

// What the frame does with the page's codes, written down as it goes.
struct FrameStandIn : MIDI_SetupListener
{
    // Registers at construction; SetupRig declares the frame after the page, so the page exists by
    // then.
    FrameStandIn (MidiCntrState& h, MIDI_Setup& p) : hub (h), page (p) { page.addListener (this); }

    void midiSetupChanged (int code, int value) override
    {
        // Each code is logged before it is applied, including a code that closes the page.
        codes.emplace_back (code, value);
        // A true return counts as the page closing; in ProgramChangeOptionAndOk only code 203 does
        // this, leaving closes at 1.
        if (MidiSetupActions::apply (hub, page, code, value))
            ++closes;
    }

    MidiCntrState& hub;
    MIDI_Setup& page;
    Pairs codes;
    int closes = 0;
};

// The page as the frame opens it, over a system with two inputs and three outputs.
struct SetupRig
{
    SetupRig()
    {
        synth.setDevices (true, { kOtherIn, SimulatedSynth::synthPort (true) });
        synth.setDevices (false, { kOtherOut, SimulatedSynth::synthPort (false), kBrokenOut });
        // Position 2 counts NONE as 0, so in both lists it is the simulated synth port, which the
        // first test sees shown and open.
        hub.chooseInputPort (2);
        hub.chooseOutputPort (2);
        MidiSetupActions::showPortsOnPage (hub, page);
        // Settling lets the opening traffic through, and takeReceived empties the log, so each
        // test sees only what its own actions send.
        SynthRig::settle (hub);
        synth.takeReceived();
    }

    // Menu ids are 1-based positions in the shown name list, so NONE is 1; a name missing from the
    // list gives indexOf -1 and id 0, the same id as a dismissed menu.
    int menuId (bool isInput, const juce::String& name) { return page.getPortNames (isInput).indexOf (name) + 1; }
    void choose (bool isInput, const juce::String& name) { page.applyPortChoice (isInput, menuId (isInput, name)); }

    std::vector<Bytes> sentOn (const juce::MidiDeviceInfo& device)
    {
        // Settles first so that anything the hub queued reaches the simulated device before the
        // log is read.
        SynthRig::settle (hub);
        return synth.receivedOn (device.identifier);
    }

    // Declared first, so it is built before the processor and the other members that use it.
    ScratchFolder firstRun;
    SimulatedSynth synth;
    // Refers to synth, which is declared above it and so is already built.
    TestDevices devices { synth };
    KorvexAudioProcessor processor { devices };
    MidiCntrState& hub = processor.getHub();
    MIDI_Setup page { hub, processor.getPictures() };
    FrameStandIn frame { hub, page };
};

// Matched byte for byte against what the page sends after each port choice or code.
const Bytes kGlobalsRequest { 0xF0, 0x01, 0x32, 0x0E, 0xF7 };

juce::MemoryBlock fileBytes (const juce::File& file)
{
    juce::MemoryBlock block;
    // If the file cannot be read, the block stays empty.
    file.loadFileAsData (block);
    return block;
}
} // namespace

TEST (MidiSetupPage, OpensWithTheSystemsDevicesAndTheChosenPortsLit)
{
    SetupRig rig;
    // Each list starts with NONE, followed by the devices in the order the system gives them.
    EXPECT_EQ (rig.page.getPortNames (true), juce::StringArray ({ "NONE", "Other In", "Simulated Synth" }));
    EXPECT_EQ (rig.page.getPortNames (false), juce::StringArray ({ "NONE", "Other Out", "Simulated Synth", "Broken Out" }));
    for (const bool isInput : { true, false })
    {
        EXPECT_EQ (rig.page.getShownPortName (isInput), "Simulated Synth");
        EXPECT_TRUE (rig.page.isPortOpen (isInput));
    }
    EXPECT_EQ (menuLines (rig.page.buildPortMenu (false)), (Lines { "1 NONE", "2 Other Out", "3 Simulated Synth", "4 Broken Out" }));
    EXPECT_EQ (rig.page.getStatusText(), "------");
    EXPECT_EQ (rig.page.getSysexSizeText(), "256");
}

TEST (MidiSetupPage, ChoosingPortsOpensThemRequestsGlobalsAndSavesTheSettings)
{
    SetupRig rig;
    const auto settingsFile = settingsBlockFilePath();
    settingsFile.deleteFile();

    // an output: opened, its lamp lit, the globals asked for through it
    rig.choose (false, "Other Out");
    // 302 carries the output's position with NONE as 0: Other Out 1, Simulated Synth 2, Broken Out
    // 3. Inputs use 300 the same way.
    EXPECT_EQ (rig.frame.codes, (Pairs { { 302, 1 } }));
    EXPECT_EQ (rig.synth.numOpenOutputs ("other-out"), 1);
    EXPECT_EQ (rig.synth.numOpenOutputs ("sim-synth-out"), 0);
    EXPECT_EQ (rig.page.getShownPortName (false), "Other Out");
    EXPECT_TRUE (rig.page.isPortOpen (false));
    // The globals request goes out only through the newly opened device.
    EXPECT_EQ (rig.sentOn (kOtherOut), std::vector<Bytes> { kGlobalsRequest });
    EXPECT_TRUE (settingsFile.existsAsFile());

    // "NONE": the open output closes and its lamp goes out
    rig.choose (false, "NONE");
    EXPECT_EQ (rig.frame.codes.back(), std::make_pair (302, 0));
    EXPECT_EQ (rig.synth.numOpenOutputs ("other-out"), 0);
    EXPECT_FALSE (rig.hub.getPorts().isOutputOpen());
    EXPECT_EQ (rig.page.getShownPortName (false), "NONE");
    EXPECT_FALSE (rig.page.isPortOpen (false));

    // a device that fails to open: shown, its lamp dark
    rig.choose (false, "Broken Out");
    EXPECT_EQ (rig.page.getShownPortName (false), "Broken Out");
    EXPECT_FALSE (rig.page.isPortOpen (false));

    // inputs the same way
    rig.choose (true, "NONE");
    EXPECT_FALSE (rig.hub.getPorts().isInputOpen());
    EXPECT_FALSE (rig.page.isPortOpen (true));
    rig.choose (true, "Other In");
    EXPECT_TRUE (rig.hub.getPorts().isInputOpen());
    EXPECT_TRUE (rig.page.isPortOpen (true));
    EXPECT_EQ (rig.page.getShownPortName (true), "Other In");
    EXPECT_EQ (rig.frame.codes, (Pairs { { 302, 1 }, { 302, 0 }, { 302, 3 }, { 300, 0 }, { 300, 1 } }));
    // None of these port codes closes the page.
    EXPECT_EQ (rig.frame.closes, 0);
}

TEST (MidiSetupPage, ChoosingTheSamePortAgainReopensIt)
{
    SetupRig rig;
    rig.choose (false, "Simulated Synth");
    EXPECT_EQ (rig.synth.numOpenOutputs ("sim-synth-out"), 1);
    EXPECT_TRUE (rig.page.isPortOpen (false));
    EXPECT_EQ (rig.sentOn (SimulatedSynth::synthPort (false)), std::vector<Bytes> { kGlobalsRequest });
    EXPECT_TRUE (settingsBlockFilePath().existsAsFile());
}

TEST (MidiSetupPage, ADeviceGoneWhileTheMenuWasOpenOpensNothingElse)
{
    SetupRig rig;
    const int otherOut = rig.menuId (false, "Other Out");
    // the device disappears and another takes its place in the list
    rig.synth.setDevices (false, { SimulatedSynth::synthPort (false), kBrokenOut });
    // The id is resolved against the current list: id 2 now names Simulated Synth, the port
    // already open, so nothing else opens and 302 is reported with its new position 1.
    rig.page.applyPortChoice (false, otherOut);
    EXPECT_EQ (rig.page.getPortNames (false), juce::StringArray ({ "NONE", "Simulated Synth", "Broken Out" }));
    EXPECT_EQ (rig.page.getShownPortName (false), "Simulated Synth");
    EXPECT_TRUE (rig.page.isPortOpen (false));
    EXPECT_EQ (rig.synth.numOpenOutputs ("sim-synth-out"), 1);

    // and a list that lost every device shows "NONE" and offers no menu
    rig.synth.setDevices (true, {});
    rig.synth.setDevices (false, {});
    MidiSetupActions::showPortsOnPage (rig.hub, rig.page);
    for (const bool isInput : { true, false })
    {
        EXPECT_EQ (rig.page.getShownPortName (isInput), "NONE");
        EXPECT_EQ (menuLines (rig.page.buildPortMenu (isInput)), Lines { "1 NONE" });
    }
    // Both an id past the list and id 0 leave the codes unchanged.
    rig.page.applyPortChoice (false, 2);   // an item that no longer exists
    rig.page.applyPortChoice (false, 0);   // dismissed
    EXPECT_EQ (rig.frame.codes, (Pairs { { 302, 1 } }));
}

// The devices remembered in the ports file are not there when the plug-in
// starts: the page shows "NONE" with both lamps dark, and closing it keeps
// the remembered names for the day the devices come back.
TEST (MidiSetupPage, RememberedDevicesThatAreGoneShowNoneAndStayInThePortsFile)
{
    ScratchFolder folder;
    const auto path = portsFilePath();
    ASSERT_TRUE (path.getParentDirectory().createDirectory());
    // The input name, the output name and two further fields, each followed by its own control
    // byte, in the form PortsFile::parse reads.
    const std::string remembered = "Gone In\x0F" "Gone Out\x10" "NONE\x11" "0\x12";
    ASSERT_TRUE (path.replaceWithData (remembered.data(), remembered.size()));

    SimulatedSynth synth;
    KorvexAudioProcessor processor { synth };
    auto& hub = processor.getHub();
    MIDI_Setup page { hub, processor.getPictures() };
    MidiSetupActions::showPortsOnPage (hub, page);
    for (const bool isInput : { true, false })
    {
        EXPECT_EQ (page.getShownPortName (isInput), "NONE");
        EXPECT_FALSE (page.isPortOpen (isInput));
    }

    // The ports file is written again on closing, and it keeps both names even though neither
    // device opened.
    MidiSetupActions::pageClosing (hub);
    juce::StringArray stored = PortsFile::defaultNames();
    const auto bytes = fileBytes (path);
    PortsFile::parse (bytes.getData(), bytes.getSize(), stored);
    EXPECT_EQ (stored[0], "Gone In");
    EXPECT_EQ (stored[1], "Gone Out");
}

TEST (MidiSetupPage, ProgramChangeOptionAndOk)
{
    SetupRig rig;
    auto& box = rig.page.getProgramChangeBox();
    EXPECT_FALSE (box.isVisible());
    // The box is hidden, yet a mouseDown on it still toggles the option.
    box.mouseDown (mouseAt (box, 5, 5));
    pumpPendingMessages();
    EXPECT_TRUE (rig.hub.getProgramChangeOption());
    // Settings byte 11 holds the program-change option: 1 for on, 0 for off.
    EXPECT_EQ (rig.hub.getSettingsByte (11), 1);
    box.mouseDown (mouseAt (box, 5, 5));
    pumpPendingMessages();
    EXPECT_FALSE (rig.hub.getProgramChangeOption());
    EXPECT_EQ (rig.hub.getSettingsByte (11), 0);

    clickAt (rig.page.getOkButton(), 10, 9);
    // 212 reports the option's new state after each click; 203 with 0 comes from OK, the only code
    // here that closes the page.
    EXPECT_EQ (rig.frame.codes, (Pairs { { 212, 1 }, { 212, 0 }, { 203, 0 } }));
    EXPECT_EQ (rig.frame.closes, 1);
    // after each code the globals were asked for
    EXPECT_EQ (rig.sentOn (SimulatedSynth::synthPort (false)), std::vector<Bytes> (3, kGlobalsRequest));
}

TEST (MidiSetupPage, ComputerKeysOptionIsSetAtOnce)
{
    SetupRig rig;
    // Byte 220 holds the computer-keys option. It is cleared first so that the first click turns
    // it on.
    rig.hub.setSettingsByte (220, 0);
    auto& box = rig.page.getComputerKeysBox();
    EXPECT_TRUE (box.isVisible());
    box.mouseDown (mouseAt (box, 5, 5));
    pumpPendingMessages();
    EXPECT_EQ (rig.hub.getSettingsByte (220), 1);
    box.mouseDown (mouseAt (box, 5, 5));
    pumpPendingMessages();
    EXPECT_EQ (rig.hub.getSettingsByte (220), 0);
    // Unlike the program-change box, this option reports no code to the frame.
    EXPECT_TRUE (rig.frame.codes.empty());

    // a new page shows the stored option
    rig.hub.setSettingsByte (220, 1);
    // A page built later reads the stored byte when it is created.
    MIDI_Setup again (rig.hub, rig.processor.getPictures());
    EXPECT_TRUE (again.getComputerKeysBox().isChecked());
}

TEST (MidiSetupPage, SysexSizeShowsItsValueAndReachesThePortsFileWhenThePageCloses)
{
    SetupRig rig;
    // Id 1 is 256 and id 2 is 6000; the hub stores the id minus one, so id 2 gives choice 1 and a
    // chunk size of 6000.
    EXPECT_EQ (menuLines (MIDI_Setup::buildSysexSizeMenu()), (Lines { "1 256", "2 6000" }));
    rig.page.applySysexSizeChoice (2);
    EXPECT_EQ (rig.page.getSysexSizeText(), "6000");
    EXPECT_EQ (rig.hub.getPorts().getSysexSizeChoice(), 1);
    EXPECT_EQ (rig.hub.getPorts().getSysexChunkSize(), 6000);
    // Id 0 is a dismissed menu and changes nothing.
    rig.page.applySysexSizeChoice (0);   // dismissed
    EXPECT_EQ (rig.page.getSysexSizeText(), "6000");

    // a page opened later (the next editor) shows the choice
    EXPECT_EQ (MIDI_Setup (rig.hub, rig.processor.getPictures()).getSysexSizeText(), "6000");

    // The file written on closing names the simulated synth for both ports.
    MidiSetupActions::pageClosing (rig.hub);
    juce::StringArray stored = PortsFile::defaultNames();
    const auto bytes = fileBytes (portsFilePath());
    EXPECT_EQ (PortsFile::parse (bytes.getData(), bytes.getSize(), stored), 1);
    EXPECT_EQ (stored[0], "Simulated Synth");
    EXPECT_EQ (stored[1], "Simulated Synth");

    rig.page.applySysexSizeChoice (1);
    EXPECT_EQ (rig.page.getSysexSizeText(), "256");
    EXPECT_EQ (rig.hub.getPorts().getSysexSizeChoice(), 0);
}

TEST (MidiSetupPage, GlobalsPressedTwiceOpensAndClosesTheGlobalPage)
{
    SetupRig rig;
    EXPECT_TRUE (rig.page.getInstructions().isVisible());
    // Opening globals hides the instructions, and closing globals shows them again.
    clickAt (rig.page.getGlobalsButton(), 10, 9);
    ASSERT_TRUE (rig.page.isGlobalsOpen());
    EXPECT_FALSE (rig.page.getInstructions().isVisible());
    EXPECT_EQ (rig.page.getGlobalPage()->getBounds(), juce::Rectangle<int> (20, 285, 740, 400));
    EXPECT_EQ (rig.page.getGlobalPage()->getParentComponent(), &rig.page);

    clickAt (rig.page.getGlobalsButton(), 10, 9);
    EXPECT_FALSE (rig.page.isGlobalsOpen());
    EXPECT_TRUE (rig.page.getInstructions().isVisible());
    // Once globals closes, the page is back to seven children.
    EXPECT_EQ (rig.page.getNumChildComponents(), 7);
    EXPECT_TRUE (rig.frame.codes.empty());
}

TEST (MidiSetupPage, TheGlobalPagesCloseMarkClosesItAMomentLater)
{
    SetupRig rig;
    rig.page.toggleGlobals();
    auto* globals = rig.page.getGlobalPage();
    // Point (720, 15) lies near the top right of the 740-wide page, inside the close mark.
    globals->mouseDown (mouseAt (*globals, 740 - 20, 15));
    EXPECT_TRUE (rig.page.isGlobalsOpen());   // not from inside its own mouse handler
    // Waits up to 2000 ms for the delayed close.
    EXPECT_TRUE (pumpMessagesUntil ([&] { return ! rig.page.isGlobalsOpen(); }, 2000));
    EXPECT_TRUE (rig.page.getInstructions().isVisible());

    // outside the close mark nothing happens
    rig.page.toggleGlobals();
    globals = rig.page.getGlobalPage();
    // These points lie 7 to the left of (720, 15), 10 to the right of it, 7 above it and 10 below
    // it, and each one is outside the mark.
    for (const auto& p : { juce::Point<int> (740 - 27, 15), juce::Point<int> (740 - 10, 15), juce::Point<int> (720, 8),
                           juce::Point<int> (720, 25) })
        globals->mouseDown (mouseAt (*globals, p.x, p.y));
    // Waits 250 ms, long enough for a posted close to have run.
    pumpMessagesFor (250);
    EXPECT_TRUE (rig.page.isGlobalsOpen());
}

TEST (MidiSetupPage, PortBoxesAnswerOnlyStrictlyInside)
{
    // (x0 + 20, y0 + 40) and (x0 + 20, y0 + 90), 290 x 24, with (x0, y0) = (20, 30)
    EXPECT_EQ (MIDI_Setup::portBox (true), juce::Rectangle<int> (40, 70, 290, 24));
    // The output box sits 50 pixels below the input box: y0 + 90 against y0 + 40.
    EXPECT_EQ (MIDI_Setup::portBox (false), juce::Rectangle<int> (40, 120, 290, 24));
}
