/*
 * Core of the hub. Construction loads the settings, fills ten program groups from the banks file
 * and opens the stored ports; shut-down closes the input and then saves. Whole-record copies of
 * the edit buffer or a slot happen under programLock. The plug-in's own reads and replacements of
 * the edit buffer run inside afterQueuedHostChanges. A location is one atomic int, group *
 * kSlotsPerGroup + slot. Loading a program posts editBufferLoaded, may queue the program number
 * for the host and sends bank select and program change.
 */
#include "synth/MidiCntrState.h"

#include "synth/SynthValueId.h"
#include "synth/ComputerKeyPlayer.h"

namespace
{
// createGroups adds one group per name in this order, so group k carries the k-th name: 0-4 user,
// 5-9 factory.
const char* const kGroupNames[kNumGroups] = {
    "User Bank 0", "User Bank 1", "User Bank 2", "User Bank 3", "User Bank 4",
    "Factory Bank 5", "Factory Bank 6", "Factory Bank 7", "Factory Bank 8", "Factory Bank 9",
};
} // namespace

MidiCntrState::MidiCntrState (MidiDeviceSystem& devices) : deviceSystem (devices)
{
    initialise();
}

MidiCntrState::~MidiCntrState()
{
    shutDown();
}

void MidiCntrState::initialise()
{
    // Settings load first: the channel and program-change option below are read from them.
    loadSaveSettings (0);

    // A channel outside 1-16 becomes 1 and is written back.
    int channel = settings.getByte (SettingsBlock::kMidiChannel);
    if (channel < 1 || channel > 16)
    {
        channel = 1;
        settings.setByte (SettingsBlock::kMidiChannel, channel);
    }
    midiChannel.store (channel);

    createGroups();
    // The groups must exist before the banks file bytes can fill them.
    fillGroupsFromBanksFile (readBanksFile());

    programGroup = std::make_unique<Bank_Program> ("Program Group");
    programGroup->resetBank (true);

    // The port object must exist before the stored port names are loaded and opened through it.
    ports = std::make_unique<MIDI_PORTS_Control> (deviceSystem);
    loadSavePorts (0);
    openStoredPorts();

    // Only a stored byte of exactly 1 turns the option on; any other value leaves it off.
    programChangeOption.store (settings.getByte (SettingsBlock::kProgramChangeOption) == 1);
    computerKeys = std::make_unique<ComputerKeyPlayer> (*this);
}

void MidiCntrState::shutDown()
{
    // The input closes first, so that no dump reaches a group while the
    // groups are saved and deleted.
    closeInput();
    loadSaveSettings (1);
    // Banks are saved before the groups are deleted, since the file is written from them.
    saveBanksFile();
    groups.clear();
    ports.reset();
}

void MidiCntrState::createGroups()
{
    // The owned array takes each group and deletes it on clear or destruction.
    for (auto* name : kGroupNames)
        groups.add (new Bank_Program (name));
}

// ---- listeners and message codes ---------------------------------------------

void MidiCntrState::addStateListener (stateListener* listener)
{
    const juce::ScopedLock sl (hubLock);
    // Adding a listener twice leaves one entry.
    listeners.addIfNotAlreadyThere (listener);
}

void MidiCntrState::removeStateListener (stateListener* listener)
{
    const juce::ScopedLock sl (hubLock);
    listeners.removeFirstMatchingValue (listener);
}

void MidiCntrState::postMessageCode (MessageCode::Word code)
{
    // Queued before the listeners are called, so a listener reading the queue in stateChanged
    // finds this code.
    messageCodes.post (code);

    const juce::ScopedLock sl (hubLock);
    // Counting down keeps the loop right when a listener removes itself during its call; the
    // reentrant hub lock lets it.
    for (int i = listeners.size(); --i >= 0;)
        listeners.getUnchecked (i)->stateChanged();
}

void MidiCntrState::queueHostValue (int id, int value)
{
    hostValues.append (id, value);
    // The broadcaster notifies its change listeners later, on the message thread.
    sendChangeMessage();
}

// ---- program data --------------------------------------------------------------

Bank_Program* MidiCntrState::getGroup (int k) const
{
    // Out-of-range k gives nullptr.
    return juce::isPositiveAndBelow (k, kNumGroups) ? groups[k] : nullptr;
}

void MidiCntrState::afterQueuedHostChanges (QueuedHostChanges queued, const std::function<void()>& work) const
{
    // With no order set, work runs at once on the calling thread.
    if (hostChangeOrder)
        hostChangeOrder (queued, work);
    else
        work();
}

ProgramRecord MidiCntrState::getEditBuffer() const
{
    ProgramRecord record;
    afterQueuedHostChanges (QueuedHostChanges::applyFirst, [&] {
        const ProgramLock::ScopedLockType sl (programLock);
        record = programGroup->getCurrent();
    });
    return record;
}

void MidiCntrState::setEditBuffer (const ProgramRecord& record)
{
    afterQueuedHostChanges (QueuedHostChanges::passOverProgramParameters, [&] { setEditBufferNow (record); });
}

void MidiCntrState::setEditBufferNow (const ProgramRecord& record)
{
    const ProgramLock::ScopedLockType sl (programLock);
    programGroup->setCurrent (record);
    // The edit buffer now matches no location.
    loadedLocation.store (-1);
}

int MidiCntrState::getEditBufferByte (int i) const
{
    // One byte is read whole without the lock (the host's audio thread reads it).
    return programGroup->getCurrentByte (i);
}

void MidiCntrState::setEditBufferByte (int i, int value)
{
    const ProgramLock::ScopedLockType sl (programLock);
    // 300 is stored as 255, -5 as 0.
    programGroup->setCurrentByte (i, (juce::uint8) juce::jlimit (0, 255, value));
}

int MidiCntrState::setEditBufferParameter (int id, int value)
{
    // The parameter table's limit comes first; the byte limit is applied only to the stored value,
    // and the returned value is the first limit's result.
    const auto clamped = parameterTable.clampValue (id, value);
    const ProgramLock::ScopedLockType sl (programLock);
    programGroup->setCurrentByte (id, (juce::uint8) juce::jlimit (0, 255, clamped));
    return clamped;
}

bool MidiCntrState::locationInRange (int group, int slot) const
{
    return juce::isPositiveAndBelow (group, kNumGroups) && juce::isPositiveAndBelow (slot, kSlotsPerGroup);
}

ProgramRecord MidiCntrState::getGroupSlot (int group, int slot) const
{
    // An invalid location returns a default record.
    if (! locationInRange (group, slot))
        return {};

    const ProgramLock::ScopedLockType sl (programLock);
    return groups[group]->getSlot (slot);
}

void MidiCntrState::setGroupSlot (int group, int slot, const ProgramRecord& record)
{
    if (! locationInRange (group, slot))
        return;

    const ProgramLock::ScopedLockType sl (programLock);
    groups[group]->writeSlot (slot, record);
}

void MidiCntrState::setCurrentLocation (int group, int slot)
{
    if (! locationInRange (group, slot))
        return;
    // Group 3, slot 7 with forty slots per group is stored as 127.
    afterQueuedHostChanges (QueuedHostChanges::applyFirst, [&] { currentLocation.store (group * kSlotsPerGroup + slot); });
}

void MidiCntrState::setCurrentGroup (int group)
{
    if (! juce::isPositiveAndBelow (group, kNumGroups))
        return;

    // The slot stays: only the group part of the location changes.
    afterQueuedHostChanges (QueuedHostChanges::applyFirst, [&] {
        auto location = currentLocation.load();
        // If another thread changed the location between load and exchange, location is reloaded
        // and its slot kept afresh. The weak exchange may also fail spuriously, hence the loop.
        // Example: 127 (group 3, slot 7) with group 5 becomes 207.
        while (! currentLocation.compare_exchange_weak (location, group * kSlotsPerGroup + location % kSlotsPerGroup))
        {
        }
    });
}

int MidiCntrState::resolveCurrentHostProgram()
{
    int expected = -1;
    // Only -1 is replaced; any other value stays.
    currentHostProgram.compare_exchange_strong (expected, 0);
    return currentHostProgram.load();
}

void MidiCntrState::storeProgram (bool toGroup, int group, int slot, const ProgramRecord& record)
{
    if (toGroup)
    {
        // An invalid location returns without posting anything.
        if (! locationInRange (group, slot))
            return;
        setGroupSlot (group, slot, record);
        postMessageCode (MessageCode::programStored);
    }
    else
    {
        setEditBuffer (record);
    }

    // Posted for both branches, also after a store into a group slot.
    postMessageCode (MessageCode::editBufferLoaded);
}

void MidiCntrState::markLoadedLocked (int group, int slot)
{
    // A following program change from the synthesizer alone selects in this group.
    currentLocation.store (group * kSlotsPerGroup + slot);
    // Current, loaded and pending all move to the same location.
    loadedLocation.store (group * kSlotsPerGroup + slot);
    pendingGroup.store (group);
}

void MidiCntrState::reloadEditBuffer()
{
    afterQueuedHostChanges (QueuedHostChanges::passOverProgramParameters, [this] {
        // Resolved inside the turn, so -1 reloads slot 0 of the program group.
        const int index = resolveCurrentHostProgram();
        const ProgramLock::ScopedLockType sl (programLock);
        programGroup->setCurrent (programGroup->getSlot (index));
        loadedLocation.store (-1);
    });
    // Posted after the turn, outside every lock.
    postMessageCode (MessageCode::editBufferLoaded);
}

void MidiCntrState::selectProgram (int index, bool sendToSynth, bool notifyHost)
{
    // Ten groups of forty: anything else addresses no slot and is ignored.
    if (! juce::isPositiveAndBelow (index, kNumLocations))
        return;
    afterQueuedHostChanges (QueuedHostChanges::passOverProgramParameters,
                            [&] { loadProgram (index, sendToSynth, notifyHost); });
}

void MidiCntrState::loadProgram (int index, bool sendToSynth, bool notifyHost)
{
    if (! juce::isPositiveAndBelow (index, kNumLocations))
        return;

    // With forty slots per group, index 85 gives group 2, slot 5.
    const int group = index / kSlotsPerGroup;
    const int slot = index % kSlotsPerGroup;
    {
        // Scoped so the program lock is released before listeners run and MIDI goes out.
        const ProgramLock::ScopedLockType sl (programLock);
        programGroup->setCurrent (groups[group]->getSlot (slot));
        markLoadedLocked (group, slot);
    }
    postMessageCode (MessageCode::editBufferLoaded);

    // Needs both the caller's request and the program-change option.
    if (notifyHost && programChangeOption.load())
        queueHostValue (SynthValueId::kProgramNumber, index);

    // A new program on either side: the next NRPN goes out complete.
    forgetNrpnCache();

    if (sendToSynth)
    {
        // Bank select and program change go out together, nothing between them.
        const juce::ScopedLock sl (ports->getLock());
        // Read once so both messages go to the same channel.
        const int channel = midiChannel.load();
        // Controller 32 is the MIDI bank select LSB; it carries the group number.
        ports->sendControlChange (channel, 32, group);
        if (ports->isOutputOpen())
            ports->sendProgramChange (channel, slot);
    }
}

// ---- settings --------------------------------------------------------------------

void MidiCntrState::setMidiChannel (int channel)
{
    // Out-of-range channels are neither used nor saved.
    if (channel < 1 || channel > 16)
        return;
    midiChannel.store (channel);
    // Kept in the settings so the next load restores it.
    settings.setByte (SettingsBlock::kMidiChannel, channel);
}

void MidiCntrState::setProgramChangeOption (bool on)
{
    programChangeOption.store (on);
    // Saved as 1 or 0, matching the check in initialise.
    settings.setByte (SettingsBlock::kProgramChangeOption, on ? 1 : 0);
}

int MidiCntrState::getGlobal (int row) const
{
    // Out-of-range rows read as 0.
    return juce::isPositiveAndBelow (row, (int) globals.size()) ? globals[(size_t) row].load() : 0;
}

void MidiCntrState::setGlobal (int row, int value)
{
    // Narrowed to a byte: 300 is stored as 44; out-of-range rows are ignored.
    if (juce::isPositiveAndBelow (row, (int) globals.size()))
        globals[(size_t) row].store ((juce::uint8) value);
}

// ---- notes for the host ------------------------------------------------------------

void MidiCntrState::moveQueuedNotesInto (juce::MidiBuffer& midi, int blockLength)
{
    // Emptied first, so every return leaves no events from a previous block.
    midi.clear();

    // The audio thread's call: it never waits for the lock. While another
    // thread holds it the notes stay queued for the next block.
    const juce::SpinLock::ScopedTryLockType sl (noteLock);
    if (! sl.isLocked())
        return;
    // With no block to place them in, queued notes are dropped.
    if (queuedNotes.isEmpty() || blockLength <= 0)
    {
        queuedNotes.clear();
        return;
    }

    // Events carry the millisecond stamp they were queued with.
    const int first = queuedNotes.getFirstEventTime();
    const int last = queuedNotes.getLastEventTime();
    // The +1 keeps the span nonzero: notes sharing one stamp all land at 0. Stamps 1000-1049 over
    // 512 samples give scale 10.24; a note at 1025 lands at 256.
    const double scale = (double) blockLength / (double) (last - first + 1);

    for (const auto metadata : queuedNotes)
    {
        // Clamped into the block: the last note above lands at 502, never past 511.
        const int position = juce::jlimit (0, blockLength - 1, juce::roundToInt (scale * (metadata.samplePosition - first)));
        midi.addEvent (metadata.data, metadata.numBytes, position);
    }

    queuedNotes.clear();
}

void MidiCntrState::clearQueuedNotes()
{
    // Not the audio thread's call, so it waits for the lock instead of trying once.
    const juce::SpinLock::ScopedLockType sl (noteLock);
    queuedNotes.clear();
}
