#pragma once

#include "support/MessagePump.h"
#include "support/SimulatedSynth.h"
#include "synth/MidiCntrState.h"

#include <gtest/gtest.h>

// Pumps the message loop until the synthesizer has received as many note
// messages as expected (at most five seconds), then checks they are those.
// Other messages are passed over.
inline bool waitForNotesSent (MidiCntrState& hub, SimulatedSynth& synth, const std::vector<Bytes>& expected)
{
    std::vector<Bytes> got;
    pumpMessagesUntil ([&]
    {
        hub.getPorts().waitUntilSent (1000);
        for (auto& m : synth.takeReceived())
            if (! m.empty() && (m[0] & 0xE0) == 0x80)
                got.push_back (m);
        return got.size() >= expected.size();
    }, 5000);
    EXPECT_EQ (got, expected);
    return got == expected;
}
