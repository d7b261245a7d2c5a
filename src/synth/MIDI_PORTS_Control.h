#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// The plug-in's own MIDI input and output, chosen by device name.
// (Device lists, opening and closing arrive with the MIDI port layer; until
// then no output is ever open and every send does nothing.)
class MIDI_PORTS_Control
{
public:
    MIDI_PORTS_Control() = default;
    virtual ~MIDI_PORTS_Control() = default;

    bool isOutputOpen() const { return outputOpen; }
    // 0: SysEx chunks of 256 bytes; any other value: 6000 bytes.
    int getSysexSizeChoice() const { return sysexSizeChoice; }
    void setSysexSizeChoice (int choice) { sysexSizeChoice = choice; }
    // Guards the device lists, indexes and open flags; every send holds it.
    juce::CriticalSection& getLock() { return lock; }

    void sendBuffer (const juce::MidiBuffer& buffer);
    void sendSysex (const void* data, size_t size);
    void sendControlChange (int channel, int controller, int value);
    void sendProgramChange (int channel, int program);
    void sendPitchBend (int channel, int value);
    void sendPolyPressure (int channel, int note, int value);
    void sendChannelPressure (int channel, int value);

private:
    juce::CriticalSection lock;
    bool outputOpen = false;
    int sysexSizeChoice = 0;
};
