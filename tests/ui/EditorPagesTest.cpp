/*
 * Tests the MIDI setup page, the program search and the frame's menus inside an open editor,
 * driving them by key presses, commands, menu choices, clicks and posted codes. Each test checks
 * what the frame shows, what the ports and settings files hold afterwards and what the simulated
 * synthesizer received. The fixture opens the editor and empties the synthesizer's record before a
 * test starts, so every call to sent() returns only messages caused since the last call.
 */
#include "EditorFrameFixture.h"
#include "WidgetTestSupport.h"

#include "storage/FileBytes.h"
#include "storage/PortsFile.h"
#include "storage/SettingsPaths.h"
#include "support/RepaintRecorder.h"
#include "ui/controls/MsgCont.h"
#include "ui/frame/FrameMenus.h"
#include "ui/frame/MIDI_Setup.h"
#include "ui/frame/ProgramSearch.h"

// The MIDI setup page, the program search and the menus inside the editor.

namespace
{
constexpr int kEscape = 27;
constexpr int kF7 = 206;
// The one message the setup page sends on opening; tests compare whole lists of sent messages
// against it.
const Bytes kGlobalsRequest { 0xF0, 0x01, 0x32, 0x0E, 0xF7 };

struct EditorPages : EditorFrameTest
{
    // The order matters: pending messages are pumped and the rig settled before takeReceived drops
    // the record, so whatever opening the editor sent is gone when the test begins.
    void SetUp() override
    {
        skipAboutPage();
        openEditor();
        pumpPendingMessages();
        rig.settle();
        rig.synth.takeReceived();
    }

    MIDI_Setup* setupPage() { return frame().windowAs<MIDI_Setup> (FrameWindow::midiSetup); }
    ContainerClass* search() { return frame().windowAs<ContainerClass> (FrameWindow::programSearch); }

    // Settles the rig first so messages still on their way arrive, then takes and clears the
    // record; a bare call, as some tests make, just discards what came before.
    std::vector<Bytes> sent()
    {
        rig.settle();
        return rig.synth.takeReceived();
    }
};

juce::Image plateOf (EditBar& bar)
{
    // Only the plate area, at scale 1, so snapshots from two editors can be compared pixel by
    // pixel.
    return bar.createComponentSnapshot (bar.getPlateBounds(), true, 1.0f);
}

bool samePixels (const juce::Image& a, const juce::Image& b)
{
    // Images of different sizes differ without looking at pixels; otherwise every pixel is
    // compared and the first mismatch ends the loop.
    if (a.getBounds() != b.getBounds())
        return false;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;
    return true;
}
} // namespace

TEST_F (EditorPages, MidiSetupOpensByF7TakesTheKeysAndClosesByEscape)
{
    EXPECT_TRUE (frame().keyPlayKeyPressed (0, kF7, false, false, false, false));
    auto* page = setupPage();
    ASSERT_NE (page, nullptr);
    // The frame reports this id while the page is open; the Escape below is passed the same id,
    // and the id returns to 0 once the page is gone.
    EXPECT_EQ (frame().getWindowId(), 107);
    EXPECT_EQ (page->getBounds(), frame().getLocalBounds());
    EXPECT_EQ (page->getShownPortName (false), "Simulated Synth");
    EXPECT_TRUE (page->isPortOpen (false));
    EXPECT_EQ (sent(), std::vector<Bytes> { kGlobalsRequest });

    // the synthesizer's state reaches the page's link line
    pumpMessagesUntil ([&] { return page->getStatusText() == "SEQUENTIAL:  PROPHET~5/10 ON-LINE"; }, 2000);
    // The wait's result is not asserted, so this line reports a timeout with the text actually
    // shown.
    EXPECT_EQ (page->getStatusText(), "SEQUENTIAL:  PROPHET~5/10 ON-LINE");

    // closing with the global page open deletes both
    page->toggleGlobals();
    // The safe pointer turns null when the global page is deleted, so the check below proves the
    // deletion without touching a freed object.
    const juce::Component::SafePointer<juce::Component> globals (page->getGlobalPage());
    // Deleted here so that the file existing afterwards proves the close wrote it.
    portsFilePath().deleteFile();
    EXPECT_TRUE (frame().keyPlayKeyPressed (107, kEscape, false, false, false, false));
    EXPECT_EQ (globals.getComponent(), nullptr);
    EXPECT_FALSE (frame().isOpen (FrameWindow::midiSetup));
    EXPECT_EQ (frame().findWindow (FrameWindow::midiSetup), nullptr);
    EXPECT_EQ (frame().getWindowId(), 0);
    EXPECT_TRUE (portsFilePath().existsAsFile()) << "closing the page writes the ports file";
}

// The host closes the editor while the MIDI setup page is open: the
// SysEx size and the ports chosen there reach the ports file all the same,
// so the next instance starts with them.
TEST_F (EditorPages, ClosingTheEditorOverTheMidiPageKeepsItsChoicesInThePortsFile)
{
    frame().runCommand (77);   // MIDI
    auto* page = setupPage();
    ASSERT_NE (page, nullptr);
    page->applySysexSizeChoice (2);   // 6000
    page->applyPortChoice (false, 2);   // the synthesizer's output again
    portsFilePath().deleteFile();

    // Destroys the editor while the setup page is still open.
    editor.reset();
    ASSERT_TRUE (portsFilePath().existsAsFile());
    // Parsing starts from the default names; index 1 must then hold the output port chosen above.
    juce::StringArray stored = PortsFile::defaultNames();
    const auto bytes = FileBytes::read (portsFilePath(), PortsFile::kMaxBytes);
    EXPECT_EQ (PortsFile::parse (bytes.getData(), bytes.getSize(), stored), 1);
    EXPECT_EQ (stored[1], "Simulated Synth");

    // An editor closed with the page shut writes nothing more.
    openEditor();
    // Deleted after reopening, so any write made when this editor closes would show.
    portsFilePath().deleteFile();
    editor.reset();
    EXPECT_FALSE (portsFilePath().existsAsFile());
}

TEST_F (EditorPages, MidiSetupCodesReachTheHubAndOkCloses)
{
    frame().runCommand (77);   // MIDI
    auto* page = setupPage();
    ASSERT_NE (page, nullptr);
    // Discards the request sent when the page opened.
    sent();

    page->applyPortChoice (false, 1);   // "NONE"
    EXPECT_FALSE (hub().getPorts().isOutputOpen());
    EXPECT_FALSE (page->isPortOpen (false));
    page->applyPortChoice (false, 2);   // the synthesizer again
    EXPECT_TRUE (page->isPortOpen (false));
    EXPECT_EQ (sent(), std::vector<Bytes> { kGlobalsRequest });   // the first went nowhere

    // Deleted so that its existing after OK proves OK stored the settings.
    settingsBlockFilePath().deleteFile();
    clickAt (page->getOkButton(), 10, 9);
    EXPECT_FALSE (frame().isOpen (FrameWindow::midiSetup));
    EXPECT_TRUE (settingsBlockFilePath().existsAsFile());
    EXPECT_EQ (frame().getWindowId(), 0);

    // the same command toggles; nothing opens while a group transfer runs
    frame().runCommand (77);
    // The second command closes what the first opened.
    frame().runCommand (77);
    EXPECT_FALSE (frame().isOpen (FrameWindow::midiSetup));
    // Set directly to fake a running transfer and cleared again so later commands behave normally.
    hub().getGroupTransfer().active = true;
    frame().runCommand (77);
    EXPECT_FALSE (frame().isOpen (FrameWindow::midiSetup));
    hub().getGroupTransfer().active = false;
}

// A global dump that arrives while the global page is open repaints it.
TEST_F (EditorPages, AGlobalDumpRepaintsTheOpenGlobalPage)
{
    frame().runCommand (77);   // MIDI
    auto* page = setupPage();
    ASSERT_NE (page, nullptr);
    page->toggleGlobals();
    ASSERT_NE (page->getGlobalPage(), nullptr);
    pumpMessagesFor (50);
    // Clears what was sent while the page and its global page opened.
    sent();

    // Attached only now, so repaints from opening the page are not counted.
    RepaintRecorder repaints (*page->getGlobalPage());
    rig.synth.setGlobal (1, 80);
    rig.synth.sendGlobalDump();
    EXPECT_TRUE (pumpMessagesUntil ([&] { return repaints.wholeComponent; }, 2000));
    EXPECT_EQ (hub().getGlobal (1), 80);
}

TEST_F (EditorPages, ProgramSearchOpensFromKeysMenuAndDisplayAndClosesItself)
{
    frame().runCommand (77);
    ASSERT_TRUE (frame().isOpen (FrameWindow::midiSetup));

    // Ctrl+F in the front panel only: the page has the keys
    EXPECT_FALSE (frame().keyPlayKeyPressed (107, 'F', false, false, true, true));
    EXPECT_FALSE (frame().isOpen (FrameWindow::programSearch));

    FrameMenus::applyEditChoice (frame().menuContext(), 1315);   // EDIT "Select Program by Name"
    ASSERT_TRUE (frame().isOpen (FrameWindow::programSearch));
    EXPECT_FALSE (frame().isOpen (FrameWindow::midiSetup)) << "the search closes the page first";
    EXPECT_EQ (search()->getBounds(), frame().getLocalBounds());
    EXPECT_EQ (frame().getWindowId(), 0);

    search()->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    pumpPendingMessages();
    EXPECT_FALSE (frame().isOpen (FrameWindow::programSearch));
    EXPECT_EQ (frame().findWindow (FrameWindow::programSearch), nullptr);

    EXPECT_TRUE (frame().keyPlayKeyPressed (0, 'f', false, false, true, true));
    EXPECT_TRUE (frame().isOpen (FrameWindow::programSearch));
    // A click on the search page at this point closes it; the close takes effect once pending
    // messages are pumped.
    search()->mouseDown (mouseAt (*search(), 10, 600));
    pumpPendingMessages();
    EXPECT_FALSE (frame().isOpen (FrameWindow::programSearch));

    // a click on the program display; not while a group transfer runs
    hub().getGroupTransfer().active = true;
    // With a transfer marked active, the same posted code opens nothing; after clearing the flag
    // it opens the search.
    post (0x52300000);
    EXPECT_FALSE (frame().isOpen (FrameWindow::programSearch));
    hub().getGroupTransfer().active = false;
    post (0x52300000);
    EXPECT_TRUE (frame().isOpen (FrameWindow::programSearch));
}

TEST_F (EditorPages, MenuItemsReachTheFrame)
{
    // One context serves every menu call below.
    const auto context = frame().menuContext();
    FrameMenus::applyFileChoice (context, 3);
    EXPECT_TRUE (frame().isOpen (FrameWindow::about));
    FrameMenus::applyFileChoice (context, 3);
    EXPECT_FALSE (frame().isOpen (FrameWindow::about));

    // A fixed size and a settled layout make the scroll positions below repeatable.
    frame().setSize (1000, 644);
    settleLayout();
    FrameMenus::applyPageChoice (context, 3);   // "Mixer            F3"
    EXPECT_EQ (panelHost().getScrollBar().getPosition(), 711);
    FrameMenus::applyPageChoice (context, 1);
    EXPECT_EQ (panelHost().getScrollBar().getPosition(), 0);

    // Ctrl+T sends the edit buffer; with no output open the message box says so
    EXPECT_TRUE (frame().keyPlayKeyPressed (0, 'T', false, false, true, true));
    const auto dumps = sent();
    ASSERT_EQ (dumps.size(), 1u);
    // Only the first four bytes and the total length of the dump are checked.
    EXPECT_EQ (firstBytes (dumps[0], 4), (Bytes { 0xF0, 0x01, 0x32, 0x03 }));
    EXPECT_EQ (dumps[0].size(), 157u);

    // After this choice no output is open, so the send only puts up the message box.
    hub().chooseOutputPort (0);
    FrameMenus::applySendChoice (context, 1);
    ASSERT_NE (frame().getMessageBox(), nullptr);
    EXPECT_EQ (frame().getMessageBox()->getText(), "No MIDI Out Port is open: the program was not sent.");
}

TEST_F (EditorPages, ModelShowsInTheNextEditor)
{
    // Reset to 0 and reopened so the first snapshot shows the plate for stored model 0.
    hub().setSettingsInt32 (SettingsBlock::kModel, 0);
    editor.reset();
    openEditor();
    const auto prophet5 = plateOf (frame().getProgramBar());

    FrameMenus::applyModelChoice (hub(), 2);
    // Menu choice 2 is stored as 1.
    EXPECT_EQ (hub().getSettingsInt32 (SettingsBlock::kModel), 1);
    // The stored model does not change an editor already open; only the next editor, opened below,
    // shows a different plate.
    EXPECT_TRUE (samePixels (plateOf (frame().getProgramBar()), prophet5)) << "the open editor keeps its plate";

    editor.reset();
    openEditor();
    EXPECT_FALSE (samePixels (plateOf (frame().getProgramBar()), prophet5));
}
