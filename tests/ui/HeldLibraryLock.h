/*
 * Runs a separate helper process that takes the lock of the default library's file and talks to it
 * through two files in the scratch folder. The helper creates held once it holds the lock, and it
 * ends after release is created. Tests can then see how the library behaves while another process
 * owns its lock.
 */
#pragma once

#include "storage/FileLock.h"
#include "storage/SettingsPaths.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

// Another program holds the default library's lock, as one that hangs would
// (korvex_lock_holder, a process of its own), until release() or the end.
class HeldLibraryLock
{
public:
    HeldLibraryLock()
    {
        const auto scratch = ScratchFolder::current().getFolder();
        held = scratch.getChildFile ("held");
        release_ = scratch.getChildFile ("release");
        // Stale signal files from an earlier holder are deleted first, so held can only come from
        // this helper and release does not end it at once.
        held.deleteFile();
        release_.deleteFile();
        const auto lockFile = FileLock::lockFileFor (defaultLibraryFilePath());
        lockFile.getParentDirectory().createDirectory();
        if (! holder.start (juce::StringArray { KORVEX_LOCK_HOLDER, lockFile.getFullPathName(), held.getFullPathName(),
                                                release_.getFullPathName() }))
        {
            ADD_FAILURE() << "the lock holder did not start";
            return;
        }
        // Polls every 5 ms until the helper signals; a helper that exits first fails the test with
        // its output instead of leaving the loop waiting forever.
        while (! held.exists())
        {
            if (! holder.isRunning())
            {
                ADD_FAILURE() << "the lock holder ended: " << holder.readAllProcessOutput();
                return;
            }
            juce::Thread::sleep (5);
        }
        holding = true;
    }

    ~HeldLibraryLock() { release(); }

    HeldLibraryLock (const HeldLibraryLock&) = delete;
    HeldLibraryLock& operator= (const HeldLibraryLock&) = delete;

    bool isHeld() const { return holding; }

    // Lets go, and waits until the holder has ended.
    void release()
    {
        if (! holding)
            return;
        // Cleared before signalling, so a second release or the destructor does nothing.
        holding = false;
        release_.create();
        EXPECT_TRUE (holder.waitForProcessToFinish (10000)) << "the lock holder did not let go";
    }

private:
    juce::File held, release_;
    juce::ChildProcess holder;
    bool holding = false;
};
