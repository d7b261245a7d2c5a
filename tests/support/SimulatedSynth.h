#pragma once

#include "support/Bytes.h"
#include "synth/MidiDeviceSystem.h"
#include "synth/ProgramRecord.h"

#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <vector>

// A synthesizer on the far side of the MIDI seam, for tests and benchmarks.
// The system it stands for lists one input and one output, both named
// "Simulated Synth" (tests may list more). It keeps its own 400 programs,
// edit buffer and globals, answers program, edit-buffer and global requests
// with dumps, and applies incoming NRPNs, bank selects, program changes and
// dumps to its own memory. It writes and reads the protocol's bytes itself,
// so the plug-in's own message builders are checked against it.
//
// Answers go out at once (on the plug-in's sending thread, from inside the
// send), wait until the test pumps them (a slow synthesizer), or never come
// (a synthesizer that stopped answering); each may come more than once.
// What it sends of its own goes at once on the calling thread. Deliveries
// never overlap: together they are the one MIDI input thread.
class SimulatedSynth : public MidiDeviceSystem
{
public:
    enum class Answer { atOnce, whenPumped, never };

    static constexpr int kDefaultGlobalBytes = 18;

    explicit SimulatedSynth (int numGlobalBytes = kDefaultGlobalBytes);
    ~SimulatedSynth() override;

    // ---- MidiDeviceSystem -------------------------------------------------------
    juce::Array<juce::MidiDeviceInfo> getAvailableDevices (bool isInput) override;
    std::unique_ptr<MidiInputDevice> openInput (const juce::String& identifier, juce::MidiInputCallback* callback) override;
    std::unique_ptr<MidiOutputDevice> openOutput (const juce::String& identifier) override;

    // ---- the devices the system lists ---------------------------------------------
    static juce::MidiDeviceInfo synthPort (bool isInput);
    void setDevices (bool isInput, const std::vector<juce::MidiDeviceInfo>& devices);
    int numOpenOutputs (const juce::String& identifier) const;
    bool isInputStarted() const;

    // ---- memory ------------------------------------------------------------------------
    ProgramRecord getProgram (int location) const;
    void setProgram (int location, const ProgramRecord& record);
    void fillWithRandomPrograms (juce::uint32 seed);
    ProgramRecord getEditBuffer() const;
    int getGlobal (int row) const;
    void setGlobal (int row, int value);

    // ---- answering ----------------------------------------------------------------------
    void setAnswer (Answer mode);
    // Every answer comes `copies` times, one copy after another: a MIDI
    // merger or a thru loop on the way delivers each message twice.
    void setCopiesOfEachAnswer (int copies);
    // Delivers up to maxCount waiting answers on the calling thread; returns how many.
    int pumpAnswers (int maxCount = std::numeric_limits<int>::max());
    int numPendingAnswers() const;
    // While held, the plug-in's sending thread waits inside the device.
    void holdOutput (bool hold);

    // ---- what the plug-in sent, message by message as it came -----------------------
    std::vector<Bytes> received() const;
    std::vector<Bytes> takeReceived();
    std::vector<Bytes> receivedOn (const juce::String& identifier) const;

    // ---- sending to the plug-in (on the synthesizer's channel) ------------------------
    void sendBytes (const Bytes& bytes);
    void sendControlChange (int controller, int value);
    void sendNrpn (int number, int value);
    void sendProgramChange (int program);
    // Its program at that location, as the user sends it from the front panel.
    void sendProgramDump (int bank, int prog);
    void sendEditBufferDump();
    void sendGlobalDump();

    Bytes programDump (int bank, int prog) const;
    Bytes editBufferDump() const;
    Bytes globalDump() const;

    // 128 bytes to 152 in the protocol's 7-bit packing, and back: the
    // synthesizer's own, written apart from the plug-in's.
    static Bytes pack (const ProgramRecord& record);
    static ProgramRecord unpack (const juce::uint8* packed);

private:
    class Input;
    class Output;

    void receiveFromPlugin (const juce::String& identifier, const juce::MidiMessage& message);
    void handleMessage (const Bytes& message, std::vector<Bytes>& answers);
    void handleSysex (const Bytes& message, std::vector<Bytes>& answers);
    void handleController (int controller, int value);
    void answer (const Bytes& message, std::vector<Bytes>& answers);
    void deliver (const Bytes& bytes);
    void setCallback (juce::MidiInputCallback* callback);
    int channelNibble() const;
    Bytes programDumpLocked (int bank, int prog) const;
    Bytes editBufferDumpLocked() const;
    Bytes globalDumpLocked() const;

    mutable std::mutex stateLock;
    std::condition_variable holdReleased;
    bool held = false;
    Answer answerMode = Answer::atOnce;
    int copiesOfEachAnswer = 1;

    juce::Array<juce::MidiDeviceInfo> inputs, outputs;
    std::map<juce::String, int> openOutputs;
    std::map<juce::String, std::vector<Bytes>> receivedBy;

    std::vector<ProgramRecord> programs;
    ProgramRecord editBuffer {};
    std::vector<juce::uint8> globals;
    int bank = 0;
    int nrpnHigh = 127, nrpnLow = 127, dataHigh = 0;
    Bytes sysexInProgress;
    std::vector<Bytes> pendingAnswers;

    mutable std::mutex deliveryLock;
    juce::MidiInputCallback* callback = nullptr;   // guarded by deliveryLock
    bool started = false;                          // guarded by deliveryLock
};
