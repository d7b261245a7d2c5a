#include "synth/MIDI_PORTS_Control.h"

void MIDI_PORTS_Control::sendBuffer (const juce::MidiBuffer&) {}
void MIDI_PORTS_Control::sendSysex (const void*, size_t) {}
void MIDI_PORTS_Control::sendControlChange (int, int, int) {}
void MIDI_PORTS_Control::sendProgramChange (int, int) {}
void MIDI_PORTS_Control::sendPitchBend (int, int) {}
void MIDI_PORTS_Control::sendPolyPressure (int, int, int) {}
void MIDI_PORTS_Control::sendChannelPressure (int, int) {}
