/*
 * Opens, closes and chooses the MIDI input and output through the ports object, keeping the chosen
 * device names in storedPortNames so that they can be reopened by name later. Lookups and choices
 * count devices from one, with zero meaning no port, and each open is handed one less as the
 * device index. This object goes along as the input's callback whenever a port opens.
 */
#include "synth/MidiCntrState.h"

namespace
{
// Positions of the input and output device names in storedPortNames.
constexpr int kInputName = 0;
constexpr int kOutputName = 1;
const juce::String kNoPort ("NONE");
} // namespace

void MidiCntrState::openStoredPorts()
{
    int n = findInputByName (storedPortNames[kInputName]);
    // The open input closes whether or not the stored name is found.
    ports->closePort (true, ports->getInputIndex());
    if (n > 0)
    {
        ports->refreshDeviceList (true);
        openPort (true, n - 1);
    }

    n = findOutputByName (storedPortNames[kOutputName]);
    if (n > 0)
    {
        ports->refreshDeviceList (false);
        openPort (false, n - 1);
    }
}

void MidiCntrState::closeInput()
{
    if (ports != nullptr)
        ports->closePort (true, ports->getInputIndex());
}

void MidiCntrState::openPort (bool isInput, int index)
{
    ports->openPort (isInput, index, this);
}

int MidiCntrState::findInputByName (const juce::String& name) const
{
    return ports->findDeviceByName (name, true);
}

int MidiCntrState::findOutputByName (const juce::String& name) const
{
    return ports->findDeviceByName (name, false);
}

void MidiCntrState::chooseInputPort (int k)
{
    choosePort (true, k);
}

void MidiCntrState::chooseOutputPort (int k)
{
    choosePort (false, k);
}

void MidiCntrState::choosePort (bool isInput, int k)
{
    auto& storedName = storedPortNames.getReference (isInput ? kInputName : kOutputName);
    const auto system = ports->getSystemDevices (isInput);
    // k counts from one over the system's devices; zero stores NONE in place of a name.
    if (k == 0)
        storedName = kNoPort;
    else if (k >= 1 && k <= system.size())
        storedName = system.getReference (k - 1).name;

    // What was open on this side closes, also for "NONE": nothing is sent to
    // a port that is no longer chosen.
    ports->closePort (isInput, isInput ? ports->getInputIndex() : ports->getOutputIndex());
    if (k > 0)
    {
        ports->refreshDeviceList (isInput);
        openPort (isInput, k - 1);
    }
}

void MidiCntrState::sendNoteOn (int channel, int note, int velocity)
{
    ports->sendNoteOn (channel, note, velocity);
}

void MidiCntrState::sendNoteOff (int channel, int note)
{
    ports->sendNoteOff (channel, note);
}
