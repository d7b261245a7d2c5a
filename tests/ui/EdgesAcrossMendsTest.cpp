// Where the plug-in's roads meet, as a user, the host, another instance,
// another process and the synthesizer (on channel 5) come at it together:
// host changes queued while the library is written or a row is chosen, the
// library reached through a linked settings folder, kept changes of two
// pages and a lock another process holds, a cancelled receive's late answer
// against the host's program, the synthesizer's bend against the editor's
// closing.

#include "EditorFrameFixture.h"
#include "HeldLibraryLock.h"
#include "LibraryPageRig.h"
#include "WidgetTestSupport.h"

#include "library/LeftOverLibraries.h"
#include "support/HandClock.h"
#include "support/MessagePump.h"
#include "support/SynthRig.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <unistd.h>

namespace
{
using Sent = std::vector<Bytes>;

constexpr int kCutoffHost = 19;   // FILTER CUTOFF, 0-120, edit-buffer byte 17
constexpr int kCutoffByte = 17;
const juce::String kSavedNote = "The kept change is now saved in default_Lib..p5_l.";

juce::String joined (const juce::StringArray& names)
{
    return names.joinIntoString (", ");
}

// Another program holds this lock file, as one that hangs would, until release().
class LockHeldElsewhere
{
public:
    explicit LockHeldElsewhere (const juce::File& lockFile)
    {
        const auto scratch = ScratchFolder::current().getFolder();
        held = scratch.getChildFile ("held elsewhere");
        release_ = scratch.getChildFile ("release elsewhere");
        lockFile.getParentDirectory().createDirectory();
        if (! holder.start (juce::StringArray { KORVEX_LOCK_HOLDER, lockFile.getFullPathName(), held.getFullPathName(),
                                                release_.getFullPathName() }))
            return;
        while (! held.exists() && holder.isRunning())
            juce::Thread::sleep (5);
    }

    ~LockHeldElsewhere() { release(); }

    bool isHeld() const { return held.exists() && ! release_.exists(); }

    void release()
    {
        if (! held.exists() || release_.exists())
            return;
        release_.create();
        EXPECT_TRUE (holder.waitForProcessToFinish (10000));
    }

private:
    juce::File held, release_;
    juce::ChildProcess holder;
};

ProgramRecord editBufferNowOf (MidiCntrState& hub)
{
    const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
    return hub.getProgramGroup().getCurrent();
}
} // namespace

// ---- the library's kept changes, two instances, another process ------------------------

// Two instances in one process touch one program of the library while another
// process holds its lock: A renames it, B deletes it; both changes are kept,
// and A's page may go meanwhile (its editor closed: the process keeps its
// change). The lock freed, nobody acting, the rounds write A's change (made
// first), B is told its own was not made (its earlier message, answered or
// still up, gives way), a page that only shows the library is told nothing,
// and every page lists what the disk holds.
TEST (EdgesAcrossMends, TwoInstancesKeptChangesToOneProgramUnderAnotherProcesssLock)
{
    struct Case
    {
        const char* what;
        bool bMessageUp, aGoes;
    };
    const Case cases[] = {
        { "B's message answered", false, false },
        { "B's message still up", true, false },
        { "A's page gone", false, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const ScratchFolder run;
        writeDefaultLibrary (tenPrograms());
        const auto third = recordBlockGetName (tenPrograms(), 3).trimEnd();
        LibraryRig a, b, onlyShows;
        auto& writer = b.processor.getKeptLibraryWriter();
        {
            HeldLibraryLock held;
            ASSERT_TRUE (held.isHeld());
            a.renameRow (3, "From A");
            EXPECT_TRUE (a.question().endsWith ("The change is kept.")) << a.question();
            a.answer (kNo);
            b.removeRow (3);
            EXPECT_TRUE (b.question().endsWith ("The change is kept.")) << b.question();
            if (! c.bMessageUp)
                b.answer (kNo);
            if (c.aGoes)
                a.page.reset();   // its one more try fails as well
            EXPECT_TRUE (writer.isRetrying());
        }

        ASSERT_TRUE (pumpMessagesUntil ([&] { return ! writer.isRetrying(); }, 20000));
        auto expected = namesIn (tenPrograms());
        expected.set (3, "From A");
        EXPECT_EQ (joined (namesIn (onDisk())), joined (expected));
        for (auto* r : { &a, &b, &onlyShows })
        {
            if (r->page == nullptr)
                continue;
            EXPECT_EQ (joined (r->names()), joined (expected));
            EXPECT_FALSE (r->model().hasUnsavedEdits());
        }
        if (! c.aGoes)
        {
            EXPECT_FALSE (a.asking()) << a.question();
            EXPECT_EQ (a.page->getStatusLine().getText(), kSavedNote);
        }
        EXPECT_EQ (b.question(), "Not deleted: another instance renamed " + third + " first.");
        EXPECT_NE (b.page->getStatusLine().getText(), kSavedNote);
        EXPECT_FALSE (onlyShows.asking()) << onlyShows.question();
        EXPECT_EQ (onlyShows.page->getStatusLine().getText(), "");
        EXPECT_TRUE (LeftOverLibraries::files().isEmpty());
    }
}

// The settings folder is a link, and the library in it a link whose text
// climbs out of the folder it really lies in. Another process holds the lock
// it took beside the library's real path (where every link meets): an add
// is kept; once it lets go, the rounds write the add there, through the
// links, which stay links.
TEST (EdgesAcrossMends, AChangeKeptThroughLinksLandsWhereAnotherProcessLockedTheRealFile)
{
    const ScratchFolder run;
    const auto host = run.getFolder();
    const auto library = linkedSettingsFolderWithTenPrograms (run, "../Shared/lib.p5_l");
    ASSERT_FALSE (HasFailure());

    LibraryRig page;
    ASSERT_EQ (page.model().size(), 10);
    auto& writer = page.processor.getKeptLibraryWriter();
    {
        LockHeldElsewhere other (library.getSiblingFile (".lib.p5_l.lock"));
        ASSERT_TRUE (other.isHeld());
        page.addCurrent ("Kept", 3);
        EXPECT_EQ (page.question(), "Could not save default_Lib..p5_l: another program is using the library. The change is kept.");
        page.answer (kNo);
        EXPECT_EQ (recordBlockCount (LibraryFile::read (library).records), 10);
    }

    ASSERT_TRUE (pumpMessagesUntil ([&] { return ! writer.isRetrying(); }, 20000));
    EXPECT_TRUE (namesIn (LibraryFile::read (library).records).contains ("Kept"));
    EXPECT_EQ (recordBlockCount (LibraryFile::read (library).records), 11);
    EXPECT_EQ (page.page->getStatusLine().getText(), kSavedNote);
    EXPECT_TRUE (defaultLibraryFilePath().isSymbolicLink());
    EXPECT_TRUE (run.settingsFolder().isSymbolicLink());
    EXPECT_FALSE (host.getChildFile ("Shared").exists());
}

// ---- the library against the host's queued changes --------------------------------------

// A round of the kept-change writer acts for nobody: bringing another
// instance's program into a page whose row is chosen, it does not choose
// that row again, so the edit buffer stays as the user left it and a host
// change queued meanwhile (FILTER CUTOFF) is applied, not passed over as
// under a program that replaces the edit buffer. The round runs while a
// host's thread holds the host changes' turn (a host preset being restored
// there): it neither waits for that turn nor is held up by it.
TEST (EdgesAcrossMends, ARoundActsForNobodyWhileTheHostAutomatesAndRestores)
{
    writeDefaultLibrary (tenPrograms());
    LibraryRig here, other;
    auto& writer = here.processor.getKeptLibraryWriter();
    here.hub.setMidiChannel (5);
    {
        HeldLibraryLock held;
        here.addCurrent ("Kept", 3);   // chosen: it is the edit buffer
        here.answer (kNo);
    }
    other.addCurrent ("Other", 5);
    ASSERT_FALSE (other.asking()) << other.question();
    ASSERT_TRUE (here.model().hasSelectedRecord());
    const auto chosen = here.hub.getEditBuffer();
    ASSERT_NE (chosen[kCutoffByte], 90);

    here.processor.prepareToPlay (48000.0, 256);
    here.hub.getMessageCodeQueue().drain();
    std::atomic<bool> holding { false }, letGo { false }, released { false };
    std::thread restoring ([&] {
        const juce::ScopedLock inTurn (here.processor.getHostChangeLock());
        holding = true;
        for (int waited = 0; ! letGo && waited < 20000; waited += 5)   // let go at the latest after 20 s
            juce::Thread::sleep (5);
        released = true;
    });
    while (! holding)
        juce::Thread::sleep (1);
    setFromAnotherThread (here.processor, { { kCutoffHost, 0.75f } });
    EXPECT_FALSE (writer.retryNow());
    EXPECT_FALSE (released) << "the round waited for the host's turn";
    EXPECT_EQ (editBufferNowOf (here.hub), chosen) << "nothing replaced the edit buffer";
    letGo = true;
    restoring.join();
    ASSERT_TRUE (here.processor.waitUntilHostChangesApplied (10000));

    EXPECT_TRUE (here.names().contains ("Other"));
    EXPECT_TRUE (here.names().contains ("Kept"));
    auto expected = chosen;
    expected[kCutoffByte] = 90;
    EXPECT_EQ (here.hub.getEditBuffer(), expected);
    EXPECT_FLOAT_EQ (here.processor.getParameters()[kCutoffHost]->getValue(), 0.75f);
    for (const auto code : here.hub.getMessageCodeQueue().drain())
        EXPECT_NE (code, MessageCode::editBufferLoaded) << "a round loaded a program";
    here.processor.releaseResources();
}

// A LIBRARY row chosen from a library reached through a linked settings
// folder while the host automates (PROGRAM with program change on, a
// controller, FILTER CUTOFF, queued behind a busy worker): what the row does
// not bring back reaches the synthesizer on channel 5 before it, the queued
// cutoff is passed over, and the row is the edit buffer.
TEST (EdgesAcrossMends, ARowOfALibraryBehindALinkedFolderWinsOverQueuedHostChanges)
{
    const ScratchFolder run;
    const auto real = run.getFolder().getChildFile ("Real/PlugSettings");
    ASSERT_TRUE (real.createDirectory().wasOk());
    ASSERT_EQ (::symlink ("Real/PlugSettings", run.settingsFolder().getFullPathName().toRawUTF8()), 0);
    writeFile (real.getChildFile ("default_Lib..p5_l"), bytesOf (LibraryFile::buildImage (tenPrograms())));

    EmbeddedFonts fonts;
    SimulatedSynth synth;
    KorvexAudioProcessor processor (synth);
    auto& hub = processor.getHub();
    SynthRig::choosePorts (hub);
    hub.setMidiChannel (5);
    hub.setProgramChangeOption (true);
    LibClass page (processor);
    page.setBounds (0, 50, 1000, 528);
    page.openDefaultLibrary();
    ASSERT_EQ (page.getList().getModel().size(), 10);
    startAudio (processor);
    ASSERT_TRUE (processor.waitUntilHostChangesApplied (10000) && hub.getPorts().waitUntilSent (10000));
    synth.takeReceived();

    const auto row = factorySlot (1, 3);
    ASSERT_NE (row[kCutoffByte], 90);
    auto& list = page.getList();
    {
        const juce::ScopedLock holdingTheWorker (processor.getHostChangeLock());
        setFromAnotherThread (processor, { { 0, 83.0f / 399.0f }, { 59 + 74, 20.0f / 127.0f }, { kCutoffHost, 0.75f } });
        list.mouseDown (mouseAt (list, 100, 34 * 3 + 10));   // row 3
    }
    ASSERT_TRUE (processor.waitUntilHostChangesApplied (10000) && hub.getPorts().waitUntilSent (10000));

    EXPECT_EQ (hub.getEditBuffer(), row);
    EXPECT_EQ (hub.getCurrentLocation(), 83);
    EXPECT_FLOAT_EQ (processor.getParameters()[kCutoffHost]->getValue(), (float) row[kCutoffByte] / 120.0f);
    EXPECT_EQ (synth.takeReceived(), Sent ({ { 0xB4, 32, 2 }, { 0xC4, 3 }, { 0xB4, 74, 20 } }));
    EXPECT_TRUE (run.settingsFolder().isSymbolicLink());
    processor.releaseResources();
}

// ---- a cancelled receive against the host's program --------------------------------------

// A group receive is cancelled while its first answer is on its way; the host
// then automates PROGRAM (program change on) to that very location. The late
// answer (the synthesizer's program there, other bytes than the mirror's)
// comes after the host's program was loaded: it is passed over, so the edit
// buffer and the mirrored slot stay the host's program and PROGRAM reads what
// the host set. Once its time is out, the synthesizer's panel sending that
// program loads it.
TEST (EdgesAcrossMends, ACancelledReceivesLateAnswerNeverReplacesTheHostsProgram)
{
    ProcessorRig rig;
    HandClock clock (rig.hub);
    rig.hub.setMidiChannel (5);
    rig.hub.setProgramChangeOption (true);
    rig.synth.setAnswer (SimulatedSynth::Answer::whenPumped);
    constexpr int group = 2, location = group * kSlotsPerGroup;
    const auto mirrored = rig.hub.getGroupSlot (group, 0);
    auto synths = mirrored;
    synths[kCutoffByte] = (juce::uint8) ((synths[kCutoffByte] + 7) % 121);
    rig.synth.setProgram (location, synths);
    startAudio (rig.processor);
    ASSERT_TRUE (rig.settle());
    rig.synth.takeReceived();

    ASSERT_TRUE (rig.hub.startGroupReceive (0, group));
    ASSERT_TRUE (rig.settle());
    rig.hub.endGroupTransfer();   // CANCEL
    rig.synth.takeReceived();

    setFromAnotherThread (rig.processor, { { 0, (float) location / 399.0f } });
    ASSERT_TRUE (rig.settle());
    EXPECT_EQ (rig.synth.takeReceived(), Sent ({ { 0xB4, 32, group }, { 0xC4, 0 } }));
    EXPECT_EQ (rig.hub.getEditBuffer(), mirrored);

    clock.advance (ReceiveConversation::kAnswerTimeoutMs - 1);
    EXPECT_EQ (rig.synth.pumpAnswers(), 1);
    EXPECT_EQ (rig.hub.getEditBuffer(), mirrored);
    EXPECT_EQ (rig.hub.getGroupSlot (group, 0), mirrored);
    EXPECT_EQ (rig.hub.getCurrentLocation(), location);
    EXPECT_FLOAT_EQ (rig.processor.getParameters()[0]->getValue(), (float) location / 399.0f);

    clock.advance (ReceiveConversation::kAnswerTimeoutMs + 1);
    rig.synth.sendProgramDump (group, 0);
    EXPECT_EQ (rig.hub.getEditBuffer(), synths);
    EXPECT_EQ (rig.hub.getGroupSlot (group, 0), synths);
    rig.processor.releaseResources();
}

// ---- the synthesizer's bend against the editor's closing ----------------------------------

namespace
{
class PitchWheelAtTheClose : public EditorFrameTest
{
protected:
    void SetUp() override
    {
        skipAboutPage();
        silenceSynth();
        hub().setMidiChannel (5);
        openEditor();
        rig.synth.setAnswer (SimulatedSynth::Answer::never);
        hub().chooseInputPort (1);
    }

    void scrollPitchWheelUp (int steps)
    {
        auto& wheel = frame().getKeyboardBar().getPitchWheel();
        for (int i = 0; i < steps; ++i)
            wheel.mouseWheelMove (mouseAt (wheel, 15, 60), juce::MouseWheelDetails { 0.0f, 0.5f, false, false, false });
    }

    Sent takeSent()
    {
        EXPECT_TRUE (rig.settle());
        return rig.synth.takeReceived();
    }
};
} // namespace

// The wheel scrolled up on channel 5; the synthesizer's message comes in and
// the host closes the editor before the frame has shown it. The closing
// weighs it as the frame would have: the synthesizer's own bend on 5 is its
// own (nothing sent); the wheel's own bend coming back, or a bend on another
// channel, leaves the bend the wheel's to undo.
TEST_F (PitchWheelAtTheClose, ABendArrivedButNotYetShownCountsAtTheClose)
{
    const Sent centreOn5 { { 0xE4, 0x00, 0x40 } };
    struct Case
    {
        const char* what;
        Bytes synthSends;
        Sent sentWhenItCloses;
    };
    const Case cases[] = {
        { "the synthesizer's own bend on 5", { 0xE4, 0x00, 0x50 }, {} },
        { "the synthesizer's centre on 5", { 0xE4, 0x00, 0x40 }, {} },
        { "the wheel's own bend coming back", { 0xE4, 0x00, 0x43 }, centreOn5 },
        { "a bend on channel 7", { 0xE6, 0x00, 0x50 }, centreOn5 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        if (editor == nullptr)
            openEditor();
        pumpPendingMessages();
        takeSent();
        scrollPitchWheelUp (3);
        EXPECT_EQ (takeSent(), Sent ({ { 0xE4, 0x00, 0x41 }, { 0xE4, 0x00, 0x42 }, { 0xE4, 0x00, 0x43 } }));

        rig.synth.sendBytes (c.synthSends);   // the frame has not drained it yet
        editor.reset();
        EXPECT_EQ (takeSent(), c.sentWhenItCloses);
        hub().getMessageCodeQueue().drain();   // the next editor starts at rest
    }
}

// The wheel scrolled up on channel 5; then the host automates PITCHBEND (from
// its audio thread, through the queue): its bend goes to the synthesizer's
// channel after the wheel's. Where that is the wheel's channel, the bend
// there is the host's now, which the closing leaves alone (PITCHBEND reads it
// on); a bend the host sent to another channel (7, chosen meanwhile) leaves
// the wheel's bend its own, and so does the wheel scrolled again after the
// host's bend.
TEST_F (PitchWheelAtTheClose, TheHostsBendSinceIsTheHostsToUndo)
{
    const Sent centreOn5 { { 0xE4, 0x00, 0x40 } };
    struct Case
    {
        const char* what;
        int channelForTheHost;
        int scrolledAfter;
        Sent sentWhenItCloses;
    };
    const Case cases[] = {
        { "the host's bend on 5", 5, 0, {} },
        { "the host's bend on 7", 7, 0, centreOn5 },
        { "the host's bend on 5, then the wheel scrolled", 5, 1, centreOn5 },
    };
    startAudio (rig.processor);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        if (editor == nullptr)
            openEditor();
        hub().setMidiChannel (5);
        pumpPendingMessages();
        takeSent();
        scrollPitchWheelUp (3);
        takeSent();

        hub().setMidiChannel (c.channelForTheHost);
        setFromAnotherThread (rig.processor, { { 315, 0.25f } });
        ASSERT_TRUE (rig.processor.waitUntilHostChangesApplied (10000));
        EXPECT_EQ (takeSent(), Sent ({ { (juce::uint8) (0xE0 + c.channelForTheHost - 1), 0x00, 0x20 } }));
        scrollPitchWheelUp (c.scrolledAfter);
        takeSent();

        pumpPendingMessages();
        editor.reset();
        EXPECT_EQ (takeSent(), c.sentWhenItCloses);
        setFromAnotherThread (rig.processor, { { 315, 0.5f } });   // the next case's host bend is a change
        ASSERT_TRUE (rig.processor.waitUntilHostChangesApplied (10000));
    }
    rig.processor.releaseResources();
}

// Every kind of code the core may post is still waiting when the host closes
// the editor (a window of the frame open): the closing frame shows them while
// it is whole, harming nothing, and the next editor starts from the core's
// state, not from a key pressed in the last one (program search stays shut).
TEST_F (PitchWheelAtTheClose, CodesStillWaitingAtTheCloseAreTheClosingFrames)
{
    for (const auto window : { FrameWindow::midiSetup, FrameWindow::bankView, FrameWindow::presetManager })
    {
        if (editor == nullptr)
            openEditor();
        pumpPendingMessages();
        frame().openWindow (window);
        for (const auto code : { MessageCode::programSearchRequested, MessageCode::bulkReceiveDone, MessageCode::synthOnline,
                                 MessageCode::midiChannelChanged, MessageCode::editBufferLoaded, MessageCode::hostProgramSelected,
                                 MessageCode::bulkProgramReceived (2, 3), MessageCode::globalsRequested,
                                 MessageCode::programStored, MessageCode::locationChanged })
            hub().postMessageCode (code);
        editor.reset();
        EXPECT_EQ (hub().getMessageCodeQueue().size(), 0);

        openEditor();
        pumpPendingMessages();
        EXPECT_FALSE (frame().isOpen (FrameWindow::programSearch));
        editor.reset();
    }
}
