/*
 * Keeps one open MIDI input and one open output, chosen from reference-counted entry lists that
 * mirror the system's device lists. Every outgoing message passes through the MidiSendQueue.
 * Anything closed or dropped under the lock is moved into a Released declared before the
 * ScopedLock, so the lock is let go first and the devices are destroyed afterwards. Sends check
 * the output under the lock and raise nrpnBreaks for any message that may change which NRPN the
 * synthesizer's data entry applies to.
 */
#include "synth/MIDI_PORTS_Control.h"

namespace
{
// What JUCE's MIDI buffer keeps of a raw block: a SysEx up to and including
// its F7, a status byte with its data, and nothing for a stray data byte.
int firstMessageLength (const juce::uint8* data, int size)
{
    // F0 43 10 F7 00 gives 4; a SysEx with no F7 takes the whole block. A lone data byte gives 0,
    // which makes sendSysex drop it.
    const int first = data[0];
    if (first == 0xF0 || first == 0xF7)
    {
        int i = 1;
        while (i < size)
            if (data[i++] == 0xF7)
                break;
        return i;
    }
    if (first == 0xFF)
        return 1;
    if (first >= 0x80)
        return juce::jmin (size, juce::MidiMessage::getMessageLengthFromFirstByte ((juce::uint8) first));
    return 0;
}

// Whether a message sent by anything but the NRPN sender may have changed
// which NRPN the synthesizer would apply a lone data entry to.
bool disturbsNrpnRun (const juce::uint8* data, int size)
{
    // Counts SysEx and program change, plus control changes 6 and 38 (data entry) and 96-101
    // (increment, decrement and the NRPN/RPN number selectors). A two-byte control change is
    // needed to read the controller.
    const int status = data[0];
    const int kind = status & 0xF0;
    if (status == 0xF0 || kind == 0xC0)
        return true;
    if (kind != 0xB0 || size < 2)
        return false;
    const int controller = data[1];
    return controller == 6 || controller == 38 || (controller >= 96 && controller <= 101);
}

juce::StringArray namesOf (const juce::Array<juce::MidiDeviceInfo>& list)
{
    juce::StringArray names;
    for (const auto& info : list)
        names.add (info.name);
    return names;
}
} // namespace

MIDI_PORTS_Control::MIDI_PORTS_Control (MidiDeviceSystem& deviceSystem) : devices (deviceSystem) {}

MIDI_PORTS_Control::~MIDI_PORTS_Control()
{
    // Declared before the locked scope, so both devices are destroyed only after the lock is
    // released.
    Released input, output;
    {
        const juce::ScopedLock sl (lock);
        closeLocked (true, inputIndex, input);
        closeLocked (false, outputIndex, output);
    }
}

// ---- device lists ------------------------------------------------------------------

void MIDI_PORTS_Control::refreshInputNames()
{
    // The system query runs outside the lock; only the assignment holds it.
    auto names = namesOf (devices.getAvailableDevices (true));
    const juce::ScopedLock sl (lock);
    inputNames = std::move (names);
}

void MIDI_PORTS_Control::refreshOutputNames()
{
    auto names = namesOf (devices.getAvailableDevices (false));
    const juce::ScopedLock sl (lock);
    outputNames = std::move (names);
}

juce::StringArray MIDI_PORTS_Control::getInputNames() const
{
    const juce::ScopedLock sl (lock);
    return inputNames;
}

juce::StringArray MIDI_PORTS_Control::getOutputNames() const
{
    const juce::ScopedLock sl (lock);
    return outputNames;
}

bool MIDI_PORTS_Control::deviceListDiffers (const juce::Array<juce::MidiDeviceInfo>& systemList, bool isInput) const
{
    const juce::ScopedLock sl (lock);
    const auto& entries = entriesOf (isInput);
    // Compares position by position, so the same devices in a new order count as differing.
    if (entries.size() != systemList.size())
        return true;

    for (int i = 0; i < entries.size(); ++i)
        if (entries.getUnchecked (i)->deviceInfo != systemList.getReference (i))
            return true;
    return false;
}

void MIDI_PORTS_Control::refreshDeviceList (bool isInput)
{
    const auto systemList = devices.getAvailableDevices (isInput);

    Released released;
    const juce::ScopedLock sl (lock);
    if (! deviceListDiffers (systemList, isInput))
        return;

    auto& entries = entriesOf (isInput);
    auto& openIndex = isInput ? inputIndex : outputIndex;
    // An index of -1 gives a null entry. Holding a Ptr keeps the open entry alive across the swap.
    const MidiDeviceListEntry::Ptr openEntry = entries[openIndex];

    EntryList rebuilt;
    for (const auto& info : systemList)
    {
        MidiDeviceListEntry::Ptr reused;
        // Matches on the whole MidiDeviceInfo, name and identifier. With duplicates, the last
        // match is reused.
        for (auto* entry : entries)
            if (entry->deviceInfo == info)
                reused = entry;
        rebuilt.add (reused != nullptr ? reused : new MidiDeviceListEntry (info));
    }

    // The open device keeps its entry when it is still there, at its new
    // position; a device that disappeared is closed.
    if (openEntry != nullptr && ! rebuilt.contains (openEntry.get()))
        closeLocked (isInput, openIndex, released);

    // Entries that were not reused go to released, so their last reference, and any device they
    // still own, goes after the lock.
    for (auto* entry : entries)
        if (! rebuilt.contains (entry))
            released.entries.add (entry);

    entries.swapWith (rebuilt);
    // When the open device vanished, closeLocked already set the index to -1, and it stays -1
    // here.
    if (openEntry != nullptr && entries.contains (openEntry.get()))
        openIndex = entries.indexOf (openEntry.get());
}

int MIDI_PORTS_Control::findDeviceByName (const juce::String& name, bool isInput) const
{
    // Searches the system's current list, not the entry list, so the result only lines up with
    // entry indexes after refreshDeviceList.
    if (name.length() < 3)
        return 0;

    const auto list = devices.getAvailableDevices (isInput);
    for (int i = 0; i < list.size(); ++i)
        if (list.getReference (i).name == name)
            return i + 1;
    return 0;
}

// ---- opening and closing ----------------------------------------------------------------

int MIDI_PORTS_Control::getInputIndex() const
{
    const juce::ScopedLock sl (lock);
    return inputIndex;
}

int MIDI_PORTS_Control::getOutputIndex() const
{
    const juce::ScopedLock sl (lock);
    return outputIndex;
}

void MIDI_PORTS_Control::openPort (bool isInput, int index, juce::MidiInputCallback* callback)
{
    MidiDeviceListEntry::Ptr entry;
    {
        // Only one device per side: the open one closes before the new one opens.
        Released released;
        const juce::ScopedLock sl (lock);
        // The open device on that side is closed first, then whatever the target entry still owns.
        // An index outside the list still closes the open device and then opens nothing.
        closeLocked (isInput, isInput ? inputIndex : outputIndex, released);
        entry = entriesOf (isInput)[index];
        if (entry != nullptr)
            closeLocked (isInput, index, released);
    }

    if (isInput)
        refreshInputNames();
    else
        refreshOutputNames();

    if (entry == nullptr)
        return;

    const auto& identifier = entry->deviceInfo.identifier;
    if (isInput)
    {
        // Opened outside the lock. On failure the side stays closed with index -1.
        auto device = devices.openInput (identifier, callback);
        if (device == nullptr)
            return;

        // A raw pointer is kept because the device is moved into the entry. It is started only
        // after the flags and index are set, and outside the lock, so a callback that comes at
        // once can take the lock.
        auto* started = device.get();
        {
            const juce::ScopedLock sl (lock);
            entry->inDevice = std::move (device);
            inputOpen.store (true);
            inputIndex = index;
        }
        // Only the message thread closes inputs, so the device is still there.
        started->start();
        return;
    }

    // The entry keeps one reference to the output, and the sender is handed the other.
    std::shared_ptr<MidiOutputDevice> device (devices.openOutput (identifier));
    if (device == nullptr)
        return;

    const juce::ScopedLock sl (lock);
    entry->outDevice = device;
    sender.attach (std::move (device));
    outputOpen.store (true);
    outputIndex = index;
    // A newly opened output leaves the synthesizer's NRPN state unknown.
    ++nrpnBreaks;
}

void MIDI_PORTS_Control::closePort (bool isInput, int index)
{
    Released released;
    const juce::ScopedLock sl (lock);
    closeLocked (isInput, index, released);
}

void MIDI_PORTS_Control::closeLocked (bool isInput, int index, Released& released)
{
    // An index outside the list gives null, so nothing happens.
    auto* entry = entriesOf (isInput)[index].get();
    if (entry == nullptr)
        return;

    if (isInput)
    {
        // The device moves out for any index, but the flag and index are reset only when this is
        // the open one.
        released.input = std::move (entry->inDevice);
        if (index == inputIndex)
        {
            inputOpen.store (false);
            inputIndex = -1;
        }
        return;
    }

    released.output = std::move (entry->outDevice);
    if (index == outputIndex)
    {
        // Detaching and clearing the flag both happen under the lock, so a send, which checks
        // outputOpen under the same lock, cannot queue between them.
        sender.detach();
        outputOpen.store (false);
        outputIndex = -1;
        ++nrpnBreaks;
    }
}

// ---- sending ---------------------------------------------------------------------------------

bool MIDI_PORTS_Control::waitUntilSent (int timeoutMilliseconds)
{
    return sender.waitUntilIdle (timeoutMilliseconds);
}

void MIDI_PORTS_Control::queueLocked (const juce::uint8* data, int size)
{
    // The caller holds the lock; the break is counted in the same step as the push.
    if (disturbsNrpnRun (data, size))
        ++nrpnBreaks;
    sender.push (juce::MidiMessage (data, size));
}

void MIDI_PORTS_Control::queueShort (int b0, int b1, int b2, int size)
{
    // Each value is truncated to a byte; with size 2 the third byte is ignored.
    const juce::uint8 bytes[3] = { (juce::uint8) b0, (juce::uint8) b1, (juce::uint8) b2 };
    const juce::ScopedLock sl (lock);
    if (outputOpen.load())
        queueLocked (bytes, size);
}

void MIDI_PORTS_Control::sendBuffer (const juce::MidiBuffer& buffer)
{
    const juce::ScopedLock sl (lock);
    if (! outputOpen.load())
        return;

    // Each message is checked for an NRPN break, then the whole buffer is pushed at once.
    for (const auto metadata : buffer)
        if (disturbsNrpnRun (metadata.data, metadata.numBytes))
            ++nrpnBreaks;
    sender.push (buffer);
}

void MIDI_PORTS_Control::sendSysex (const void* data, size_t size)
{
    // A quick unlocked check; it is checked again under the lock before anything is queued.
    if (data == nullptr || size == 0 || ! outputOpen.load())
        return;

    const auto* bytes = static_cast<const juce::uint8*> (data);
    const auto chunk = (size_t) getSysexChunkSize();

    if (size <= chunk)
    {
        // Only the first complete message of the block is queued; the bytes after it are dropped.
        const int length = firstMessageLength (bytes, (int) size);
        const juce::ScopedLock sl (lock);
        if (length > 0 && outputOpen.load())
            queueLocked (bytes, length);
        return;
    }

    // Longer blocks go in pieces, queued together so nothing comes between them.
    std::vector<juce::MidiMessage> pieces;
    // With size 600 and chunk 256, the pieces are 256, 256 and 88 bytes. They are raw slices, so
    // only the first starts with F0. The whole block counts as one break.
    pieces.reserve (size / chunk + 1);
    for (size_t offset = 0; offset < size; offset += chunk)
        pieces.emplace_back (bytes + offset, (int) juce::jmin (chunk, size - offset));

    const juce::ScopedLock sl (lock);
    if (! outputOpen.load())
        return;
    ++nrpnBreaks;
    sender.push (pieces);
}

void MIDI_PORTS_Control::sendControlChange (int channel, int controller, int value)
{
    // Channel 0 passes the range check and channelNibble clamps it to channel 1, so channels 0 and
    // 1 both give 0xB0. Values are masked to 7 bits: 130 becomes 2.
    if (channelInRange (channel))
        queueShort (0xB0 | channelNibble (channel), controller & 0x7F, value & 0x7F, 3);
}

void MIDI_PORTS_Control::sendProgramChange (int channel, int program)
{
    // A program outside 0-127 is dropped rather than masked.
    if (channelInRange (channel) && program >= 0 && program <= 127)
        queueShort (0xC0 | channelNibble (channel), program & 0x7F, 0, 2);
}

juce::uint32 MIDI_PORTS_Control::sendPitchBend (int channel, int value)
{
    // An out-of-range channel returns 0 and leaves every counter unchanged.
    if (! channelInRange (channel))
        return 0;
    // Counted in the order queued: the last counted is the last sent.
    const juce::ScopedLock sl (lock);
    // queueShort takes the lock again, which the reentrant CriticalSection allows. A 14-bit value
    // 8192 goes out as LSB 0, MSB 64.
    queueShort (0xE0 | channelNibble (channel), value & 0x7F, (value >> 7) & 0x7F, 3);
    return ++pitchBendsSent[(size_t) channelNibble (channel)];
}

void MIDI_PORTS_Control::sendPolyPressure (int channel, int note, int value)
{
    if (channelInRange (channel))
        queueShort (0xA0 | channelNibble (channel), note & 0x7F, value & 0x7F, 3);
}

void MIDI_PORTS_Control::sendChannelPressure (int channel, int value)
{
    if (channelInRange (channel))
        queueShort (0xD0 | channelNibble (channel), value & 0x7F, 0, 2);
}

void MIDI_PORTS_Control::sendNoteOn (int channel, int note, int velocity)
{
    // The note is range-checked rather than masked, and velocity 0 becomes 1.
    if (channelInRange (channel) && note >= 0 && note <= 127)
        queueShort (0x90 | channelNibble (channel), note, noteOnVelocity (velocity), 3);
}

void MIDI_PORTS_Control::sendNoteOff (int channel, int note)
{
    // Sent as an explicit note off with velocity 0.
    if (channelInRange (channel) && note >= 0 && note <= 127)
        queueShort (0x80 | channelNibble (channel), note, 0, 3);
}
