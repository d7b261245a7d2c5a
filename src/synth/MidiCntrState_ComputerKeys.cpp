/*
 * Hands computer-key presses and releases on to the key player and returns its answers.
 */
#include "synth/MidiCntrState.h"

#include "synth/ComputerKeyPlayer.h"

bool MidiCntrState::playComputerKey (int c)
{
    return computerKeys->playKey (c);
}

bool MidiCntrState::releaseComputerKeys()
{
    return computerKeys->releaseKeysThatAreUp();
}
