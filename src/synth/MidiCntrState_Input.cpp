#include "synth/MidiCntrState.h"

// The MIDI input side arrives with the MIDI port layer.
void MidiCntrState::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&) {}
void MidiCntrState::handlePartialSysexMessage (juce::MidiInput*, const juce::uint8*, int, double) {}
