#pragma once

#include "library/LibraryStore.h"

#include <juce_events/juce_events.h>

#include <memory>
#include <vector>

// Writes library changes that were kept after a failed write (a LIBRARY
// page's own, and those left over by pages that went) as soon as the way is
// free, with nobody acting. One per process, held by every processor, so it
// lives while the plug-in runs; its timer runs only while something is kept.
// - A round runs on the message thread, like every write of the library, and
//   tries the lock without waiting: a program that holds it holds nothing
//   still. A busy lock is tried again soon; a write that failed otherwise (a
//   full disk, a folder that cannot be written) seldom, and nobody is told
//   again.
// - When the last holder goes (on any thread: it waits for a round under
//   way), one last try waits for the lock as a user's write does. What that
//   cannot write stays kept while the process lives: a writer made again,
//   when the host opens the plug-in again, begins its rounds at once.
// - Changes left over are written through an open page that shows their file
//   when one can take them (it tells what happened to the file), else alone.
class KeptLibraryWriter : private juce::Timer
{
public:
    static constexpr int kLockBusyRetryMs = 500;
    static constexpr int kWriteFailedRetryMs = 5000;

    // The one of the process; made when the first holder asks (any thread).
    static std::shared_ptr<KeptLibraryWriter> shared();

    KeptLibraryWriter() = default;
    ~KeptLibraryWriter() override;

    // How a page's try went.
    enum class Retry
    {
        written,    // nothing of the page waits any more
        lockBusy,   // the lock was held, or the page was asking a question: soon again
        failed      // the write failed otherwise: seldom again
    };

    // A LIBRARY page that lives (message thread).
    class Page
    {
    public:
        virtual ~Page() = default;
        // Its own kept change, or changes left over for its file.
        virtual bool hasKeptChange() const = 0;
        // Tries to write them without waiting for the lock.
        virtual Retry retryKeptChange() = 0;
        // A round wrote the library: the page shows what the disk now holds.
        virtual void libraryWritten() = 0;
    };

    void add (Page& page);
    void remove (Page& page);

    // Something was kept: rounds begin, soon.
    void changeKept();
    // One round now (the timer's): each kept change is tried. Whether
    // anything is still kept; when nothing is, the rounds stop.
    bool retryNow();
    bool isRetrying() const { return isTimerRunning(); }

private:
    void timerCallback() override { retryNow(); }
    bool somethingKept() const;

    std::vector<Page*> pages;

    JUCE_DECLARE_NON_COPYABLE (KeptLibraryWriter)
};
