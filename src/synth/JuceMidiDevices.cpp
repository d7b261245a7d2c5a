/*
 * Wraps JUCE's MidiInput and MidiOutput in the MidiInputDevice and MidiOutputDevice interfaces.
 * JuceMidiDevices lists the system's devices and opens one by identifier, handing back a wrapper
 * that owns the port. systemDevices gives one process-wide instance.
 */
#include "synth/MidiDeviceSystem.h"

// The framework's MidiInput and MidiOutput behind the seam.
namespace
{
class JuceInputDevice final : public MidiInputDevice
{
public:
    explicit JuceInputDevice (std::unique_ptr<juce::MidiInput> in) : input (std::move (in)) {}
    // Stops delivery before the owned MidiInput is destroyed.
    ~JuceInputDevice() override { input->stop(); }

    void start() override { input->start(); }
    void stop() override { input->stop(); }

private:
    std::unique_ptr<juce::MidiInput> input;
};

class JuceOutputDevice final : public MidiOutputDevice
{
public:
    explicit JuceOutputDevice (std::unique_ptr<juce::MidiOutput> out) : output (std::move (out)) {}

    // The framework's own sending thread stays unused: the port object queues
    // and sends in order from a thread of its own.
    void sendMessageNow (const juce::MidiMessage& message) override { output->sendMessageNow (message); }

private:
    std::unique_ptr<juce::MidiOutput> output;
};

class JuceMidiDevices final : public MidiDeviceSystem
{
public:
    juce::Array<juce::MidiDeviceInfo> getAvailableDevices (bool isInput) override
    {
        return isInput ? juce::MidiInput::getAvailableDevices() : juce::MidiOutput::getAvailableDevices();
    }

    std::unique_ptr<MidiInputDevice> openInput (const juce::String& identifier, juce::MidiInputCallback* callback) override
    {
        // A device that cannot be opened gives an empty pointer, which the caller must check.
        if (auto input = juce::MidiInput::openDevice (identifier, callback))
            return std::make_unique<JuceInputDevice> (std::move (input));
        return {};
    }

    std::unique_ptr<MidiOutputDevice> openOutput (const juce::String& identifier) override
    {
        if (auto output = juce::MidiOutput::openDevice (identifier))
            return std::make_unique<JuceOutputDevice> (std::move (output));
        return {};
    }
};
} // namespace

MidiDeviceSystem& MidiDeviceSystem::systemDevices()
{
    // Function-local static, built on the first call and shared by every caller; it is also the
    // default device system of MIDI_PORTS_Control.
    static JuceMidiDevices devices;
    return devices;
}
