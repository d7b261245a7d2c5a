/*
 * Exercises the group transfer between the editor and a simulated synthesizer. A menu id given to
 * BankViewActions::transferChosen starts a GroupTransferControl, which opens a ProgBar over the
 * editor. A receive sends one program request per slot and fills group slots as answers arrive; a
 * transmit sends one program dump per tick of its clock. Progress reaches the box only through
 * message codes that the tests drain from the hub's queue and pass to handleMessageCode, so each
 * test chooses when the box moves. Cancelling, answer time-outs, a closed output port, a second
 * start while busy and destroying the controls mid-transfer are covered too.
 */
#include "LibraryTestSupport.h"

#include "library/BankComp.h"
#include "library/BankViewActions.h"
#include "library/GroupTransferControl.h"
#include "support/HandClock.h"
#include "ui/frame/FileMan.h"

#include <gtest/gtest.h>

namespace
{
// The bank view, the transfer and the editor's share of the message codes,
// over an editor of 1000 x 700; the synthesizer holds programs of its own.
// The answer time runs only when a test moves the clock.
struct TransferRig
{
    // Random programs fill the synthesizer, then the setup's MIDI and queued codes are thrown
    // away, so each test starts with an empty received() and an empty queue.
    TransferRig()
    {
        editor.setSize (1000, 700);
        rig.synth.fillWithRandomPrograms (21);
        rig.synth.takeReceived();
        rig.hub.getMessageCodeQueue().drain();
    }

    // What the editor's consumer does with the codes queued so far.
    void consumeCodes()
    {
        // Codes are handled in queue order through the same handler the editor's consumer uses.
        for (const auto code : rig.hub.getMessageCodeQueue().drain())
            actions->handleMessageCode (code);
    }

    // Consumes codes until the transfer has ended; false on time-out.
    bool runUntilEnded (int timeoutMs)
    {
        // The predicate consumes codes on every pump because the box closes only when the end
        // codes are handled; ending needs both an inactive transfer and no box.
        return pumpMessagesUntil ([this] { consumeCodes(); return ! transfer->isActive() && transfer->getProgressBox() == nullptr; },
                                  timeoutMs);
    }

    // Collects the user messages passed to the callbacks of both the transfer and the actions.
    std::vector<juce::String> messages;
    ProcessorRig rig;
    HandClock clock { rig.hub };   // a held answer never runs out by itself
    juce::Component editor;
    BankComp view { rig.processor };
    FileMan files;
    // Members are built in declaration order, so rig, editor, view and files exist before the two
    // controls that use them; actions, declared last, is destroyed before the transfer it is
    // given.
    std::unique_ptr<GroupTransferControl> transfer = std::make_unique<GroupTransferControl> (
        rig.hub, editor, [this] (const juce::String& m) { messages.push_back (m); });
    std::unique_ptr<BankViewActions> actions = std::make_unique<BankViewActions> (
        rig.hub, view, *transfer, files, [this] (const juce::String& m) { messages.push_back (m); });
};

// The expected request for one program: bank and program are the fifth and sixth bytes, between
// the SysEx start and end bytes.
Bytes programRequest (int bank, int prog) { return { 0xF0, 0x01, 0x32, 0x05, (juce::uint8) bank, (juce::uint8) prog, 0xF7 }; }
} // namespace

TEST (ProgressBox, CoversTheEditorWithACentredBarLabelAndCancel)
{
    // The box takes the whole 1000 x 700 size it is given, and the bar, starting at x 300, is
    // empty until setProgress.
    ProgBar box (1000, 700);
    EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (0, 0, 1000, 700));
    EXPECT_EQ (box.getFillBounds(), juce::Rectangle<int> (300, 330, 0, 24));
    EXPECT_EQ (box.getLocationLabel().getBounds(), juce::Rectangle<int> (300, 370, 220, 24));
    EXPECT_EQ (box.getLocationLabel().getText(), "-");
    EXPECT_EQ (box.getCancelButton().getBounds(), juce::Rectangle<int> (619, 370, 60, 24));
    EXPECT_EQ (box.getCancelButton().getText(), "CANCEL");
    EXPECT_EQ (box.getCancelButton().getId(), 999);

    struct Case { int value; int width; };
    // The fill width is nine pixels per program, clamped to 0..360: 39 gives 351, 13 gives 117, 45
    // stops at 360 and -3 at 0.
    for (const auto& c : { Case { 39, 351 }, { 13, 117 }, { 0, 0 }, { 40, 360 }, { 45, 360 }, { -3, 0 } })
    {
        box.setProgress (c.value, "x");
        EXPECT_EQ (box.getFillBounds(), juce::Rectangle<int> (300, 330, c.width, 24)) << c.value;
    }
}

// "Factory Group 5": one request for group 9, slot 0; forty answers fill group
// 9, each moving the box; the end codes close it.
TEST (GroupTransfer, ReceivingOneGroupFillsItAndClosesTheBox)
{
    TransferRig r;
    const auto others = allSlots (r.rig.hub);
    r.rig.synth.setAnswer (SimulatedSynth::Answer::whenPumped);

    // Menu id 10 asks for group 9 from slot 0, the only request sent before any answer.
    r.actions->transferChosen (10);
    ASSERT_TRUE (r.rig.settle());
    EXPECT_EQ (r.rig.synth.received(), std::vector<Bytes> { programRequest (9, 0) });
    ASSERT_NE (r.transfer->getProgressBox(), nullptr);
    EXPECT_EQ (r.transfer->getProgressBox()->getParentComponent(), &r.editor);
    // The box is a plain child of the editor, not a modal component, so no modal loop holds the
    // test.
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);

    for (int slot = 0; slot < 40; ++slot)
    {
        // Each pump releases one held answer; settle lets its MIDI be processed so that the slot's
        // arrival code is queued.
        ASSERT_EQ (r.rig.synth.pumpAnswers (1), 1);
        ASSERT_TRUE (r.rig.settle());
        auto codes = r.rig.hub.getMessageCodeQueue().drain();
        ASSERT_FALSE (codes.empty());
        // The first code of each answer carries group * 256 + slot, for example 0x44000000 + 2304
        // + 5 for slot 5 of group 9; the box's value then equals that slot.
        EXPECT_EQ (codes.front(), 0x44000000u + 9 * 256 + (MessageCode::Word) slot);
        r.actions->handleMessageCode (codes.front());
        auto* box = r.transfer->getProgressBox();
        ASSERT_NE (box, nullptr);
        EXPECT_EQ (box->getValue(), slot);
        // The remaining codes, including those that end the transfer after slot 39, go through the
        // same handler.
        for (size_t i = 1; i < codes.size(); ++i)
            r.actions->handleMessageCode (codes[i]);
    }

    EXPECT_EQ (r.transfer->getProgressBox(), nullptr) << "closed by the end codes";
    EXPECT_FALSE (r.transfer->isActive());
    // A mode of -1 in the hub's shared transfer state means no transfer.
    EXPECT_EQ (r.rig.hub.getGroupTransfer().mode.load(), -1);
    EXPECT_EQ (r.rig.synth.numPendingAnswers(), 0);
    // Forty requests in all, one for each slot of the group.
    EXPECT_EQ (r.rig.synth.received().size(), 40u);
    EXPECT_TRUE (juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0);

    for (int s = 0; s < 40; ++s)
        EXPECT_EQ (r.rig.hub.getGroupSlot (9, s), r.rig.synth.getProgram (9 * 40 + s));
    // Groups 0 to 8, the 360 slots before group 9, are left as they were.
    for (int i = 0; i < 9 * 40; ++i)
        EXPECT_EQ (r.rig.hub.getGroupSlot (i / 40, i % 40), others[(size_t) i]);
}

TEST (GroupTransfer, TheProgressLabelNamesTheLastProgramTransferred)
{
    TransferRig r;
    r.rig.synth.setAnswer (SimulatedSynth::Answer::whenPumped);
    // The box opens without any answer, so its label and bar move only by the codes fed in by hand
    // below.
    r.actions->startTransfer (7, 0);
    ASSERT_NE (r.transfer->getProgressBox(), nullptr);

    struct Case { int group, slot; const char* text; int width; };
    for (const auto& c : { Case { 2, 39, "User: Gr 3 Bn 5 Prg 8", 351 }, { 6, 13, "Factory: Gr 2 Bn 2 Prg 6", 117 } })
    {
        // The fill width follows the slot alone: slot 39 gives 39 * 9 = 351 and slot 13 gives 117,
        // whatever the group.
        r.actions->handleMessageCode (0x44000000u + (MessageCode::Word) (c.group * 256 + c.slot));
        auto* box = r.transfer->getProgressBox();
        EXPECT_EQ (box->getLocationLabel().getText(), c.text);
        EXPECT_EQ (box->getText(), c.text);
        EXPECT_EQ (box->getFillBounds().getWidth(), c.width);
    }
}

TEST (GroupTransfer, ReceivingAllGroupsFillsTheMirror)
{
    TransferRig r;
    // Without whenPumped the synthesizer answers by itself, so menu id 600 runs through all 400
    // slots, groups 0 to 9.
    r.actions->transferChosen (600);
    ASSERT_TRUE (r.rig.settle());
    ASSERT_TRUE (r.runUntilEnded (5000));
    for (int i = 0; i < 400; ++i)
        ASSERT_EQ (r.rig.hub.getGroupSlot (i / 40, i % 40), r.rig.synth.getProgram (i)) << i;
}

// The synthesizer stops answering: the box stays, CANCEL ends the receive,
// the programs already received stay, and nothing more is asked for.
TEST (GroupTransfer, CancelEndsAReceiveTheSynthesizerStoppedAnswering)
{
    TransferRig r;
    r.rig.synth.setAnswer (SimulatedSynth::Answer::whenPumped);
    const auto before = r.rig.hub.getGroupSlot (3, 5);
    r.actions->transferChosen (4);   // User Group 4
    // Five requests answered one at a time fill slots 0 to 4 of group 3.
    ASSERT_TRUE (answerInTurn (r.rig, 5));
    r.rig.synth.takeReceived();   // the answer to the sixth request never comes
    pumpMessagesFor (150);
    r.consumeCodes();
    ASSERT_NE (r.transfer->getProgressBox(), nullptr);
    // The box shows slot 4, the last of the five programs that arrived.
    EXPECT_EQ (r.transfer->getProgressBox()->getValue(), 4);

    clickAt (r.transfer->getProgressBox()->getCancelButton(), 10, 10);
    // The click closes the box at once and clears the hub's active and receiving flags, without
    // waiting for any code.
    EXPECT_EQ (r.transfer->getProgressBox(), nullptr);
    EXPECT_FALSE (r.rig.hub.getGroupTransfer().active.load());
    EXPECT_FALSE (r.rig.hub.getGroupTransfer().receiving.load());
    EXPECT_EQ (r.editor.getNumChildComponents(), 0);
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ (r.rig.hub.getGroupSlot (3, s), r.rig.synth.getProgram (3 * 40 + s));
    EXPECT_EQ (r.rig.hub.getGroupSlot (3, 5), before);

    r.consumeCodes();   // late codes find no box
    ASSERT_TRUE (r.rig.settle());
    // After the cancel nothing more is requested, so received() stays empty once the earlier
    // requests were taken.
    EXPECT_TRUE (r.rig.synth.received().empty());

    // With the box gone the menus work again.
    r.actions->transferChosen (1);
    // A new transfer starts again, so the cancel left nothing busy.
    EXPECT_NE (r.transfer->getProgressBox(), nullptr);
}

// One program dump per tick of the 100 ms clock, the current group to the
// chosen group; the transmit ends by itself and the clock stops.
TEST (GroupTransfer, TransmittingAGroupRunsOnTheClockAndEndsByItself)
{
    TransferRig r;
    r.rig.hub.setCurrentLocation (6, 0);
    // Sends from the current group 6 to menu id 102's target: the dumps carry group byte 1 and
    // land in the synthesizer's programs 40 to 79.
    r.actions->transferChosen (102);   // to User Group 2
    ASSERT_NE (r.transfer->getProgressBox(), nullptr);
    EXPECT_TRUE (r.transfer->isClockRunning());
    EXPECT_EQ (r.transfer->getClockInterval(), 100);
    EXPECT_TRUE (r.rig.synth.received().empty()) << "nothing before the first tick";

    // Forty ticks at 100 ms take about four seconds; the wait allows fifteen.
    ASSERT_TRUE (r.runUntilEnded (15000));
    ASSERT_TRUE (r.rig.settle());
    EXPECT_FALSE (r.transfer->isClockRunning());

    const auto dumps = r.rig.synth.received();
    ASSERT_EQ (dumps.size(), 40u);
    for (int s = 0; s < 40; ++s)
    {
        EXPECT_EQ (slice (dumps[(size_t) s], 0, 6), (Bytes { 0xF0, 0x01, 0x32, 0x02, 1, (juce::uint8) s }));
        EXPECT_EQ (r.rig.synth.getProgram (40 + s), r.rig.hub.getGroupSlot (6, s));
        // The transmit also copies each program into the target group of the hub's mirror.
        EXPECT_EQ (r.rig.hub.getGroupSlot (1, s), r.rig.hub.getGroupSlot (6, s));
    }
}

TEST (GroupTransfer, CancelStopsATransmitAtOnce)
{
    TransferRig r;
    r.actions->transferChosen (300);
    // Waits until the shared tick counter shows at least two ticks, so the cancel hits a running
    // transmit.
    ASSERT_TRUE (pumpMessagesUntil ([&] { return r.rig.hub.getGroupTransfer().ticks.load() >= 2; }, 5000));

    clickAt (r.transfer->getProgressBox()->getCancelButton(), 10, 10);
    EXPECT_FALSE (r.transfer->isClockRunning());
    EXPECT_FALSE (r.rig.hub.getGroupTransfer().transmitting.load());
    ASSERT_TRUE (r.rig.settle());
    const auto sent = r.rig.synth.received().size();
    // 350 ms spans several 100 ms ticks; a clock still running would have added dumps.
    pumpMessagesFor (350);
    ASSERT_TRUE (r.rig.settle());
    EXPECT_EQ (r.rig.synth.received().size(), sent);
    EXPECT_LT (sent, 200u);
}

// Neither a transmit nor a receive starts without an output: the box would
// wait for ever.
TEST (GroupTransfer, NoTransferWithoutAnOutputAndTheUserIsTold)
{
    const juce::String transmit = "No MIDI Out Port is open: nothing was sent.";
    const juce::String receive = "No MIDI Out Port is open: nothing can be received.";
    struct Case { int menuId; juce::String text; };
    const Case cases[] = { { 300, transmit }, { 500, transmit }, { 105, transmit },
                           { 1, receive }, { 10, receive }, { 200, receive }, { 400, receive }, { 600, receive } };

    for (const auto& c : cases)
    {
        TransferRig r;
        // Each case gets a fresh rig whose output port is closed before the menu is chosen.
        r.rig.hub.getPorts().closePort (false, r.rig.hub.getPorts().getOutputIndex());
        ASSERT_FALSE (r.rig.hub.getPorts().isOutputOpen());

        r.actions->transferChosen (c.menuId);
        // There is exactly one message per case; transmit ids and receive ids each have their own
        // text.
        EXPECT_EQ (r.messages, std::vector<juce::String> { c.text }) << c.menuId;
        EXPECT_EQ (r.transfer->getProgressBox(), nullptr) << c.menuId;
        EXPECT_FALSE (r.transfer->isClockRunning()) << c.menuId;
        EXPECT_FALSE (r.rig.hub.getGroupTransfer().active.load()) << c.menuId;
        EXPECT_FALSE (r.rig.hub.getGroupTransfer().receiving.load()) << c.menuId;
    }
}

// The synthesizer goes silent after five programs of "User Group 4": the
// clock ends the receive once the answer time has passed, says what came,
// and the answer that comes after all changes nothing.
TEST (GroupTransfer, AReceiveWithoutAnswerEndsByItselfAndSaysWhatArrived)
{
    TransferRig r;
    r.rig.synth.setAnswer (SimulatedSynth::Answer::whenPumped);
    const auto before = allSlots (r.rig.hub);
    const auto editBuffer = r.rig.hub.getEditBuffer();

    r.actions->transferChosen (4);
    ASSERT_TRUE (answerInTurn (r.rig, 5));
    r.consumeCodes();
    EXPECT_TRUE (r.transfer->isClockRunning());

    // One millisecond short of the answer time-out. Calling timerCallback directly checks the
    // time-out without waiting for the clock, and the box stays.
    r.clock.advance (ReceiveConversation::kAnswerTimeoutMs - 1);
    r.transfer->timerCallback();
    ASSERT_NE (r.transfer->getProgressBox(), nullptr);
    EXPECT_TRUE (r.messages.empty());

    // The elapsed time now equals kAnswerTimeoutMs, which is enough to end the receive.
    r.clock.advance (1);
    r.transfer->timerCallback();
    EXPECT_EQ (r.transfer->getProgressBox(), nullptr);
    EXPECT_FALSE (r.transfer->isActive());
    EXPECT_FALSE (r.transfer->isClockRunning());
    // The message counts the slots filled, 5 of the 40 in the group.
    EXPECT_EQ (r.messages, std::vector<juce::String> { "No answer: 5 of 40 programs arrived." });
    for (int s = 0; s < 40; ++s)
        EXPECT_EQ (r.rig.hub.getGroupSlot (3, s), s < 5 ? r.rig.synth.getProgram (3 * 40 + s) : before[(size_t) (3 * 40 + s)]) << s;

    r.rig.synth.takeReceived();
    // The held answer to the sixth request is released only now; it changes no slot, no edit
    // buffer and no location, and asks for nothing more.
    EXPECT_EQ (r.rig.synth.pumpAnswers(), 1);
    ASSERT_TRUE (r.rig.settle());
    r.consumeCodes();
    EXPECT_EQ (r.rig.hub.getGroupSlot (3, 5), before[3 * 40 + 5]);
    EXPECT_EQ (r.rig.hub.getEditBuffer(), editBuffer);
    EXPECT_EQ (r.rig.hub.getCurrentLocation(), 0);
    EXPECT_TRUE (r.rig.synth.received().empty());
}

// Each tick of the clock sends exactly one program dump, to the next location.
TEST (GroupTransfer, EachTickOfATransmitSendsOneProgram)
{
    TransferRig r;
    r.actions->transferChosen (500);   // the factory groups
    ASSERT_TRUE (r.transfer->isClockRunning());

    for (int k = 0; k < 200; ++k)
    {
        // timerCallback is called by hand, so each call is one tick and is followed by exactly one
        // dump.
        r.transfer->timerCallback();
        ASSERT_TRUE (r.rig.settle());
        const auto sent = r.rig.synth.takeReceived();
        ASSERT_EQ (sent.size(), 1u) << "tick " << k;
        // Group byte 5 + k / 40 and slot k % 40: tick 45 sends group 6, slot 5, and the 200 ticks
        // cover groups 5 to 9.
        ASSERT_EQ (slice (sent[0], 0, 6), (Bytes { 0xF0, 0x01, 0x32, 0x02, (juce::uint8) (5 + k / 40), (juce::uint8) (k % 40) })) << k;
    }
    r.consumeCodes();
    EXPECT_EQ (r.transfer->getProgressBox(), nullptr);
    EXPECT_FALSE (r.transfer->isClockRunning());
    // A tick after the end sends nothing.
    r.transfer->timerCallback();
    ASSERT_TRUE (r.rig.settle());
    EXPECT_TRUE (r.rig.synth.takeReceived().empty());
}

TEST (GroupTransfer, OnlyOneTransferAtATime)
{
    TransferRig r;
    r.rig.synth.setAnswer (SimulatedSynth::Answer::whenPumped);
    // The first argument of start selects the mode, which the hub's shared state records as 0
    // here.
    EXPECT_EQ (r.transfer->start (0, 3), GroupTransferControl::StartResult::started);
    auto* box = r.transfer->getProgressBox();
    // A second start of any kind returns busy and keeps the box that is already open.
    EXPECT_EQ (r.transfer->start (107, 0), GroupTransferControl::StartResult::busy);
    EXPECT_EQ (r.transfer->start (9, 0), GroupTransferControl::StartResult::busy);
    EXPECT_EQ (r.transfer->getProgressBox(), box);
    EXPECT_EQ (r.rig.hub.getGroupTransfer().mode.load(), 0);
}

// The editor closes in the middle of a receive and of a transmit: the transfer
// ends, and what the synthesizer still sends harms nothing.
TEST (GroupTransfer, ClosingTheEditorEndsTheTransfer)
{
    for (const int id : { 600, 300 })
    {
        TransferRig r;
        r.rig.synth.setAnswer (SimulatedSynth::Answer::whenPumped);
        r.actions->transferChosen (id);
        ASSERT_TRUE (r.rig.settle());
        r.rig.synth.pumpAnswers (1);
        pumpMessagesFor (250);

        // The actions go first and then the transfer, the reverse of their construction;
        // destroying the transfer ends it and removes its box from the editor.
        r.actions.reset();
        r.transfer.reset();
        const auto& state = r.rig.hub.getGroupTransfer();
        EXPECT_FALSE (state.active.load());
        EXPECT_FALSE (state.transmitting.load());
        EXPECT_EQ (r.editor.getNumChildComponents(), 0);
        EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);

        // Answers the synthesizer still holds are released after the controls are gone and must
        // cause no harm.
        r.rig.synth.pumpAnswers();
        pumpMessagesFor (250);
        ASSERT_TRUE (r.rig.settle());
    }
}
