#pragma once

#include <juce_core/juce_core.h>

// Makes "read the file, change it, write it" one step for every writer of a
// shared file: other processes and other plug-in instances in this process
// alike (flock on a lock file beside it; each holder opens it anew, so two
// holders in one process exclude each other too). Released when it goes.
// The lock file lies beside the file that is written: behind a link, beside
// the file the link leads to, so every writer through any link meets there.
class FileLock
{
public:
    static constexpr int kWaitMs = 5000;

    // Waits at most `waitMs` for the lock guarding `guarded`; creates the
    // folder and the hidden lock file ".NAME.lock" when they are missing.
    explicit FileLock (const juce::File& guarded, int waitMs = kWaitMs);
    ~FileLock();

    FileLock (const FileLock&) = delete;
    FileLock& operator= (const FileLock&) = delete;

    bool isHeld() const { return descriptor >= 0; }
    // Why the lock could not be had.
    const juce::Result& getResult() const { return result; }

private:
    int descriptor = -1;
    juce::Result result = juce::Result::ok();
};
