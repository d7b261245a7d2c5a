#include "synth/MidiCntrState.h"

#include "synth/GlobalParameterTable.h"
#include "synth/SevenBitPacking.h"
#include "synth/SysexMessages.h"

namespace
{
constexpr int kUniversalNonRealtime = 0x7E;
constexpr int kIdentityReply = 0x06;
constexpr int kLastSlot = kSlotsPerGroup - 1;

enum RequestType
{
    kRequestProgram = 5,
    kRequestEditBuffer = 6,
    kRequestGlobals = 14,
};

// The group after which a receive of that mode ends.
int lastGroupOfReceive (int mode)
{
    switch (mode)
    {
        case GroupTransferState::kReceiveUser:     return 4;
        case GroupTransferState::kReceiveFactory:
        case GroupTransferState::kReceiveAll:      return kNumGroups - 1;
        default:                                   return -1;
    }
}

// The group a receive of that mode starts with; -1 for anything else.
int firstGroupOfReceive (int mode, int group)
{
    switch (mode)
    {
        case GroupTransferState::kReceiveOne:      return juce::isPositiveAndBelow (group, kNumGroups) ? group : -1;
        case GroupTransferState::kReceiveUser:
        case GroupTransferState::kReceiveAll:      return 0;
        case GroupTransferState::kReceiveFactory:  return 5;
        default:                                   return -1;
    }
}
} // namespace

// ---- requests -----------------------------------------------------------------------------

bool MidiCntrState::sendDumpRequest (int type, int a, int b)
{
    if (! ports->isOutputOpen())
        return false;

    std::vector<juce::uint8> message;
    switch (type)
    {
        case kRequestProgram:    message = Sysex::programRequest (a, b); break;
        case kRequestEditBuffer: message = Sysex::editBufferRequest(); break;
        case kRequestGlobals:    message = Sysex::globalsRequest(); break;
        default:                 return false;
    }
    ports->sendSysex (message.data(), message.size());
    return true;
}

void MidiCntrState::requestGlobals()
{
    postMessageCode (MessageCode::globalsRequested);
    sendDumpRequest (kRequestGlobals, 0, 0);
}

bool MidiCntrState::startGroupReceive (int mode, int group)
{
    const int first = firstGroupOfReceive (mode, group);
    if (first < 0 || ! ports->isOutputOpen())
        return false;

    const juce::ScopedLock sl (receiveLock);
    groupTransfer.mode.store (mode);
    groupTransfer.group.store (first);
    groupTransfer.ticks.store (0);
    groupTransfer.receiving.store (true);
    groupTransfer.active.store (true);
    receiveConversation.begin();
    requestProgramLocked (first, 0);
    return true;
}

void MidiCntrState::requestProgramLocked (int bank, int prog)
{
    receiveConversation.requested (bank * kSlotsPerGroup + prog, millisecondClock());
    sendDumpRequest (kRequestProgram, bank, prog);
}

void MidiCntrState::endGroupTransfer()
{
    {
        const juce::ScopedLock sl (receiveLock);
        receiveConversation.abandon (millisecondClock());
        groupTransfer.receiving.store (false);
    }
    groupTransfer.active.store (false);
    groupTransfer.mode.store (GroupTransferState::kNone);
    groupTransfer.transmitState.store (0);
    groupTransfer.transmitting.store (false);
}

bool MidiCntrState::receiveHasStalled() const
{
    const juce::ScopedLock sl (receiveLock);
    return receiveConversation.hasStalled (millisecondClock());
}

int MidiCntrState::programsReceived() const
{
    const juce::ScopedLock sl (receiveLock);
    return receiveConversation.getProgramsReceived();
}

// ---- received SysEx --------------------------------------------------------------------------

void MidiCntrState::handleSysex (const juce::uint8* data, int size)
{
    if (data == nullptr || size < 4 || data[0] != Sysex::kStart)
        return;

    // The identity reply is accepted and needs nothing.
    if (data[1] == kUniversalNonRealtime && data[3] == kIdentityReply)
        return;

    // Only this maker's and this model's messages (anything else might happen
    // to carry our command bytes), and only whole ones: a status byte between
    // F0 and the final byte means the message was broken on its way.
    if (! Sysex::hasOwnHeader (data, (size_t) size) || ! Sysex::onlyDataBytes (data + 1, data + size - 1))
        return;

    switch (data[3])
    {
        case Sysex::kProgramDump:
        case Sysex::kEditBufferDump: handleProgramDump (data, size); break;
        case Sysex::kGlobalDump:     handleGlobalDump (data, size); break;
        default:                     break;
    }
}

void MidiCntrState::handleProgramDump (const juce::uint8* data, int size)
{
    if (data[3] == Sysex::kEditBufferDump)
    {
        if (size < Sysex::kEditBufferDumpSize)
            return;
        // The synthesizer's own edit buffer: host changes still queued apply after it.
        setEditBufferNow (unpackSevenBit (data + Sysex::kEditBufferDumpDataOffset));
        postMessageCode (MessageCode::editBufferLoaded);
        return;
    }

    if (size < Sysex::kProgramDumpSize)
        return;

    // A location outside ten groups of forty has no slot: the dump is ignored.
    const int bank = data[4];
    const int prog = data[5];
    if (! locationInRange (bank, prog))
        return;

    // The whole message goes along: a copy of an answer is the same dump byte for byte.
    storeReceivedProgram (bank, prog, unpackSevenBit (data + Sysex::kProgramDumpDataOffset),
                          ReceiveConversation::Dump (data, data + size));
}

void MidiCntrState::storeReceivedProgram (int bank, int prog, const ProgramRecord& record,
                                          const ReceiveConversation::Dump& dump)
{
    // One step against a CANCEL on the message thread: a dump taken as the
    // receive's own is stored and followed by its next request before the
    // receive can end, so nothing is asked for after it ended.
    const juce::ScopedLock sl (receiveLock);
    switch (receiveConversation.dumpArrived (bank * kSlotsPerGroup + prog, dump, millisecondClock()))
    {
        case ReceiveConversation::DumpRole::singleDump: storeSingleProgram (bank, prog, record); return;
        case ReceiveConversation::DumpRole::ignored:    return;
        case ReceiveConversation::DumpRole::receivedProgram: break;
    }

    // Part of a group receive: stored in place; the edit buffer and the
    // current location stay as they are.
    setGroupSlot (bank, prog, record);
    postMessageCode (MessageCode::bulkProgramReceived (bank, prog));

    if (prog < kLastSlot)
    {
        requestProgramLocked (bank, prog + 1);
        return;
    }

    if (bank < lastGroupOfReceive (groupTransfer.mode.load()))
    {
        groupTransfer.group.store (bank + 1);
        groupTransfer.ticks.store (0);
        requestProgramLocked (bank + 1, 0);
        return;
    }

    postMessageCode (MessageCode::programStored);
    postMessageCode (MessageCode::bulkReceiveDone);
}

void MidiCntrState::storeSingleProgram (int bank, int prog, const ProgramRecord& record)
{
    // Its location becomes current and it is loaded.
    {
        const ProgramLock::ScopedLockType sl (programLock);
        groups[bank]->writeSlot (prog, record);
        programGroup->setCurrent (record);
        markLoadedLocked (bank, prog);
    }
    postMessageCode (MessageCode::programStored);
    postMessageCode (MessageCode::editBufferLoaded);
}

void MidiCntrState::handleGlobalDump (const juce::uint8* data, int size)
{
    // F0 01 32 0F, one byte per global row, F7. An unfinished dump, or one
    // too short to hold every row, is ignored.
    const int count = size - 5;
    if (data[size - 1] != Sysex::kEnd || count < GlobalParameters::kNumRows)
        return;

    for (int row = 0; row < juce::jmin (count, kNumGlobals); ++row)
        setGlobal (row, data[4 + row]);

    const int c = getGlobal (GlobalParameters::kMidiChannelRow);
    if (c <= 16)
    {
        const int channel = c == 0 ? 1 : c;
        if (channel != getMidiChannel())
        {
            setMidiChannel (channel);
            postMessageCode (MessageCode::midiChannelChanged);
        }
    }

    postMessageCode (MessageCode::synthOnline);
}
