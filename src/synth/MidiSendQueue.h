#pragma once

#include "synth/MidiDeviceSystem.h"

#include <atomic>
#include <memory>
#include <vector>

// The sending side of the open output: one thread that sends every queued
// message in the order it was queued, so a long SysEx in pieces is never
// interleaved with other messages and nothing queued is dropped.
//
// Queueing only appends to a reserved array under a spin lock and wakes the
// thread: no sender ever waits for the driver. (The host's audio thread
// queues nothing here: its changes go through the processor's host-change
// worker.) The thread calls the device without holding any lock, so a device
// that answers at once (a simulated synthesizer) may queue again from inside
// the call.
class MidiSendQueue : private juce::Thread
{
public:
    MidiSendQueue();
    ~MidiSendQueue() override;

    // The output the thread sends to from now on; messages still queued for
    // a previous output are dropped. Starts the thread on first use.
    void attach (std::shared_ptr<MidiOutputDevice> output);
    // No output any more: queued messages are dropped. The device is released
    // once a message in flight has been sent.
    void detach();

    void push (const juce::MidiMessage& message);
    void push (const juce::MidiBuffer& buffer);
    void push (const std::vector<juce::MidiMessage>& messages);

    // Waits until everything queued so far is sent (including what the device
    // caused to be queued meanwhile); false when the time ran out.
    bool waitUntilIdle (int timeoutMilliseconds);

private:
    void run() override;
    bool takeBatch (std::shared_ptr<MidiOutputDevice>& output, juce::uint32& generation);

    static constexpr int kReservedMessages = 1024;

    juce::SpinLock lock;
    std::vector<juce::MidiMessage> pending;   // guarded by lock
    std::vector<juce::MidiMessage> sending;   // the thread's own
    std::shared_ptr<MidiOutputDevice> output; // guarded by lock
    std::atomic<juce::uint32> generation { 0 };
    bool busy = false;                        // guarded by lock

    JUCE_DECLARE_NON_COPYABLE (MidiSendQueue)
};
