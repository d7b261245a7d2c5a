/*
 * Checks the hub, MidiCntrState, against its built-in data, its listener list, its message code
 * queue, program selection and storage, the edit buffer reload and the settings bytes, and checks
 * SettingsBlock's byte layout on its own. Each test builds a fresh hub, and most drain the message
 * code queue first so the codes compared are only those the step under test posted. Locations
 * count 40 slots per group, so location 127 is group 3 slot 7.
 */
#include "support/ExpectedCodes.h"
#include "support/FactorySlots.h"
#include "synth/MidiCntrState.h"
#include "synth/SynthValueId.h"

#include <gtest/gtest.h>

namespace
{
// Counts stateChanged calls per listener and appends each call to the static order list that all
// instances share; that list outlives a test, so a test must clear it before relying on it.
struct CountingListener : stateListener
{
    void stateChanged() override { ++calls; order.push_back (this); }
    int calls = 0;
    static inline std::vector<CountingListener*> order;
};
} // namespace

TEST (Hub, StartsFromTheBuiltInData)
{
    MidiCntrState hub;
    // Group data repeats every five groups, so group 7, for example, must equal factory group 2.
    for (int k = 0; k < kNumGroups; ++k)
        EXPECT_EQ (hub.getGroup (k)->getSlotStore(), factoryGroup (k % 5)) << k;

    EXPECT_EQ (hub.getGroup (0)->getName(), "User Bank 0");
    EXPECT_EQ (hub.getGroup (9)->getName(), "Factory Bank 9");
    // Group 10 lies past the last group and yields nullptr rather than a group.
    EXPECT_EQ (hub.getGroup (10), nullptr);
    EXPECT_EQ (hub.getProgramGroup().getName(), "Program Group");
    EXPECT_EQ (hub.getProgramGroup().getSlotStore(), factoryGroup (0));
    EXPECT_EQ (hub.getEditBuffer(), basicProgram());
    EXPECT_EQ (hub.getMidiChannel(), 1);
    EXPECT_EQ (hub.getCurrentHostProgram(), -1);
    EXPECT_EQ (hub.getCurrentLocation(), 0);
}

TEST (Hub, ListenersAreCalledOnceEachFromTheLastAdded)
{
    MidiCntrState hub;
    CountingListener first, second;
    CountingListener::order.clear();

    hub.addStateListener (&first);
    hub.addStateListener (&second);
    // Adding a listener a second time registers nothing: each listener is called once, and first
    // keeps its place, so with the last added called first, second runs before first.
    hub.addStateListener (&first);
    hub.postMessageCode (ExpectedCode::programStored);

    EXPECT_EQ (first.calls, 1);
    EXPECT_EQ (second.calls, 1);
    EXPECT_EQ (CountingListener::order, (std::vector<CountingListener*> { &second, &first }));

    hub.removeStateListener (&second);
    hub.postMessageCode (ExpectedCode::programStored);
    EXPECT_EQ (second.calls, 1);
    // The hub is declared before the listeners and so is destroyed after them; removing first here
    // leaves no listener registered by then.
    hub.removeStateListener (&first);
}

TEST (Hub, CodesPostedWithoutAnEditorWaitInOrder)
{
    MidiCntrState hub;
    hub.getMessageCodeQueue().drain();

    hub.postMessageCode (ExpectedCode::globalsRequested);
    hub.postMessageCode (ExpectedCode::parameterChanged (17, 64));
    hub.postMessageCode (ExpectedCode::synthOnline);

    // Codes come out in post order. The parameter word adds 17 * 1024 + 64 = 17472 to 0x10000000,
    // so the value sits in the low ten bits and the number above them.
    EXPECT_EQ (hub.getMessageCodeQueue().drain(),
               (std::vector<MessageCode::Word> { 0x42000000, 0x10000000 + 17 * 1024 + 64, 0x41000000 }));
    EXPECT_TRUE (hub.getMessageCodeQueue().drain().empty());
}

TEST (MessageCodeQueue, StaysBoundedAndStillStartsAnEditorFromAFullRefresh)
{
    MessageCodeQueue queue;
    // Posts three times the capacity; the queue must stay within kCapacity and, having dropped
    // codes, begin with editBufferLoaded so an editor rebuilds fully, while the last code posted
    // still ends it.
    for (int i = 0; i < 3 * MessageCodeQueue::kCapacity; ++i)
        queue.post (ExpectedCode::parameterChanged (i % 100, i % 128));
    queue.post (ExpectedCode::synthOnline);

    EXPECT_LE (queue.size(), MessageCodeQueue::kCapacity);
    const auto codes = queue.drain();
    ASSERT_FALSE (codes.empty());
    EXPECT_EQ (codes.front(), ExpectedCode::editBufferLoaded);
    EXPECT_EQ (codes.back(), ExpectedCode::synthOnline);
}

TEST (Hub, SelectProgramLoadsTheSlotAndIgnoresIndexesWithoutOne)
{
    MidiCntrState hub;
    ProgramRecord marked {};
    marked[17] = 77;
    hub.setGroupSlot (3, 7, marked);
    hub.getMessageCodeQueue().drain();

    hub.selectProgram (3 * 40 + 7, false, false);
    EXPECT_EQ (hub.getEditBuffer(), marked);
    EXPECT_EQ (hub.getCurrentGroup(), 3);
    EXPECT_EQ (hub.getCurrentSlot(), 7);
    EXPECT_EQ (hub.getMessageCodeQueue().drain(), (std::vector<MessageCode::Word> { ExpectedCode::editBufferLoaded }));

    // Index -1 and indexes from 400 up name no slot (400 would be group 10), so selection keeps
    // location 127 and the edit buffer and posts neither codes nor host values, even with both
    // flags set.
    for (int index : { -1, 400, 401, 100000 })
    {
        hub.selectProgram (index, true, true);
        EXPECT_EQ (hub.getCurrentLocation(), 127) << index;
        EXPECT_EQ (hub.getEditBuffer(), marked) << index;
    }
    EXPECT_TRUE (hub.getMessageCodeQueue().drain().empty());
    EXPECT_TRUE (hub.getHostValueQueue().isEmpty());
}

TEST (Hub, SelectProgramTellsTheHostOnlyWithTheProgramChangeOption)
{
    MidiCntrState hub;
    // 45 maps to group 1 slot 5 (45 / 40 and 45 % 40); the third argument sends no host value
    // while the program-change option is off.
    hub.selectProgram (45, false, true);
    EXPECT_TRUE (hub.getHostValueQueue().isEmpty());
    EXPECT_EQ (hub.getCurrentGroup(), 1);
    EXPECT_EQ (hub.getCurrentSlot(), 5);

    hub.setProgramChangeOption (true);
    hub.selectProgram (127, false, true);
    EXPECT_EQ (hub.getHostValueQueue().drain(), (std::vector<HostValueQueue::Pair> { { SynthValueId::kProgramNumber, 127 } }));
}

TEST (Hub, StoreProgramIntoGroupOrEditBuffer)
{
    MidiCntrState hub;
    ProgramRecord record {};
    record[5] = 1;
    hub.getMessageCodeQueue().drain();

    hub.storeProgram (true, 2, 9, record);
    EXPECT_EQ (hub.getGroupSlot (2, 9), record);
    EXPECT_EQ (hub.getMessageCodeQueue().drain(),
               (std::vector<MessageCode::Word> { ExpectedCode::programStored, ExpectedCode::editBufferLoaded }));

    hub.storeProgram (false, 0, 0, record);
    EXPECT_EQ (hub.getEditBuffer(), record);

    const auto before = hub.getGroup (9)->getSlotStore();
    // Group 10 and slot 40 are out of range, so both stores leave group 9 as it was.
    hub.storeProgram (true, 10, 0, record);
    hub.storeProgram (true, 9, 40, record);
    EXPECT_EQ (hub.getGroup (9)->getSlotStore(), before);
}

TEST (Hub, ReloadEditBufferTakesTheCurrentHostProgram)
{
    MidiCntrState hub;
    hub.setEditBufferByte (17, 1);
    // Reloading discards the edit at byte 17, takes program group slot 0 and records 0 as the host
    // program.
    hub.reloadEditBuffer();
    EXPECT_EQ (hub.getCurrentHostProgram(), 0);
    EXPECT_EQ (hub.getEditBuffer(), hub.getProgramGroup().getSlot (0));
}

TEST (Hub, ChannelAndOptionWriteTheirSettingsBytes)
{
    MidiCntrState hub;
    hub.setMidiChannel (6);
    EXPECT_EQ (hub.getSettingsByte (6), 6);
    // Channels 17 and 0 are refused and the channel stays 6; the channel is kept in settings byte
    // 6 and the option in byte 11.
    hub.setMidiChannel (17);
    hub.setMidiChannel (0);
    EXPECT_EQ (hub.getMidiChannel(), 6);

    hub.setProgramChangeOption (true);
    EXPECT_EQ (hub.getSettingsByte (11), 1);
}

TEST (SettingsBlock, BigEndianFields)
{
    SettingsBlock block;
    block.setDefaults();
    // 70000 is 0x00011170, stored most significant byte first in bytes 20 to 23 and read back
    // whole; the later reads check the values setDefaults wrote, and byte 500 reads 0.
    block.setInt32 (20, 70000);
    EXPECT_EQ (block.getByte (20), 0x00);
    EXPECT_EQ (block.getByte (21), 0x01);
    EXPECT_EQ (block.getByte (22), 0x11);
    EXPECT_EQ (block.getByte (23), 0x70);
    EXPECT_EQ (block.getInt32 (20), 70000u);
    EXPECT_EQ (block.getInt32 (28), 1000u);
    EXPECT_EQ (block.getByte (222), 100);
    EXPECT_EQ (block.getInt32 (60), 1u);
    EXPECT_EQ (block.getByte (500), 0);
}
