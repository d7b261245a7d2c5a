#pragma once

#include "synth/MessageCode.h"

#include <juce_core/juce_core.h>

#include <vector>

// Codes for the editor, appended from any thread and drained on the message
// thread. Bounded: while no editor drains it, the queue would otherwise grow
// with every automated change. On overflow it collapses to one
// edit-buffer-loaded code, so a later editor still starts from a full refresh.
// Appending never allocates (both buffers are reserved up front).
class MessageCodeQueue
{
public:
    static constexpr int kCapacity = 4096;

    MessageCodeQueue();

    void post (MessageCode::Word code);

    // Swaps the whole queue out into `out` (its old contents are discarded).
    void drainInto (std::vector<MessageCode::Word>& out);
    std::vector<MessageCode::Word> drain();

    int size() const;

private:
    mutable juce::SpinLock lock;
    std::vector<MessageCode::Word> codes;
};
