#pragma once

#include "storage/SettingsBlock.h"
#include "synth/Bank_Program.h"
#include "synth/EditorFrameState.h"
#include "synth/GroupTransferState.h"
#include "synth/HostValueQueue.h"
#include "synth/HubListeners.h"
#include "synth/MessageCodeQueue.h"
#include "synth/MIDI_PORTS_Control.h"
#include "synth/MidiDeviceSystem.h"
#include "synth/ParameterTable.h"
#include "synth/ProgramRecord.h"
#include "synth/ReceiveConversation.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>
#include <memory>

class ComputerKeyPlayer;

// The hub: mirrored program memory, edit buffer, globals, settings, MIDI
// ports and the two queues towards the editor and the host. One per
// processor, for the processor's whole life.
//
// Protection: the program lock guards every whole-record copy into or out of
// the edit buffer or a group slot; it is held only for that copy. A single
// edit-buffer byte and the current location (one atomic value) are read
// without it, so the host's audio thread never waits to read them. The hub
// lock guards the listener list. The queues have locks of their own. Channel
// and program-change option are atomic.
class MidiCntrState : public juce::MidiInputCallback,
                      public juce::Timer,
                      public juce::ChangeBroadcaster
{
public:
    using ProgramLock = juce::SpinLock;
    static constexpr int kNumGlobals = 100;   // byte r = global parameter row r

    // The MIDI ports are opened through `devices` (tests pass a simulated synthesizer).
    explicit MidiCntrState (MidiDeviceSystem& devices = MidiDeviceSystem::systemDevices());
    ~MidiCntrState() override;

    // ---- listeners and message codes (any thread) -------------------------
    void addStateListener (stateListener* listener);
    void removeStateListener (stateListener* listener);
    void postMessageCode (MessageCode::Word code);
    MessageCodeQueue& getMessageCodeQueue() { return messageCodes; }

    // ---- host values (any thread) ----------------------------------------
    void queueHostValue (int id, int value);
    HostValueQueue& getHostValueQueue() { return hostValues; }

    // ---- program data ------------------------------------------------------
    ProgramLock& getProgramLock() const { return programLock; }
    // The ten groups (0-9) and the "Program Group"; lock the program lock
    // around whole-record access from outside.
    Bank_Program* getGroup (int k) const;
    Bank_Program& getProgramGroup() const { return *programGroup; }

    // ---- the plug-in's own work on the edit buffer against queued host changes ----
    // Host changes may wait in a queue (the processor's) while the plug-in
    // itself reads or replaces the edit buffer. Whoever queues them sets the
    // order: `work` runs after every change queued so far, none applied
    // while it runs (those queued meanwhile apply after it). With
    // passOverProgramParameters the queued changes of the program parameters
    // are passed over, never applied (what replaces the edit buffer brings
    // them back), and every other change (the program number, controllers,
    // pressures, pitch bend) is applied first; with applyFirst every queued
    // change is applied first. Set once, before the worker or an editor
    // uses the hub. Never taken on the MIDI input thread (the synthesizer's
    // own roads take no turn), nor with any of the hub's locks held: the
    // order's own lock comes before them all.
    enum class QueuedHostChanges { applyFirst, passOverProgramParameters };
    using HostChangeOrder = std::function<void (QueuedHostChanges queued, const std::function<void()>& work)>;
    void setHostChangeOrder (HostChangeOrder order) { hostChangeOrder = std::move (order); }
    // The one place the plug-in's own reads and replacements take their turn
    // (with no order set, `work` simply runs). The hub's own roads below use
    // it; a caller whose replacement takes more than one of them (a location,
    // then a program) runs them inside one turn.
    void afterQueuedHostChanges (QueuedHostChanges queued, const std::function<void()>& work) const;

    // Holds every host change queued before it.
    ProgramRecord getEditBuffer() const;
    // The plug-in's own replacement: passes over the queued host changes of
    // the program parameters (as do storeProgram into the edit buffer,
    // reloadEditBuffer and selectProgram).
    void setEditBuffer (const ProgramRecord& record);
    int getEditBufferByte (int i) const;
    void setEditBufferByte (int i, int value);
    // A program parameter edited on the panel: the value limited to the
    // parameter's range and written under the program lock; returns what was
    // written.
    int setEditBufferParameter (int id, int value);

    ProgramRecord getGroupSlot (int group, int slot) const;
    void setGroupSlot (int group, int slot, const ProgramRecord& record);

    int getCurrentGroup() const { return currentLocation.load() / kSlotsPerGroup; }
    int getCurrentSlot() const { return currentLocation.load() % kSlotsPerGroup; }
    int getCurrentLocation() const { return currentLocation.load(); }   // group * 40 + slot
    // The plug-in's own location: after every queued host change (a program
    // number queued before never replaces it).
    void setCurrentLocation (int group, int slot);
    void setCurrentGroup (int group);

    // The group a following program change from the synthesizer selects in:
    // its last bank select, or the group last loaded.
    int getPendingGroup() const { return pendingGroup.load(); }
    // The location whose program the edit buffer was last loaded from; -1
    // once anything else replaced the edit buffer.
    int getLoadedLocation() const { return loadedLocation.load(); }

    int getCurrentHostProgram() const { return currentHostProgram.load(); }
    // -1 becomes 0 and is stored back.
    int resolveCurrentHostProgram();
    void setCurrentHostProgram (int index) { currentHostProgram.store (index); }

    // toGroup: into the slot of the group, else into the edit buffer.
    void storeProgram (bool toGroup, int group, int slot, const ProgramRecord& record);
    // The slot of the current host program replaces the edit buffer.
    void reloadEditBuffer();
    // Loads group slot index (0-399) into the edit buffer: the plug-in's own
    // selection (a program change from the synthesizer takes no turn: the
    // changes queued before it apply after it, on the synthesizer too).
    void selectProgram (int index, bool sendToSynth, bool notifyHost);

    // ---- settings ----------------------------------------------------------
    SettingsBlock& getSettings() { return settings; }
    void setDefaultSettings() { settings.setDefaults(); }
    void setSettingsInt32 (int position, int value) { settings.setInt32 (position, (juce::uint32) value); }
    int getSettingsInt32 (int position) const { return (int) settings.getInt32 (position); }
    void setSettingsByte (int position, int value) { settings.setByte (position, value); }
    int getSettingsByte (int position) const { return settings.getByte (position); }

    int getMidiChannel() const { return midiChannel.load(); }
    void setMidiChannel (int channel);
    bool getProgramChangeOption() const { return programChangeOption.load(); }
    void setProgramChangeOption (bool on);

    // ---- the editor frame (MidiCntrState_Frame.cpp; message thread) --------
    EditorFrameState& getFrameState() { return frameState; }
    // The stored editor size as the editor opens with it (EditorSize rules).
    int getEditorWidth() const;
    int getEditorHeight() const;
    float getZoom() const { return settings.getZoom(); }
    // Stored as zoom x 1000, truncated.
    void setZoom (float zoom) { setSettingsInt32 (SettingsBlock::kZoom, (int) (zoom * 1000.0f)); }

    // ---- globals -----------------------------------------------------------
    int getGlobal (int row) const;
    void setGlobal (int row, int value);

    // ---- MIDI --------------------------------------------------------------
    MIDI_PORTS_Control& getPorts() const { return *ports; }
    const ParameterTable& getParameterTable() const { return parameterTable; }

    // Program parameter id (0-99) as NRPN, leaving out what the synthesizer holds.
    void sendParameterNrpn (int id, int value);
    // A global parameter as a complete NRPN.
    void sendGlobalNrpn (int number, int value);
    // The next program-parameter NRPN goes out complete.
    void forgetNrpnCache();

    // ---- incoming MIDI (MidiCntrState_Input.cpp; the MIDI input thread) -----
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;
    void handlePartialSysexMessage (juce::MidiInput* source, const juce::uint8* data, int numBytes, double timestamp) override;
    void handleControlChange (int controller, int value, int status);
    void handleProgramChange (int bank, int program);

    // ---- SysEx conversation (MidiCntrState_Sysex.cpp) --------------------------
    // 5: program request (bank a, slot b); 6: edit buffer; 14: globals; else
    // nothing. false when nothing went out (no output open, another type).
    bool sendDumpRequest (int type, int a, int b);
    // Posts globalsRequested ("OFF-LINE") and asks for the global dump.
    void requestGlobals();
    // One complete SysEx message, F0 to F7.
    void handleSysex (const juce::uint8* data, int size);
    GroupTransferState& getGroupTransfer() { return groupTransfer; }
    // Marks a receive as running and sends its first program request; from
    // there each awaited dump is stored and brings the next request. false
    // (nothing started) when no output is open or the mode is no receive.
    bool startGroupReceive (int mode, int group);
    // Ends a receive or transmit. The answer a receive still awaited is
    // ignored when it comes within the answer time.
    void endGroupTransfer();
    // A receive waits for an answer longer than the answer time.
    bool receiveHasStalled() const;
    // Programs stored by the running (or last) receive.
    int programsReceived() const;
    // How many programs the running transfer moves in all (0: none runs).
    int transferLength() const;
    // The millisecond clock of the receive's answer time (tests set their
    // own before any MIDI traffic).
    using MillisecondClock = std::function<juce::uint32()>;
    void setMillisecondClock (MillisecondClock clock) { millisecondClock = std::move (clock); }

    // ---- sending programs to the synthesizer (MidiCntrState_Transmit.cpp; message thread) ----
    // The record as a program dump to (group, slot) of the synthesizer; false
    // (and nothing sent) when no output is open or the location is not one.
    bool sendProgramDump (int group, int slot, const ProgramRecord& record);
    // Writes the record to (group, slot) of the synthesizer; the mirrored slot
    // takes it too and programStored is posted. false and nothing stored when
    // it could not be sent.
    bool writeProgram (int group, int slot, const ProgramRecord& record);
    // Starts a transmit: mode 100 sends the current group to `group`, 107 the
    // user groups and 108 the factory groups, each to its own location. false
    // (nothing started) when no output is open or the mode is none of these.
    bool startGroupTransmit (int mode, int group);
    // One tick of the transmit clock: the next program dump goes out and its
    // location is posted as bulkProgramReceived; after the last one
    // programStored and bulkReceiveDone are posted. false when no transmit runs.
    bool transmitNextProgram();

    // A click in the bank view loads the mirrored program without switching
    // the synthesizer. Off when the hub is made; never saved.
    bool getUseLoadedData() const { return useLoadedData.load(); }
    void setUseLoadedData (bool on) { useLoadedData.store (on); }

    // ---- MIDI ports (MidiCntrState_Ports.cpp) -------------------------------
    // Opens the input and output named in the stored port strings.
    void openStoredPorts();
    // Opens the entry at index of that side; the input delivers to the hub.
    void openPort (bool isInput, int index);
    // Position + 1 of the first system device with exactly that name, else 0.
    int findInputByName (const juce::String& name) const;
    int findOutputByName (const juce::String& name) const;
    // k as the setup page counts: 0 "NONE", k the k-th device. Records the
    // name, closes what was open on that side and opens the choice.
    void chooseInputPort (int k);
    void chooseOutputPort (int k);
    void sendNoteOn (int channel, int note, int velocity);
    void sendNoteOff (int channel, int note);
    // Stops and closes the MIDI input, so no dump reaches a group any more.
    void closeInput();
    // The four stored port strings: input name, output name, third name,
    // SysEx-size choice as decimal text. Defaults "NONE", "NONE", "NONE", "0".
    juce::StringArray& getStoredPortNames() { return storedPortNames; }

    // ---- files (MidiCntrState_Files.cpp) ---------------------------------------
    // mode 0 load, 1 save.
    void loadSaveSettings (int mode);
    void loadSavePorts (int mode);
    // The whole banks file; empty when it does not exist.
    juce::MemoryBlock readBanksFile();
    // Fills the ten groups from the banks file bytes, or from the built-in data.
    void fillGroupsFromBanksFile (const juce::MemoryBlock& banksFile);
    void saveBanksFile();

    // ---- notes for the host --------------------------------------------------
    // Moves every queued note into `midi`, spread over the block; empties the
    // queue. Never waits: with the queue's lock taken elsewhere `midi` is only emptied.
    void moveQueuedNotesInto (juce::MidiBuffer& midi, int blockLength);
    void clearQueuedNotes();

    // ---- computer-key player (MidiCntrState_ComputerKeys.cpp; message thread) ----
    ComputerKeyPlayer& getComputerKeyPlayer() { return *computerKeys; }
    // c a character of the player's table (either case): true when it is one.
    bool playComputerKey (int c);
    // Ends the notes of the player's keys that are up; true when one ended.
    bool releaseComputerKeys();

    void timerCallback() override {}

private:
    void initialise();
    void createGroups();
    void shutDown();
    bool locationInRange (int group, int slot) const;
    // The edit buffer now holds the program of this location. Under the program lock.
    void markLoadedLocked (int group, int slot);
    // The edit buffer replaced with no turn taken: the synthesizer's own
    // roads and the inside of the plug-in's.
    void setEditBufferNow (const ProgramRecord& record);
    void loadProgram (int index, bool sendToSynth, bool notifyHost);
    void handleProgramDump (const juce::uint8* data, int size);
    void handleGlobalDump (const juce::uint8* data, int size);
    void storeReceivedProgram (int bank, int prog, const ProgramRecord& record, const ReceiveConversation::Dump& dump);
    void storeSingleProgram (int bank, int prog, const ProgramRecord& record);
    // Under the receive lock: asks for (bank, prog) and awaits its dump.
    void requestProgramLocked (int bank, int prog);
    void gatherSysex (const juce::uint8* data, int size, bool startsMessage);
    void choosePort (bool isInput, int k);

    // Members in the order of construction.
    MidiDeviceSystem& deviceSystem;
    mutable juce::CriticalSection hubLock;
    juce::Array<stateListener*> listeners;
    HostValueQueue hostValues;
    std::unique_ptr<MIDI_PORTS_Control> ports;
    juce::StringArray storedPortNames { "NONE", "NONE", "NONE", "0" };
    ParameterTable parameterTable;
    MessageCodeQueue messageCodes;
    std::atomic<int> midiChannel { 1 };
    std::atomic<bool> programChangeOption { false };
    std::atomic<int> currentHostProgram { -1 };
    SettingsBlock settings;
    std::atomic<int> currentLocation { 0 };   // group and slot as one value: never half of a change
    std::atomic<int> pendingGroup { 0 };
    std::atomic<int> loadedLocation { -1 };
    std::array<std::atomic<juce::uint8>, kNumGlobals> globals {};

    // NRPN send cache; guarded by the port object's lock. It holds only while
    // the channel is the same and nothing else that moves the synthesizer's
    // NRPN state went out since (the port object counts those).
    int lastNrpnNumber = -1;
    int lastNrpnValueHigh = 0;
    int lastNrpnValueLow = 0;
    int lastNrpnChannel = 0;
    juce::uint32 lastNrpnBreaks = 0;

    GroupTransferState groupTransfer;
    // Guards the receive's conversation: deciding about a dump, storing it
    // and sending the next request happen as one step against a CANCEL.
    mutable juce::CriticalSection receiveLock;
    ReceiveConversation receiveConversation;
    MillisecondClock millisecondClock { [] { return juce::Time::getMillisecondCounter(); } };
    EditorFrameState frameState;
    std::atomic<bool> useLoadedData { false };

    // The MIDI input thread's own: the SysEx being gathered and the parts of
    // the NRPN being received.
    std::vector<juce::uint8> sysexGather;
    int nrpnNumberHigh = 255;
    int nrpnNumberLow = 255;
    int nrpnDataHigh = 0;

    mutable ProgramLock programLock;
    juce::OwnedArray<Bank_Program> groups;
    std::unique_ptr<Bank_Program> programGroup;
    // The banks file the groups held when they were filled: shut-down writes
    // only when they changed (or no whole file is there).
    juce::MemoryBlock banksAsRead;
    // The settings file's bytes as last read or written: a save that would
    // write the same bytes again writes nothing.
    juce::MemoryBlock settingsOnDisk;

    juce::SpinLock noteLock;
    juce::MidiBuffer queuedNotes;

    std::unique_ptr<ComputerKeyPlayer> computerKeys;
    HostChangeOrder hostChangeOrder;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiCntrState)
};
