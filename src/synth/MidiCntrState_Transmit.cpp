/*
 * Sends program dumps to the synthesizer and keeps the local group mirror in step with them.
 * writeProgram sends one dump and, only once it has gone out, stores the record locally and posts
 * programStored. startGroupTransmit fills the shared groupTransfer state, and each later call of
 * transmitNextProgram sends the program at position ticks, moving through the groups slot by slot
 * until transferLength programs have gone. A transmit stops early when a dump cannot be sent.
 */
#include "synth/MidiCntrState.h"

#include "synth/SysexMessages.h"

// Programs written to the synthesizer's memory: one program from the write
// window, or whole groups one program dump per tick of the editor's clock, so
// that neither the message thread nor the synthesizer is ever swamped.

bool MidiCntrState::sendProgramDump (int group, int slot, const ProgramRecord& record)
{
    // A location outside the groups, or a closed output, sends nothing and returns false, which
    // both callers treat as failure.
    if (! locationInRange (group, slot) || ! ports->isOutputOpen())
        return false;

    const auto dump = Sysex::programDump (group, slot, record);
    ports->sendSysex (dump.data(), dump.size());
    return true;
}

bool MidiCntrState::writeProgram (int group, int slot, const ProgramRecord& record)
{
    if (! sendProgramDump (group, slot, record))
        return false;

    // The mirror changes only after the dump went out, so it holds no program the synthesizer was
    // not sent.
    setGroupSlot (group, slot, record);
    postMessageCode (MessageCode::programStored);
    return true;
}

int MidiCntrState::transferLength() const
{
    switch (groupTransfer.mode.load())
    {
        case GroupTransferState::kReceiveOne:
        case GroupTransferState::kTransmitOne:     return kSlotsPerGroup;
        case GroupTransferState::kReceiveUser:
        case GroupTransferState::kReceiveFactory:
        case GroupTransferState::kTransmitUser:
        // User transfers start at group 0 and factory ones at group 5, so each of them spans half
        // the groups.
        case GroupTransferState::kTransmitFactory: return kNumGroups / 2 * kSlotsPerGroup;   // five groups
        case GroupTransferState::kReceiveAll:      return kNumGroups * kSlotsPerGroup;
        default:                                   return 0;
    }
}

bool MidiCntrState::startGroupTransmit (int mode, int group)
{
    int source = 0, destination = 0;
    switch (mode)
    {
        case GroupTransferState::kTransmitOne:
            if (! juce::isPositiveAndBelow (group, kNumGroups))
                return false;
            // A single-group transmit copies the current group into the chosen one; user and
            // factory transmits write each group back to its own place.
            source = getCurrentGroup();
            destination = group;
            break;
        case GroupTransferState::kTransmitUser:    source = destination = 0; break;
        case GroupTransferState::kTransmitFactory: source = destination = 5; break;
        default:                                   return false;
    }

    if (! ports->isOutputOpen())
        return false;

    groupTransfer.sourceGroup.store (source);
    groupTransfer.destinationGroup.store (destination);
    groupTransfer.group.store (destination);
    groupTransfer.ticks.store (0);
    groupTransfer.mode.store (mode);
    groupTransfer.receiving.store (false);
    groupTransfer.transmitState.store (GroupTransferState::kTransmitRunning);
    groupTransfer.transmitting.store (true);
    // active is stored last, after every field a tick reads.
    groupTransfer.active.store (true);
    return true;
}

bool MidiCntrState::transmitNextProgram()
{
    const int length = transferLength();
    // ticks counts the programs already sent, so it is also the position of the next one.
    const int k = groupTransfer.ticks.load();
    if (! groupTransfer.active.load() || groupTransfer.transmitState.load() != GroupTransferState::kTransmitRunning
        || k >= length)
        return false;

    // The group offset is k / kSlotsPerGroup: for k = kSlotsPerGroup + 3 this is the first group
    // plus one, at slot 3.
    const int sourceGroup = groupTransfer.sourceGroup.load() + k / kSlotsPerGroup;
    const int destinationGroup = groupTransfer.destinationGroup.load() + k / kSlotsPerGroup;
    const int slot = k % kSlotsPerGroup;
    const auto record = getGroupSlot (sourceGroup, slot);

    if (! sendProgramDump (destinationGroup, slot, record))
    {
        // The output went away: the transmit ends here.
        groupTransfer.transmitState.store (0);
        postMessageCode (MessageCode::bulkReceiveDone);
        return false;
    }

    // The mirror follows the synthesizer's memory.
    if (destinationGroup != sourceGroup)
        setGroupSlot (destinationGroup, slot, record);

    groupTransfer.group.store (destinationGroup);
    groupTransfer.ticks.store (k + 1);
    postMessageCode (MessageCode::bulkProgramReceived (destinationGroup, slot));

    // The last program ends the transmit but leaves active set; endGroupTransfer clears the rest.
    if (k + 1 == length)
    {
        groupTransfer.transmitState.store (0);
        postMessageCode (MessageCode::programStored);
        postMessageCode (MessageCode::bulkReceiveDone);
    }
    return true;
}
