#include "synth/MidiCntrState.h"

#include "synth/SysexMessages.h"

// Everything here runs on the MIDI input thread; the gather buffer and the
// NRPN parts are that thread's alone.
namespace
{
// Far above any message of the synthesizer: a longer one is dropped whole.
constexpr int kMaxSysexBytes = 4096;

// A received event for the editor: the status byte as received, then its data.
MessageCode::Word midiEventWord (int status, int data)
{
    return ((MessageCode::Word) status << 20) + (MessageCode::Word) data;
}

bool isRealtime (int status)
{
    return status >= 0xF8;
}

// Data bytes, optionally closed by F7: the rest of a SysEx that came in parts.
bool isSysexContinuation (const juce::uint8* data, int size)
{
    for (int i = 0; i < size; ++i)
        if (data[i] >= 0x80 && ! (data[i] == Sysex::kEnd && i == size - 1))
            return false;
    return true;
}

// Channel messages shorter than their kind needs, or with a status byte
// where a data byte belongs, are ignored.
int neededSize (int kind)
{
    return kind == 0xC0 || kind == 0xD0 ? 2 : 3;
}
} // namespace

void MidiCntrState::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    if (data == nullptr || size <= 0)
        return;

    const int status = data[0];
    const int kind = status & 0xF0;

    if (kind >= 0x80 && kind <= 0xE0)
    {
        if (size < neededSize (kind) || ! Sysex::onlyDataBytes (data + 1, data + neededSize (kind)))
            return;

        const int d1 = data[1];
        const int d2 = kind == 0xC0 || kind == 0xD0 ? 0 : data[2];
        switch (kind)
        {
            case 0x90:
                if (d2 > 0)
                    postMessageCode (midiEventWord (status, d1 * 128 + d2));
                else
                    postMessageCode (midiEventWord (0x80 | (status & 0x0F), d1));
                break;
            case 0x80: postMessageCode (midiEventWord (status, d1)); break;
            case 0xB0: handleControlChange (d1, d2, status); break;
            case 0xE0: postMessageCode (midiEventWord (status, d2 * 128 + d1)); break;
            case 0xC0: handleProgramChange (getPendingGroup(), d1); break;
            default:   break;   // pressure: not used
        }
        return;
    }

    if (status == Sysex::kStart)
    {
        gatherSysex (data, size, true);
        return;
    }

    // Real-time bytes may come between the parts of a SysEx and are not part
    // of it; anything else but the SysEx's own data is not appended either.
    if (! isRealtime (status) && ! sysexGather.empty() && isSysexContinuation (data, size))
        gatherSysex (data, size, false);
}

void MidiCntrState::gatherSysex (const juce::uint8* data, int size, bool startsMessage)
{
    if (startsMessage)
        sysexGather.clear();

    if ((int) sysexGather.size() + size > kMaxSysexBytes)
    {
        sysexGather.clear();
        return;
    }

    if (sysexGather.capacity() < (size_t) kMaxSysexBytes)
        sysexGather.reserve ((size_t) kMaxSysexBytes);
    sysexGather.insert (sysexGather.end(), data, data + size);

    if (sysexGather.front() == Sysex::kStart && sysexGather.back() == Sysex::kEnd)
    {
        handleSysex (sysexGather.data(), (int) sysexGather.size());
        sysexGather.clear();
    }
}

void MidiCntrState::handlePartialSysexMessage (juce::MidiInput*, const juce::uint8*, int, double)
{
    // An unfinished message gathered here goes on as it is; the dump handler
    // refuses it by its length.
    if (sysexGather.empty())
        return;
    handleSysex (sysexGather.data(), (int) sysexGather.size());
    sysexGather.clear();
}

void MidiCntrState::handleControlChange (int controller, int value, int status)
{
    switch (controller)
    {
        case 1:
            postMessageCode (midiEventWord (status, 1 * 128 + value));
            break;
        case 6:
            nrpnDataHigh = value;
            break;
        case 7:
            queueHostValue (kVolumeByte, value);
            break;
        case 32:
            // A bank select only waits for the program change that completes
            // it; the location moves when a program is loaded. Only ten
            // groups: a bank beyond them is ignored.
            if (value < kNumGroups)
                pendingGroup.store (value);
            break;
        case 38:
        {
            // The NRPN is complete with its data-entry LSB.
            const int id = parameterTable.getIdOfNrpn (nrpnNumberHigh * 128 + nrpnNumberLow);
            if (id != ParameterTable::kNone)
                queueHostValue (id, nrpnDataHigh * 128 + value);
            break;
        }
        case 98:
            nrpnNumberLow = value;
            break;
        case 99:
            nrpnNumberHigh = value;
            break;
        default:
            break;
    }
}

void MidiCntrState::handleProgramChange (int bank, int program)
{
    // Program numbers of 40 and up reach into the following groups; beyond
    // the last group nothing is selected and the location stays. What counts
    // as "already there" is the program the edit buffer was loaded from, not
    // a location only recorded (by the host, or by a bank select).
    const int index = bank * kSlotsPerGroup + program;
    if (! juce::isPositiveAndBelow (index, kNumLocations) || index == getLoadedLocation())
        return;

    // The synthesizer's own selection, which it holds already: host changes
    // still queued apply after it, here and on the synthesizer alike.
    loadProgram (index, false, programChangeOption.load());
}
