#include "library/KeptLibraryWriter.h"

#include "library/LeftOverLibraries.h"

#include <algorithm>
#include <mutex>
#include <optional>

std::shared_ptr<KeptLibraryWriter> KeptLibraryWriter::shared()
{
    static std::mutex lock;
    static std::weak_ptr<KeptLibraryWriter> current;
    const std::scoped_lock sl (lock);
    auto writer = current.lock();
    if (writer == nullptr)
    {
        writer = std::make_shared<KeptLibraryWriter>();
        current = writer;
        // Changes the plug-in could not write when it last closed are still
        // kept while the host keeps it loaded: rounds begin again. A timer
        // may be started from any thread; its rounds run on the message thread.
        if (! LeftOverLibraries::files().isEmpty() && juce::MessageManager::getInstanceWithoutCreating() != nullptr)
            writer->changeKept();
    }
    return writer;
}

KeptLibraryWriter::~KeptLibraryWriter()
{
    {
        // A host may let its last processor go on a thread of its own: the
        // message thread is held between messages while the rounds stop, so
        // none is under way here nor begins after (a round can start the
        // timer again as it ends).
        auto* messages = juce::MessageManager::getInstanceWithoutCreating();
        std::optional<juce::MessageManagerLock> betweenMessages;
        if (messages != nullptr && ! messages->isThisTheMessageThread())
            betweenMessages.emplace();
        stopTimer();
    }
    // Every page went before its processor, handing its changes to the process.
    for (const auto& file : LeftOverLibraries::files())
        LibraryStore::writeLeftOvers (file, FileLock::kWaitMs);
}

void KeptLibraryWriter::add (Page& page)
{
    if (std::find (pages.begin(), pages.end(), &page) == pages.end())
        pages.push_back (&page);
}

void KeptLibraryWriter::remove (Page& page)
{
    pages.erase (std::remove (pages.begin(), pages.end(), &page), pages.end());
}

void KeptLibraryWriter::changeKept()
{
    startTimer (kLockBusyRetryMs);
}

bool KeptLibraryWriter::somethingKept() const
{
    return ! LeftOverLibraries::files().isEmpty()
           || std::any_of (pages.begin(), pages.end(), [] (const Page* page) { return page->hasKeptChange(); });
}

bool KeptLibraryWriter::retryNow()
{
    bool wrote = false, failedOtherwise = false;
    const auto note = [&] (Retry retry) {
        wrote = wrote || retry == Retry::written;
        failedOtherwise = failedOtherwise || retry == Retry::failed;
    };

    // A page's write takes along what is left over for its file.
    const auto atStart = pages;
    for (auto* page : atStart)
        if (std::find (pages.begin(), pages.end(), page) != pages.end() && page->hasKeptChange())
            note (page->retryKeptChange());

    for (const auto& file : LeftOverLibraries::files())
    {
        using Stop = LibraryStore::Synced::Stop;
        const auto stop = LibraryStore::writeLeftOvers (file, 0);
        note (stop == Stop::nothing ? Retry::written : stop == Stop::inUse ? Retry::lockBusy : Retry::failed);
    }

    if (wrote)
        for (auto* page : std::vector<Page*> (pages))
            if (std::find (pages.begin(), pages.end(), page) != pages.end())
                page->libraryWritten();

    if (! somethingKept())
    {
        stopTimer();
        return false;
    }
    startTimer (failedOtherwise ? kWriteFailedRetryMs : kLockBusyRetryMs);
    return true;
}
