/*
 * Simulates the synthesizer behind one MIDI input and one output port. The plug-in opens devices
 * here, and its messages land in receiveFromPlugin, which records them per port, reassembles SysEx
 * and updates 400 program locations, an edit buffer and global rows. Requested dumps go back
 * through deliver to the started input's callback. stateLock guards memory, device lists and
 * recordings; deliveryLock guards the callback; answers are gathered under stateLock and delivered
 * after it is released. Tests can also send to the plug-in, hold its output, or queue answers and
 * pump them later.
 */
#include "support/SimulatedSynth.h"

#include <random>

namespace
{
constexpr juce::uint8 kHeader[] = { 0xF0, 0x01, 0x32 };
constexpr int kFirstGlobalNrpn = 1024;
// Ten banks of 40: location = bank x 40 + program, e.g. bank 2 program 5 is location 85.
constexpr int kLocations = 400;

// The global rows by NRPN number 1024-1044 (1034, 1036, 1038 unused).
constexpr int kGlobalRowOfNrpn[] = { 1, 0, 2, 3, 4, 5, 6, 7, 8, 9, -1, 10, -1, 12, -1, 11, 13, 14, 15, 16, 17 };

Bytes withHeader (std::initializer_list<juce::uint8> body)
{
    Bytes message;
    // Room for a program dump's 159 bytes, so appending the packed record does not reallocate.
    message.reserve (160);
    for (const auto byte : kHeader)
        message.push_back (byte);
    for (const auto byte : body)
        message.push_back (byte);
    return message;
}

bool hasHeader (const Bytes& m)
{
    // At least five bytes: the three header bytes, a command byte and the closing 0xF7.
    return m.size() >= 5 && m[0] == kHeader[0] && m[1] == kHeader[1] && m[2] == kHeader[2] && m.back() == 0xF7;
}
} // namespace

// ---- the devices ------------------------------------------------------------------------------

class SimulatedSynth::Input final : public MidiInputDevice
{
public:
    Input (SimulatedSynth& s, juce::MidiInputCallback* cb) : synth (s), callback (cb) {}
    ~Input() override { stop(); }

    // The synth has one callback, so starting a second input replaces the first's.
    void start() override { synth.setCallback (callback); }
    void stop() override { synth.setCallback (nullptr); }

private:
    SimulatedSynth& synth;
    juce::MidiInputCallback* callback;
};

class SimulatedSynth::Output final : public MidiOutputDevice
{
public:
    Output (SimulatedSynth& s, const juce::String& id) : synth (s), identifier (id)
    {
        const std::lock_guard<std::mutex> lock (synth.stateLock);
        // Counted per identifier, so numOpenOutputs shows whether the plug-in closed or reopened a
        // port.
        ++synth.openOutputs[identifier];
    }

    ~Output() override
    {
        const std::lock_guard<std::mutex> lock (synth.stateLock);
        --synth.openOutputs[identifier];
    }

    void sendMessageNow (const juce::MidiMessage& message) override { synth.receiveFromPlugin (identifier, message); }

private:
    SimulatedSynth& synth;
    const juce::String identifier;
};

SimulatedSynth::SimulatedSynth (int numGlobalBytes)
    : programs ((size_t) kLocations), globals ((size_t) juce::jmax (0, numGlobalBytes), 0)
{
    // One port each way until setDevices replaces the lists; globals start at zero, so channel
    // messages on every channel count.
    inputs.add (synthPort (true));
    outputs.add (synthPort (false));
}

SimulatedSynth::~SimulatedSynth()
{
    // Wakes a plug-in thread still waiting in receiveFromPlugin on a held output.
    holdOutput (false);
}

juce::MidiDeviceInfo SimulatedSynth::synthPort (bool isInput)
{
    return { "Simulated Synth", isInput ? "sim-synth-in" : "sim-synth-out" };
}

juce::Array<juce::MidiDeviceInfo> SimulatedSynth::getAvailableDevices (bool isInput)
{
    const std::lock_guard<std::mutex> lock (stateLock);
    return isInput ? inputs : outputs;
}

std::unique_ptr<MidiInputDevice> SimulatedSynth::openInput (const juce::String& identifier, juce::MidiInputCallback* cb)
{
    const std::lock_guard<std::mutex> lock (stateLock);
    for (const auto& info : inputs)
        if (info.identifier == identifier)
            return std::make_unique<Input> (*this, cb);
    return {};
}

std::unique_ptr<MidiOutputDevice> SimulatedSynth::openOutput (const juce::String& identifier)
{
    {
        const std::lock_guard<std::mutex> lock (stateLock);
        bool listed = false;
        for (const auto& info : outputs)
            listed = listed || info.identifier == identifier;
        if (! listed)
            return {};
    }
    // Made after the lock is released: Output's constructor takes stateLock itself, and std::mutex
    // is not recursive.
    return std::make_unique<Output> (*this, identifier);
}

void SimulatedSynth::setDevices (bool isInput, const std::vector<juce::MidiDeviceInfo>& devices)
{
    const std::lock_guard<std::mutex> lock (stateLock);
    auto& list = isInput ? inputs : outputs;
    // Devices already open stay open; only what can be opened next changes.
    list.clearQuick();
    for (const auto& info : devices)
        list.add (info);
}

int SimulatedSynth::numOpenOutputs (const juce::String& identifier) const
{
    const std::lock_guard<std::mutex> lock (stateLock);
    const auto it = openOutputs.find (identifier);
    return it != openOutputs.end() ? it->second : 0;
}

bool SimulatedSynth::isInputStarted() const
{
    const std::lock_guard<std::mutex> lock (deliveryLock);
    return started;
}

void SimulatedSynth::setCallback (juce::MidiInputCallback* cb)
{
    // Waits for a delivery in progress, so no callback runs after stop().
    const std::lock_guard<std::mutex> lock (deliveryLock);
    callback = cb;
    started = cb != nullptr;
}

// ---- memory -------------------------------------------------------------------------------------

ProgramRecord SimulatedSynth::getProgram (int location) const
{
    const std::lock_guard<std::mutex> lock (stateLock);
    // at() throws std::out_of_range for a location outside 0-399.
    return programs.at ((size_t) location);
}

void SimulatedSynth::setProgram (int location, const ProgramRecord& record)
{
    const std::lock_guard<std::mutex> lock (stateLock);
    programs.at ((size_t) location) = record;
}

void SimulatedSynth::fillWithRandomPrograms (juce::uint32 seed)
{
    std::mt19937 random (seed);
    const std::lock_guard<std::mutex> lock (stateLock);
    // The same seed gives the same bytes: every program in location order, then the edit buffer.
    for (auto& record : programs)
        for (auto& byte : record)
            byte = (juce::uint8) random();
    for (auto& byte : editBuffer)
        byte = (juce::uint8) random();
}

ProgramRecord SimulatedSynth::getEditBuffer() const
{
    const std::lock_guard<std::mutex> lock (stateLock);
    return editBuffer;
}

int SimulatedSynth::getGlobal (int row) const
{
    const std::lock_guard<std::mutex> lock (stateLock);
    // -1 marks a row this synth does not have.
    return juce::isPositiveAndBelow (row, (int) globals.size()) ? globals[(size_t) row] : -1;
}

void SimulatedSynth::setGlobal (int row, int value)
{
    const std::lock_guard<std::mutex> lock (stateLock);
    // Rows past the end are ignored, and the value keeps only its low 8 bits.
    if (juce::isPositiveAndBelow (row, (int) globals.size()))
        globals[(size_t) row] = (juce::uint8) value;
}

// ---- the protocol's bytes ---------------------------------------------------------------------------

Bytes SimulatedSynth::pack (const ProgramRecord& record)
{
    Bytes packed;
    // 19 groups of seven bytes, 133 in all, each sent as a header byte with the seven top bits,
    // then the seven bytes with top bits cleared: 152 bytes. Bytes past kProgramBytes go out as
    // zero.
    for (int group = 0; group < 19; ++group)
    {
        juce::uint8 header = 0;
        Bytes seven;
        for (int k = 0; k < 7; ++k)
        {
            const int i = group * 7 + k;
            const juce::uint8 byte = i < kProgramBytes ? record[(size_t) i] : 0;
            // E.g. byte 0x85 at k = 2 sets header bit 2 and sends 0x05.
            header = (juce::uint8) (header | ((byte >> 7) << k));
            seven.push_back (byte & 0x7F);
        }
        packed.push_back (header);
        packed.insert (packed.end(), seven.begin(), seven.end());
    }
    return packed;
}

ProgramRecord SimulatedSynth::unpack (const juce::uint8* packed)
{
    ProgramRecord record {};
    for (int i = 0; i < kProgramBytes; ++i)
    {
        const int group = i / 7, k = i % 7;
        // Reverses pack: byte i sits in group i / 7 at offset 1 + i % 7 and takes its top bit from
        // bit i % 7 of that group's header.
        const juce::uint8 header = packed[group * 8];
        record[(size_t) i] = (juce::uint8) (packed[group * 8 + 1 + k] | (((header >> k) & 1) << 7));
    }
    return record;
}

Bytes SimulatedSynth::programDumpLocked (int b, int prog) const
{
    auto message = withHeader ({ 0x02, (juce::uint8) b, (juce::uint8) prog });
    const auto packed = pack (programs[(size_t) (b * 40 + prog)]);
    message.insert (message.end(), packed.begin(), packed.end());
    message.push_back (0xF7);
    return message;
}

Bytes SimulatedSynth::editBufferDumpLocked() const
{
    auto message = withHeader ({ 0x03 });
    const auto packed = pack (editBuffer);
    message.insert (message.end(), packed.begin(), packed.end());
    message.push_back (0xF7);
    return message;
}

Bytes SimulatedSynth::globalDumpLocked() const
{
    auto message = withHeader ({ 0x0F });
    // Globals go out raw, one byte per row, not packed.
    message.insert (message.end(), globals.begin(), globals.end());
    message.push_back (0xF7);
    return message;
}

Bytes SimulatedSynth::programDump (int b, int prog) const
{
    const std::lock_guard<std::mutex> lock (stateLock);
    return programDumpLocked (b, prog);
}

Bytes SimulatedSynth::editBufferDump() const
{
    const std::lock_guard<std::mutex> lock (stateLock);
    return editBufferDumpLocked();
}

Bytes SimulatedSynth::globalDump() const
{
    const std::lock_guard<std::mutex> lock (stateLock);
    return globalDumpLocked();
}

int SimulatedSynth::channelNibble() const
{
    // Row 2 holds channel 1-16; anything else, 0 included, gives nibble 0. E.g. channel 5 gives
    // nibble 4, so 0xB4 for a controller.
    const int channel = globals.size() > 2 ? globals[2] : 0;
    return channel >= 1 && channel <= 16 ? channel - 1 : 0;
}

// ---- what the plug-in sends ---------------------------------------------------------------------------

void SimulatedSynth::holdOutput (bool hold)
{
    {
        const std::lock_guard<std::mutex> lock (stateLock);
        held = hold;
    }
    holdReleased.notify_all();
}

void SimulatedSynth::receiveFromPlugin (const juce::String& identifier, const juce::MidiMessage& message)
{
    const auto* raw = message.getRawData();
    const Bytes bytes (raw, raw + message.getRawDataSize());
    std::vector<Bytes> answers;
    {
        std::unique_lock<std::mutex> lock (stateLock);
        // While a test holds the output, the plug-in's sending thread blocks here until holdOutput
        // (false).
        holdReleased.wait (lock, [this] { return ! held; });

        // Every port's traffic is recorded, but only the synth's own output port is acted on.
        receivedBy[identifier].push_back (bytes);
        if (identifier != synthPort (false).identifier)
            return;

        // A SysEx may come in pieces: data bytes continue the one begun.
        if (! bytes.empty() && bytes[0] == 0xF0)
            sysexInProgress = bytes;
        else if (! sysexInProgress.empty() && ! bytes.empty() && (bytes[0] < 0x80 || bytes[0] == 0xF7))
            sysexInProgress.insert (sysexInProgress.end(), bytes.begin(), bytes.end());
        else
            handleMessage (bytes, answers);

        // A SysEx that came whole, or whose last piece just came, is handled here. A status byte
        // arriving mid-SysEx goes to handleMessage and leaves the unfinished SysEx waiting.
        if (! sysexInProgress.empty() && sysexInProgress.back() == 0xF7)
        {
            handleSysex (sysexInProgress, answers);
            sysexInProgress.clear();
        }
    }

    // Delivered outside stateLock: a callback sending straight back into receiveFromPlugin would
    // otherwise deadlock on it.
    for (const auto& a : answers)
        deliver (a);
}

void SimulatedSynth::handleMessage (const Bytes& m, std::vector<Bytes>&)
{
    // Data bytes, system messages and one-byte messages are ignored.
    if (m.size() < 2 || m[0] < 0x80 || m[0] >= 0xF0)
        return;

    // Channel messages count on the synthesizer's channel (global 2; 0: all).
    const int channel = globals.size() > 2 ? globals[2] : 0;
    if (channel >= 1 && channel <= 16 && (m[0] & 0x0F) != channel - 1)
        return;

    // A program change copies location bank x 40 + program into the edit buffer, ignored at
    // location 400 or past it.
    const int kind = m[0] & 0xF0;
    if (kind == 0xB0 && m.size() >= 3)
        handleController (m[1], m[2]);
    else if (kind == 0xC0 && bank * 40 + m[1] < kLocations)
        editBuffer = programs[(size_t) (bank * 40 + m[1])];
}

void SimulatedSynth::handleController (int controller, int value)
{
    switch (controller)
    {
        // Numbers and the data high byte are only latched; nothing changes until controller 38
        // completes the value, so the order 99, 98, 6, 38 matters.
        case 99: nrpnHigh = value; break;
        case 98: nrpnLow = value; break;
        case 6:  dataHigh = value; break;
        case 32: bank = value; break;
        case 38:
        {
            // E.g. bytes 8, 6, 2, 44 give number 8 x 128 + 6 = 1030 and value 2 x 128 + 44 = 300,
            // stored as 255.
            const int number = nrpnHigh * 128 + nrpnLow;
            const int v = dataHigh * 128 + value;
            // Numbers below 100 index edit-buffer bytes; 1024-1044 go through the table to global
            // rows; all others are dropped.
            if (number < 100)
                editBuffer[(size_t) number] = (juce::uint8) juce::jmin (v, 255);
            else if (number >= kFirstGlobalNrpn && number - kFirstGlobalNrpn < (int) std::size (kGlobalRowOfNrpn))
            {
                // Entries of -1 and rows this synth lacks are skipped.
                const int row = kGlobalRowOfNrpn[number - kFirstGlobalNrpn];
                if (row >= 0 && row < (int) globals.size())
                    globals[(size_t) row] = (juce::uint8) juce::jmin (v, 255);
            }
            break;
        }
        default: break;
    }
}

void SimulatedSynth::handleSysex (const Bytes& m, std::vector<Bytes>& answers)
{
    if (! hasHeader (m))
        return;

    switch (m[3])
    {
        case 0x05:
            // Exactly seven bytes: header, command, bank below 10, program below 40, 0xF7.
            if (m.size() == 7 && m[4] < 10 && m[5] < 40)
                answer (programDumpLocked (m[4], m[5]), answers);
            break;
        case 0x06: answer (editBufferDumpLocked(), answers); break;
        case 0x0E: answer (globalDumpLocked(), answers); break;
        case 0x02:
            // 159 bytes: six before the 152 packed bytes, then 0xF7. Stored without an answer.
            if (m.size() == 159 && m[4] < 10 && m[5] < 40)
                programs[(size_t) (m[4] * 40 + m[5])] = unpack (m.data() + 6);
            break;
        case 0x03:
            // 157: no bank or program bytes, so the packed data starts at offset 4.
            if (m.size() == 157)
                editBuffer = unpack (m.data() + 4);
            break;
        default: break;
    }
}

void SimulatedSynth::answer (const Bytes& message, std::vector<Bytes>& answers)
{
    // atOnce answers go out once this message is handled, whenPumped ones wait for pumpAnswers,
    // any other mode drops them. Each is added copiesOfEachAnswer times: 3 gives three identical
    // dumps in a row.
    auto* to = answerMode == Answer::atOnce ? &answers : answerMode == Answer::whenPumped ? &pendingAnswers : nullptr;
    if (to != nullptr)
        to->insert (to->end(), (size_t) copiesOfEachAnswer, message);
}

std::vector<Bytes> SimulatedSynth::received() const
{
    return receivedOn (synthPort (false).identifier);
}

std::vector<Bytes> SimulatedSynth::takeReceived()
{
    const std::lock_guard<std::mutex> lock (stateLock);
    // Hands over and clears the output port's record, where received() only copies it.
    return std::exchange (receivedBy[synthPort (false).identifier], {});
}

std::vector<Bytes> SimulatedSynth::receivedOn (const juce::String& identifier) const
{
    const std::lock_guard<std::mutex> lock (stateLock);
    const auto it = receivedBy.find (identifier);
    return it != receivedBy.end() ? it->second : std::vector<Bytes>();
}

// ---- answering and sending ---------------------------------------------------------------------------

void SimulatedSynth::setAnswer (Answer mode)
{
    const std::lock_guard<std::mutex> lock (stateLock);
    answerMode = mode;
}

void SimulatedSynth::setCopiesOfEachAnswer (int copies)
{
    const std::lock_guard<std::mutex> lock (stateLock);
    copiesOfEachAnswer = juce::jmax (1, copies);
}

int SimulatedSynth::numPendingAnswers() const
{
    const std::lock_guard<std::mutex> lock (stateLock);
    return (int) pendingAnswers.size();
}

int SimulatedSynth::pumpAnswers (int maxCount)
{
    int count = 0;
    while (count < maxCount)
    {
        Bytes next;
        {
            const std::lock_guard<std::mutex> lock (stateLock);
            if (pendingAnswers.empty())
                break;
            // Taken under the lock and delivered outside it, as in receiveFromPlugin; stops at
            // maxCount or an empty queue and returns how many went out.
            next = std::move (pendingAnswers.front());
            pendingAnswers.erase (pendingAnswers.begin());
        }
        deliver (next);
        ++count;
    }
    return count;
}

void SimulatedSynth::deliver (const Bytes& bytes)
{
    if (bytes.empty())
        return;
    // Holding deliveryLock across the call lets setCallback wait out a delivery in progress; with
    // no input started, messages are dropped.
    const std::lock_guard<std::mutex> lock (deliveryLock);
    if (callback != nullptr)
        callback->handleIncomingMidiMessage (nullptr, juce::MidiMessage (bytes.data(), (int) bytes.size()));
}

void SimulatedSynth::sendBytes (const Bytes& bytes)
{
    deliver (bytes);
}

void SimulatedSynth::sendControlChange (int controller, int value)
{
    int nibble;
    {
        const std::lock_guard<std::mutex> lock (stateLock);
        nibble = channelNibble();
    }
    // Controller and value keep only their low seven bits.
    deliver ({ (juce::uint8) (0xB0 | nibble), (juce::uint8) (controller & 0x7F), (juce::uint8) (value & 0x7F) });
}

void SimulatedSynth::sendNrpn (int number, int value)
{
    // E.g. number 1030, value 300 sends 99 = 8, 98 = 6, 6 = 2, 38 = 44, each on the synth's
    // channel.
    sendControlChange (99, number >> 7);
    sendControlChange (98, number & 0x7F);
    sendControlChange (6, value >> 7);
    sendControlChange (38, value & 0x7F);
}

void SimulatedSynth::sendProgramChange (int program)
{
    int nibble;
    {
        const std::lock_guard<std::mutex> lock (stateLock);
        nibble = channelNibble();
    }
    deliver ({ (juce::uint8) (0xC0 | nibble), (juce::uint8) (program & 0x7F) });
}

void SimulatedSynth::sendProgramDump (int b, int prog)
{
    // The dump is built under stateLock and delivered after it is released.
    deliver (programDump (b, prog));
}

void SimulatedSynth::sendEditBufferDump()
{
    deliver (editBufferDump());
}

void SimulatedSynth::sendGlobalDump()
{
    deliver (globalDump());
}
