#pragma once

#include "synth/MidiDeviceSystem.h"
#include "synth/MidiSendQueue.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <atomic>
#include <memory>

// One device of a system list, with whatever of it is open. Releasing the
// last reference closes what it still owns.
struct MidiDeviceListEntry : public juce::ReferenceCountedObject
{
    using Ptr = juce::ReferenceCountedObjectPtr<MidiDeviceListEntry>;

    explicit MidiDeviceListEntry (const juce::MidiDeviceInfo& info) : deviceInfo (info) {}

    juce::MidiDeviceInfo deviceInfo;
    std::unique_ptr<MidiInputDevice> inDevice;
    std::shared_ptr<MidiOutputDevice> outDevice;
};

// The plug-in's own MIDI input and output, chosen by device name, and every
// message sent to the synthesizer.
//
// The lock guards the entry lists, indexes and open flags; every send holds
// it while it checks the output and queues. Devices are opened, stopped and
// deleted outside the lock, so an input callback waiting for the lock can
// never hold up its own closing. Sends go to a sending thread of the port
// object, which sends them in the order they were queued.
class MIDI_PORTS_Control
{
public:
    explicit MIDI_PORTS_Control (MidiDeviceSystem& devices = MidiDeviceSystem::systemDevices());
    ~MIDI_PORTS_Control();

    // ---- device lists (message thread) --------------------------------------
    juce::Array<juce::MidiDeviceInfo> getSystemDevices (bool isInput) const { return devices.getAvailableDevices (isInput); }
    void refreshInputNames();
    void refreshOutputNames();
    juce::StringArray getInputNames() const;
    juce::StringArray getOutputNames() const;
    // Rebuilds that side's entry list from the system's list, keeping the
    // entries (and open devices) of devices still present.
    void refreshDeviceList (bool isInput);
    bool deviceListDiffers (const juce::Array<juce::MidiDeviceInfo>& systemList, bool isInput) const;
    // Position + 1 in the system's list of the first device with exactly this
    // name; 0 when none, or when the name is shorter than three characters.
    int findDeviceByName (const juce::String& name, bool isInput) const;

    // ---- opening and closing (message thread) --------------------------------
    // Opens the device at that entry-list index; whatever was open on that
    // side is closed first. The input delivers to `callback`.
    void openPort (bool isInput, int index, juce::MidiInputCallback* callback);
    // Closes the device at the index when it is open; any index outside the list does nothing.
    void closePort (bool isInput, int index);

    int getInputIndex() const;
    int getOutputIndex() const;
    bool isInputOpen() const { return inputOpen.load(); }
    bool isOutputOpen() const { return outputOpen.load(); }

    // 0: SysEx chunks of 256 bytes; any other value: 6000 bytes.
    int getSysexSizeChoice() const { return sysexSizeChoice.load(); }
    void setSysexSizeChoice (int choice) { sysexSizeChoice.store (choice); }
    int getSysexChunkSize() const { return getSysexSizeChoice() != 0 ? 6000 : 256; }

    juce::CriticalSection& getLock() { return lock; }

    // ---- sending (any thread; nothing happens while no output is open) ---------
    // Queues every message of the buffer, due now.
    void sendBuffer (const juce::MidiBuffer& buffer);
    // A SysEx or other raw block. Up to the chunk size it goes as one message
    // (the first complete message of the block); a longer block goes as
    // chunk-size pieces and a last piece, queued in order behind whatever was
    // queued before.
    void sendSysex (const void* data, size_t size);
    void sendControlChange (int channel, int controller, int value);
    void sendProgramChange (int channel, int program);
    // Returns the number of the bend among those sent to that channel, so a
    // sender can tell later whether the last bend there is still its own.
    juce::uint32 sendPitchBend (int channel, int value);
    // How many pitch bends were sent to that channel (1-16) so far.
    juce::uint32 getPitchBendsSent (int channel) const { return pitchBendsSent[(size_t) channelNibble (channel)].load(); }
    void sendPolyPressure (int channel, int note, int value);
    void sendChannelPressure (int channel, int value);
    void sendNoteOn (int channel, int note, int velocity);
    void sendNoteOff (int channel, int note);
    // The velocity a note on carries: 1 to 127, since velocity 0 would be a
    // note off.
    static int noteOnVelocity (int velocity) { return juce::jlimit (1, 127, velocity); }

    // Waits until everything queued so far has gone out; false on time-out.
    bool waitUntilSent (int timeoutMilliseconds);

    // Counts what may have moved the synthesizer's NRPN state since: an
    // output opened or closed, a controller 6, 38 or 96-101, a program change
    // or a SysEx sent. Read it under the lock.
    juce::uint32 getNrpnBreaks() const { return nrpnBreaks; }

private:
    using EntryList = juce::ReferenceCountedArray<MidiDeviceListEntry>;

    // Things released under the lock are destroyed after it is let go.
    struct Released
    {
        std::unique_ptr<MidiInputDevice> input;
        std::shared_ptr<MidiOutputDevice> output;
        EntryList entries;
    };

    EntryList& entriesOf (bool isInput) { return isInput ? inputEntries : outputEntries; }
    const EntryList& entriesOf (bool isInput) const { return isInput ? inputEntries : outputEntries; }
    void closeLocked (bool isInput, int index, Released& released);
    void queueLocked (const juce::uint8* data, int size);
    void queueShort (int b0, int b1, int b2, int size);
    static int channelNibble (int channel) { return juce::jlimit (1, 16, channel) - 1; }
    static bool channelInRange (int channel) { return channel >= 0 && channel <= 16; }

    MidiDeviceSystem& devices;

    mutable juce::CriticalSection lock;
    int outputIndex = -1;
    int inputIndex = -1;
    EntryList inputEntries;
    EntryList outputEntries;
    juce::StringArray inputNames;
    juce::StringArray outputNames;
    std::atomic<bool> inputOpen { false };
    std::atomic<bool> outputOpen { false };
    std::atomic<int> sysexSizeChoice { 0 };
    juce::uint32 nrpnBreaks = 0;
    std::array<std::atomic<juce::uint32>, 16> pitchBendsSent {};

    MidiSendQueue sender;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_PORTS_Control)
};
