#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <memory>

// The narrow seam under the port object: the system's MIDI devices. One
// implementation speaks to the framework's MidiInput and MidiOutput; tests put
// a simulated synthesizer behind the same interface, so both reach the hub
// through the same code.

// An open input. Destroying it stops the delivery; once stop() or the
// destructor has returned, no callback is running or will run.
class MidiInputDevice
{
public:
    virtual ~MidiInputDevice() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
};

// An open output. The port object calls it from its own sending thread only.
class MidiOutputDevice
{
public:
    virtual ~MidiOutputDevice() = default;
    // Sends one message (any raw bytes) at once, on the calling thread.
    virtual void sendMessageNow (const juce::MidiMessage& message) = 0;
};

class MidiDeviceSystem
{
public:
    virtual ~MidiDeviceSystem() = default;

    // Name and identifier of every device, in the system's order.
    virtual juce::Array<juce::MidiDeviceInfo> getAvailableDevices (bool isInput) = 0;
    // Null when the device cannot be opened. The input delivers to `callback`
    // once started.
    virtual std::unique_ptr<MidiInputDevice> openInput (const juce::String& identifier,
                                                        juce::MidiInputCallback* callback) = 0;
    virtual std::unique_ptr<MidiOutputDevice> openOutput (const juce::String& identifier) = 0;

    // The framework's devices (ALSA on Linux).
    static MidiDeviceSystem& systemDevices();
};
