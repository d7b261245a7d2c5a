/*
 * Tests how the editor frame takes the codes posted to the hub's message-code queue and turns them
 * into what the panel, the keyboard bar, the link line and the bank grid show. Each test opens an
 * editor through the EditorFrameTest fixture, posts codes, and pumps the message loop so that the
 * frame drains the queue. A code posted without pumping waits until the next drain. Most tests
 * silence the synthesizer first so that its global dump cannot change what is checked. Several
 * tests end by settling the rig and checking that the synthesizer received nothing, since a shown
 * value must not be sent back.
 */
#include "EditorFrameFixture.h"
#include "LibraryTestSupport.h"

#include "library/BankComp.h"

#include "support/HostEventRecorder.h"
#include "ui/panel/QelCont.h"
#include "ui/keyboard/KeyBrd.h"

namespace
{
// A received MIDI event as the hub reports it: status << 20 plus its data.
MessageCode::Word midiWord (juce::uint32 status, juce::uint32 data) { return (status << 20) + data; }
} // namespace

TEST_F (EditorFrameTest, ParameterWordsAreShownWithoutReportingBack)
{
    openQuietEditor();

    HostEventRecorder host (rig.processor);
    // A parameter word is 0x10000000 plus the index times 1024 plus the value: here control 43
    // gets 100, then index 100 gets 7.
    post (0x10000000 + 43 * 1024 + 100);
    post (0x10000000 + 100 * 1024 + 7);
    pumpMessagesFor (50);
    auto* control = panelHost().getSurface().getControl (43);
    ASSERT_NE (control, nullptr);
    EXPECT_EQ (control->getShownValue(), 100);
    // An empty summary means the host recorded no event, so showing the value reported no
    // parameter change.
    EXPECT_EQ (host.summary(), "");
    ASSERT_TRUE (rig.settle());
    EXPECT_TRUE (rig.synth.takeReceived().empty());
}

TEST_F (EditorFrameTest, ReceivedWheelsMoveTheKeyboardBarsWheelsAndSendNothing)
{
    openQuietEditor();

    auto& pitch = frame().getKeyboardBar().getPitchWheel();
    auto& modulation = frame().getKeyboardBar().getModWheel();
    // A -2 in a case means that wheel must keep the value it had before the code.
    struct Case { MessageCode::Word code; int pitch, modulation; };
    // The pitch wheel shows the 14-bit bend data divided by 128, so 8192 gives 64, 16383 gives 127
    // and 0 gives 0; controller codes carry the controller number above the low 7 bits, so
    // controller 1 sets the modulation wheel to 90 and controller 7 leaves it there.
    const Case cases[] = {
        { midiWord (0xE0, 8192), 64, -2 },
        { midiWord (0xE0, 16383), 127, -2 },
        { midiWord (0xE0, 0), 0, -2 },
        { midiWord (0xB0, (1 << 7) + 90), -2, 90 },
        { midiWord (0xB0, (7 << 7) + 20), -2, 90 },   // volume: no wheel moves
    };
    for (const auto& c : cases)
    {
        const int pitchBefore = pitch.getWheelValue(), modulationBefore = modulation.getWheelValue();
        post (c.code);
        EXPECT_EQ (pitch.getWheelValue(), c.pitch == -2 ? pitchBefore : c.pitch) << std::hex << c.code;
        EXPECT_EQ (modulation.getWheelValue(), c.modulation == -2 ? modulationBefore : c.modulation) << std::hex << c.code;
    }
    ASSERT_TRUE (rig.settle());
    EXPECT_TRUE (rig.synth.takeReceived().empty());
}

TEST_F (EditorFrameTest, OneDrainTakesEveryWaitingCodeInOrder)
{
    skipAboutPage();
    silenceSynth();
    openEditor();
    pumpPendingMessages();
    auto& keyboard = frame().getKeyboardBar();
    auto& pitch = keyboard.getPitchWheel();
    const int before = pitch.getWheelValue();

    // Ten bends of 1280, 2560 and so on up to 12800, then the on-line code; posting alone handles
    // none of them.
    for (juce::uint32 i = 1; i <= 10; ++i)
        hub().postMessageCode (midiWord (0xE0, i * 1280));
    hub().postMessageCode (0x41000000);
    EXPECT_EQ (pitch.getWheelValue(), before);   // nothing before the drain

    // One drain handles all eleven codes in order, so the wheel ends at the last value and the
    // queue is left empty.
    pumpPendingMessages();
    EXPECT_EQ (pitch.getWheelValue(), 100);      // 12800 / 128: the last one
    EXPECT_EQ (keyboard.getStatusText(), "SEQUENTIAL:  PROPHET~5/10 ON-LINE");
    EXPECT_TRUE (hub().getMessageCodeQueue().drain().empty());
}

// Parameter words and edit-buffer refreshes taken in one drain: when the
// batch ends with a refresh, the refresh comes last and the panel and the
// graphs show the edit buffer, however many refreshes came before.
TEST_F (EditorFrameTest, ABatchEndingWithARefreshShowsTheEditBuffer)
{
    openQuietEditor();
    constexpr int kCutoff = 17, kFilterAttack = 43;
    hub().setEditBufferByte (kCutoff, 40);
    hub().setEditBufferByte (kFilterAttack, 30);

    std::vector<MessageCode::Word> words;
    for (int i = 0; i < 5; ++i)
    {
        words.push_back (0x10000000 + kCutoff * 1024 + 90 + (juce::uint32) i);
        words.push_back (0x10000000 + kFilterAttack * 1024 + 100 + (juce::uint32) i);
    }
    // Two batches: ten parameter words followed by one refresh, and the same batch with a refresh
    // in front as well.
    const std::vector<MessageCode::Word> refreshLast = join<MessageCode::Word> ({ words, { 0x40000000 } });
    const std::vector<MessageCode::Word> refreshFirstAndLast = join<MessageCode::Word> ({ { 0x40000000 }, words, { 0x40000000 } });

    auto& surface = panelHost().getSurface();
    auto& graph = frame().getProgramBar().getEnvelopePanel().getFilterGraph();
    for (const auto& batch : { refreshLast, refreshFirstAndLast })
    {
        SCOPED_TRACE (batch.size());
        // Zeroing the shown values first proves that 40 and 30 come from the edit buffer; the
        // words' own values, 90 to 94 and 100 to 104, must not win.
        surface.showParameterValue (kCutoff, 0);
        surface.showParameterValue (kFilterAttack, 0);
        for (const auto code : batch)
            hub().postMessageCode (code);
        pumpPendingMessages();
        EXPECT_EQ (surface.getControl (kCutoff)->getShownValue(), 40);
        EXPECT_EQ (surface.getControl (kFilterAttack)->getShownValue(), 30);
        // The filter graph's attack stage follows the same edit-buffer byte as the control.
        EXPECT_EQ (graph.getStage (Envel::attack), 30.0f);
    }
}

TEST_F (EditorFrameTest, LinkLineFollowsTheSynthesizer)
{
    skipAboutPage();
    silenceSynth();
    openEditor();
    pumpPendingMessages();
    // Opening asks for the globals; the line says so until they arrive.
    auto& keyboard = frame().getKeyboardBar();
    // Without the synthesizer's answer the line stays off-line; 0x41000000 puts it on-line and
    // 0x42000000 takes it off again.
    EXPECT_EQ (keyboard.getStatusText(), "OFF-LINE");
    post (0x41000000);
    EXPECT_EQ (keyboard.getStatusText(), "SEQUENTIAL:  PROPHET~5/10 ON-LINE");
    post (0x42000000);
    EXPECT_EQ (keyboard.getStatusText(), "OFF-LINE");
}

TEST_F (EditorFrameTest, OpeningTheEditorAsksForTheGlobalsAndGoesOnLine)
{
    skipAboutPage();
    openEditor();
    // The simulated synthesizer answers the request with its global dump.
    ASSERT_TRUE (rig.settle());
    // Polls the message loop until the status text reads on-line, and fails if the limit runs out
    // first.
    EXPECT_TRUE (pumpMessagesUntil ([this] {
        return frame().getKeyboardBar().getStatusText() == "SEQUENTIAL:  PROPHET~5/10 ON-LINE";
    }, 3000));
}

TEST_F (EditorFrameTest, VelocityAndOctaveCodesMoveTheSelectors)
{
    skipAboutPage();
    silenceSynth();
    openEditor();
    // The velocity and octave codes carry no value: the selectors read settings bytes 222 and 221,
    // which are set before each code.
    hub().setSettingsByte (222, 75);
    post (0x52100000);
    EXPECT_EQ (frame().getKeyboardBar().getVelocitySelector().getVelocity(), 75);
    hub().setSettingsByte (221, 36);
    post (0x52200000);
    EXPECT_EQ (frame().getKeyboardBar().getOctaveSelector().getBaseNote(), 36);
}

TEST_F (EditorFrameTest, EndOfAReceiveWithoutItsProgressBarOnlyClearsTheFlags)
{
    skipAboutPage();
    openEditor();
    auto& transfer = hub().getGroupTransfer();
    transfer.active = true;
    transfer.receiving = true;
    // This code leaves the transfer active; only the end code below clears both flags, with no
    // progress bar to close.
    post (0x44000000 + 6 * 256 + 13);
    EXPECT_TRUE (transfer.active.load());
    post (0x43000000);
    EXPECT_FALSE (transfer.active.load());
    EXPECT_FALSE (transfer.receiving.load());
}

TEST_F (EditorFrameTest, CodesWaitingBeforeTheEditorAreHandledAfterItsFirstRefresh)
{
    skipAboutPage();
    silenceSynth();
    // Posted before the editor exists, this controller-1 code waits in the queue and is handled
    // only when the new editor drains it.
    hub().postMessageCode (midiWord (0xB0, (1 << 7) + 33));
    openEditor();
    pumpPendingMessages();
    EXPECT_EQ (frame().getKeyboardBar().getModWheel().getWheelValue(), 33);
}

TEST_F (EditorFrameTest, ProgramStoredRebuildsTheBankGridWhileTheViewIsClosed)
{
    openQuietEditor();
    clearUserCategories (hub());
    auto& grid = frame().getBankView()->getGrid();
    // Content 1, 4 holds the user programs of category 4, and clearUserCategories has left none.
    grid.setContent (1, 4);   // the user programs of category 4: none yet
    ASSERT_EQ (grid.getCellCount(), 0);
    // Two programs get category 4 in the hub, but the grid keeps showing none until the
    // program-stored code arrives, even with the bank view closed.
    setCategory (hub(), 0, 0, 4);
    setCategory (hub(), 2, 2, 4);

    ASSERT_FALSE (frame().isOpen (FrameWindow::bankView));
    post (0x46000000);   // program stored
    EXPECT_EQ (grid.getCellCount(), 2);
}
