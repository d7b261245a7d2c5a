#include "synth/MidiCntrState.h"

namespace
{
void addController (juce::MidiBuffer& buffer, int channel, int controller, int value)
{
    buffer.addEvent (juce::MidiMessage::controllerEvent (juce::jlimit (1, 16, channel), controller, value & 0x7F), 0);
}

// All four parts: number MSB and LSB, value MSB and LSB.
void addCompleteNrpn (juce::MidiBuffer& buffer, int channel, int number, int value)
{
    addController (buffer, channel, 99, (number >> 7) & 0x7F);
    addController (buffer, channel, 98, number & 0x7F);
    addController (buffer, channel, 6, (value >> 7) & 0x7F);
    addController (buffer, channel, 38, value & 0x7F);
}
} // namespace

// The cache test, its update and the queueing form one critical section under
// the port object's lock, shared by both senders.
void MidiCntrState::sendParameterNrpn (int id, int value)
{
    auto& port = getPorts();
    const juce::ScopedLock sl (port.getLock());

    if (! port.isOutputOpen())
        return;

    const int channel = getMidiChannel();
    const int number = id;
    const int valueHigh = value / 128;
    const int valueLow = value % 128;

    // Leaving parts out is only safe while the synthesizer still holds our
    // last NRPN: same channel, and nothing else touched its NRPN state since.
    if (channel != lastNrpnChannel || port.getNrpnBreaks() != lastNrpnBreaks)
        lastNrpnNumber = -1;

    juce::MidiBuffer buffer;

    if (number != lastNrpnNumber)
    {
        addCompleteNrpn (buffer, channel, number, value);
        lastNrpnNumber = number;
        lastNrpnValueHigh = valueHigh;
    }
    else if (valueHigh != lastNrpnValueHigh)
    {
        addController (buffer, channel, 6, valueHigh);
        addController (buffer, channel, 38, valueLow);
        lastNrpnValueHigh = valueHigh;
    }
    else if (valueLow != lastNrpnValueLow)
    {
        addController (buffer, channel, 38, valueLow);
    }
    else
    {
        return;
    }

    lastNrpnValueLow = valueLow;
    port.sendBuffer (buffer);

    // Our own controllers count as breaks too; the run starts after them.
    lastNrpnChannel = channel;
    lastNrpnBreaks = port.getNrpnBreaks();
}

void MidiCntrState::sendGlobalNrpn (int number, int value)
{
    auto& port = getPorts();
    const juce::ScopedLock sl (port.getLock());

    if (! port.isOutputOpen())
        return;

    const int channel = getMidiChannel();
    juce::MidiBuffer buffer;
    addCompleteNrpn (buffer, channel, number, value);
    port.sendBuffer (buffer);

    lastNrpnNumber = -1;
}

void MidiCntrState::forgetNrpnCache()
{
    const juce::ScopedLock sl (getPorts().getLock());
    lastNrpnNumber = -1;
}
