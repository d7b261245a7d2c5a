#pragma once

#include <juce_core/juce_core.h>

// Makes "read the file, change it, write it" one step for every writer of a
// shared file: other processes and other plug-in instances in this process
// alike (flock on a lock file beside it; each holder opens it anew, so two
// holders in one process exclude each other too). Released when it goes.
// - The lock file lies beside the file that is written: behind a link, beside
//   the file the link leads to, so every writer through any link meets there.
// - Taking it needs only to read the lock file, so one left by another user
//   (a host once run as root) stops nobody.
// - Readers need no lock: every write is a rename of a whole new file.
class FileLock
{
public:
    // A healthy writer holds it for tens of milliseconds even at 40,000
    // programs; one held longer belongs to a program that hangs, and the
    // waiting editor must not hang with it.
    static constexpr int kWaitMs = 250;

    enum class Failure
    {
        none,
        folderNotWritable,   // the lock file is missing and the folder takes no new file
        cannotOpen,          // the lock file cannot be read, or not made for another reason
        inUse,               // another holder kept it for the whole wait
        leadsNowhere         // the path leads the system to no file (a loop of links, a folder)
    };

    // Waits at most `waitMs` for the lock guarding `guarded`; creates the
    // folder and the hidden lock file ".NAME.lock" when they are missing.
    explicit FileLock (const juce::File& guarded, int waitMs = kWaitMs);
    ~FileLock();

    FileLock (const FileLock&) = delete;
    FileLock& operator= (const FileLock&) = delete;

    // The lock file guarding `guarded`, beside the file a link leads to.
    static juce::File lockFileFor (const juce::File& guarded);

    bool isHeld() const { return descriptor >= 0; }
    Failure getFailure() const { return failure; }
    // Why the lock could not be had, in the system's words ("Permission
    // denied"); empty when another holder kept it.
    const juce::String& getReason() const { return reason; }

private:
    void fail (Failure why, int error);

    int descriptor = -1;
    Failure failure = Failure::none;
    juce::String reason;
};
