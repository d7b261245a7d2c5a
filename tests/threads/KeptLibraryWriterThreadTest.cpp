// The process's kept-change writer and a host that lets its last processor
// go on a thread of its own (a plug-in's message thread is not always the
// host's), while a round runs on the message thread. Built once more under
// ThreadSanitizer.

#include "library/KeptLibraryWriter.h"
#include "library/LeftOverLibraries.h"
#include "library/LibraryFile.h"
#include "plugin/KorvexAudioProcessor.h"
#include "storage/SettingsPaths.h"
#include "support/FactorySlots.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace
{
// A page whose kept change is never written; its try runs `during`.
struct PageTrying : KeptLibraryWriter::Page
{
    std::function<void()> during;
    bool hasKeptChange() const override { return true; }
    KeptLibraryWriter::Retry retryKeptChange() override
    {
        if (during)
            during();
        return KeptLibraryWriter::Retry::lockBusy;
    }
    void libraryWritten() override {}
};
} // namespace

// The writer goes only once the round is over, and no round begins after.
TEST (KeptLibraryWriterThreads, TheLastProcessorGoingOnTheHostsThreadWaitsForTheRound)
{
    PageTrying page;
    auto processor = std::make_unique<KorvexAudioProcessor>();
    const std::weak_ptr<KeptLibraryWriter> writer = KeptLibraryWriter::shared();
    processor->getKeptLibraryWriter().add (page);
    processor->getKeptLibraryWriter().changeKept();

    std::atomic<bool> gone { false };
    bool goneDuringTheRound = false;
    std::thread host;
    page.during = [&] {
        if (host.joinable())
            return;
        host = std::thread ([&] {
            processor.reset();
            gone = true;
        });
        // Time enough for the host's thread to be done, were it not held.
        const auto end = juce::Time::getMillisecondCounter() + 1000;
        while (! gone && juce::Time::getMillisecondCounter() < end)
            juce::Thread::sleep (1);
        goneDuringTheRound = gone;
    };

    EXPECT_TRUE (pumpMessagesUntil ([&] { return gone.load(); }, 20000));
    if (host.joinable())
        host.join();
    EXPECT_FALSE (goneDuringTheRound);
    EXPECT_TRUE (writer.expired());
    pumpMessagesFor (50);   // no round of a writer gone
}

// Changes still kept from a plug-in that closed, and the host makes a
// processor again on its own thread: the rounds begin, on the message
// thread, and write them. The processor goes on the host's thread too.
TEST (KeptLibraryWriterThreads, AProcessorMadeOnTheHostsThreadWhileChangesAreKeptBeginsTheRounds)
{
    const auto file = defaultLibraryFilePath();
    ProgramRecordBlock kept;
    const auto record = factorySlot (1, 3);
    kept.append (record.data(), record.size());
    LeftOverLibraries::keep (file, { {}, kept, { -1 } });

    std::unique_ptr<KorvexAudioProcessor> processor;
    std::thread ([&] { processor = std::make_unique<KorvexAudioProcessor>(); }).join();
    EXPECT_TRUE (pumpMessagesUntil ([&] { return ! LeftOverLibraries::has (file); }, 20000));
    EXPECT_EQ (recordBlockCount (LibraryFile::read (file).records), 1);

    std::atomic<bool> gone { false };
    std::thread host ([&] {
        processor.reset();
        gone = true;
    });
    EXPECT_TRUE (pumpMessagesUntil ([&] { return gone.load(); }, 20000));
    host.join();
}
