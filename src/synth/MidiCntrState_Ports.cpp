#include "synth/MidiCntrState.h"

// Opening the remembered ports arrives with the MIDI port layer.
void MidiCntrState::openStoredPorts() {}
void MidiCntrState::closeInput() {}
