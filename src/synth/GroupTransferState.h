#pragma once

#include <atomic>

// The state of a group transfer with the synthesizer. Started and ended on
// the message thread, read on the MIDI input thread: each field is read and
// written whole.
struct GroupTransferState
{
    // GroupTransferMode: 0, 7, 8, 9 receive one group, the user, the factory
    // or all groups; 100, 107, 108 transmit; -1 none.
    static constexpr int kNone = -1;
    static constexpr int kReceiveOne = 0;
    static constexpr int kReceiveUser = 7;
    static constexpr int kReceiveFactory = 8;
    static constexpr int kReceiveAll = 9;
    static constexpr int kTransmitOne = 100;       // the current group to a chosen group
    static constexpr int kTransmitUser = 107;
    static constexpr int kTransmitFactory = 108;
    static constexpr int kTransmitRunning = 100;   // transmitState while a transmit runs

    std::atomic<bool> active { false };
    std::atomic<bool> receiving { false };
    std::atomic<int> mode { kNone };
    std::atomic<int> transmitState { 0 };
    std::atomic<int> ticks { 0 };
    std::atomic<int> group { 0 };
    std::atomic<bool> transmitting { false };
    // A transmit's first source group and first destination group; ticks
    // counts the programs sent so far.
    std::atomic<int> sourceGroup { 0 };
    std::atomic<int> destinationGroup { 0 };
};
