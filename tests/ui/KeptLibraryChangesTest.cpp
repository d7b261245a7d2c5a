#include "HeldLibraryLock.h"
#include "LibraryPageRig.h"

#include "library/DefaultLibraryNotSaved.h"
#include "library/LeftOverLibraries.h"
#include "library/Lib_Manager_Comp.h"
#include "support/FileSizeLimit.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// Library changes kept after a failed write are written once the way is
// free, while the plug-in runs, with nobody acting: a page's own, and those
// left by a page that went.
namespace
{
const juce::String kLockHeldText = "Could not save default_Lib..p5_l: another program is using the library. The change is kept.";

// Names joined, so a failure shows them.
juce::String joined (const juce::StringArray& names)
{
    return names.joinIntoString (", ");
}

juce::String namesOnDisk()
{
    return joined (namesIn (onDisk()));
}

juce::String tenNames()
{
    return joined (namesIn (tenPrograms()));
}

juce::String tenNamesAnd (std::initializer_list<const char*> more)
{
    auto names = namesIn (tenPrograms());
    for (const auto* name : more)
        names.add (name);
    return joined (names);
}

void writeTenPrograms()
{
    writeDefaultLibrary (tenPrograms());
}

// What stops the writes of the default library for a while, and frees it again.
struct Blocked
{
    const char* what;
    juce::String told;   // when a page's write meets it
    std::function<std::function<void()>()> block;   // returns what frees the way
};

const Blocked kBlocks[] = {
    { "another program holds the lock", kLockHeldText,
      [] {
          auto held = std::make_shared<HeldLibraryLock>();
          EXPECT_TRUE (held->isHeld());
          return [held] { held->release(); };
      } },
    { "the disk is full", "Could not save default_Lib..p5_l: its folder cannot be written (File too large). The change is kept.",
      [] {
          auto full = std::make_shared<std::optional<FileSizeLimit>>();
          full->emplace (1024);
          return [full] { full->reset(); };
      } },
};
} // namespace

// The issue as a user meets it: another program holds the lock; an add is
// kept; the Preset Manager closes; the lock is freed. Nobody does anything
// more, and the host runs on: the real timer writes the change.
TEST (KeptLibraryChanges, AChangeKeptWhenThePresetManagerClosedIsWrittenOnceTheLockIsFree)
{
    writeTenPrograms();
    const auto before = defaultLibraryBytes();
    PageRig rig;
    auto manager = presetManagerOnLibraryTab (rig.processor);
    auto& page = *manager->getLibraryPage();
    ASSERT_EQ (page.getList().getModel().size(), 10);

    HeldLibraryLock held;
    rig.hub.setEditBuffer (factorySlot (4, 3));
    page.getButtons().get (LibClass::kAddCurrent).click();
    ASSERT_TRUE (page.isAsking());
    page.getDialog().getBox()->getNameField().setText ("Kept");
    page.getDialog().getBox()->getButton (kOk).click();
    ASSERT_TRUE (page.isAsking());
    EXPECT_EQ (page.getDialog().getBox()->getPrompt(), kLockHeldText);
    page.getDialog().getBox()->getButton (kNo).click();

    manager.reset();   // its one more try fails as well
    EXPECT_EQ (defaultLibraryBytes(), before);
    held.release();

    EXPECT_TRUE (pumpMessagesUntil ([] { return namesIn (onDisk()).contains ("Kept"); }, 20000));
    EXPECT_EQ (namesOnDisk(), tenNamesAnd ({ "Kept" }));
    EXPECT_FALSE (rig.processor.getKeptLibraryWriter().isRetrying());
}

// A page opened while only a change left by a page that went waits, and its
// write cannot be made: the page lists what the disk holds and tells of no
// save, for it made no change. The change stays kept and is written later.
TEST (KeptLibraryChanges, APageOpenedWhileAnotherPagesChangeWaitsListsTheDiskAndTellsNothing)
{
    for (const auto& blocked : kBlocks)
    {
        const ScratchFolder run;
        writeTenPrograms();
        LibraryRig later (false);
        auto& writer = later.processor.getKeptLibraryWriter();
        auto free = blocked.block();
        {
            LibraryRig gone;
            gone.addCurrent ("Kept", 3);
            EXPECT_EQ (gone.question(), blocked.told) << blocked.what;
            gone.answer (kNo);
            gone.page.reset();
        }
        ASSERT_TRUE (LeftOverLibraries::has (defaultLibraryFilePath())) << blocked.what;

        later.page->openDefaultLibrary();
        EXPECT_EQ (joined (later.names()), tenNames()) << blocked.what;
        EXPECT_FALSE (later.asking()) << later.question() << blocked.what;
        EXPECT_FALSE (later.model().hasUnsavedEdits()) << blocked.what;
        EXPECT_TRUE (LeftOverLibraries::has (defaultLibraryFilePath())) << blocked.what;
        EXPECT_EQ (namesOnDisk(), tenNames()) << blocked.what;

        // Shown again, still blocked: the same, and nothing said.
        later.page->showDiskNow();
        EXPECT_EQ (joined (later.names()), tenNames()) << blocked.what;
        EXPECT_FALSE (later.asking()) << blocked.what;

        free();
        EXPECT_FALSE (writer.retryNow()) << blocked.what;
        EXPECT_EQ (namesOnDisk(), tenNamesAnd ({ "Kept" })) << blocked.what;
        EXPECT_EQ (joined (later.names()), namesOnDisk()) << blocked.what;
        EXPECT_FALSE (later.asking()) << blocked.what;
        EXPECT_FALSE (LeftOverLibraries::has (defaultLibraryFilePath())) << blocked.what;
    }
}

// Whatever waits, a round after the way is free writes all of it; every open
// page then shows the disk, and a page whose own change it wrote says so.
// While the way stays blocked, rounds tell nobody anything.
TEST (KeptLibraryChanges, KeptChangesAreWrittenOnceTheWayIsFreeAndOpenPagesShowThem)
{
    struct Case
    {
        const char* what;
        int pages;   // open pages A, B
        std::function<void (std::vector<LibraryRig*>&, const juce::String& told)> keep;
        juce::String written;
    };
    const auto addKept = [] (LibraryRig& r, const char* name, int slot, const juce::String& told, bool answered = true) {
        r.addCurrent (name, slot);
        EXPECT_EQ (r.question(), told) << name;
        if (answered)
            r.answer (kNo);
    };
    const Case cases[] = {
        { "a page's own change", 1, [&] (auto& p, const auto& told) { addKept (*p[0], "Kept", 3, told); }, tenNamesAnd ({ "Kept" }) },
        { "a page's own change, its message still up", 1,
          [&] (auto& p, const auto& told) { addKept (*p[0], "Kept", 3, told, false); }, tenNamesAnd ({ "Kept" }) },
        { "a kept change and a later one of the same page", 1,
          [&] (auto& p, const auto& told) {
              addKept (*p[0], "First", 3, told);
              addKept (*p[0], "Second", 5, told);
          },
          tenNamesAnd ({ "First", "Second" }) },
        { "two pages' changes and one left by a page that went", 2,
          [&] (auto& p, const auto& told) {
              addKept (*p[0], "From A", 3, told);
              addKept (*p[1], "From B", 5, told);
              LibraryRig gone;
              addKept (gone, "From C", 7, told);
              gone.page.reset();
          },
          tenNamesAnd ({ "From C", "From A", "From B" }) },
    };
    for (const auto& blocked : kBlocks)
        for (const auto& c : cases)
        {
            const auto what = juce::String (c.what) + ", " + blocked.what;
            const ScratchFolder run;
            writeTenPrograms();
            std::vector<std::unique_ptr<LibraryRig>> rigs;
            std::vector<LibraryRig*> pages;
            for (int n = 0; n < c.pages; ++n)
                pages.push_back (rigs.emplace_back (std::make_unique<LibraryRig>()).get());
            auto& writer = pages[0]->processor.getKeptLibraryWriter();
            EXPECT_FALSE (writer.isRetrying()) << what;   // nothing kept: no rounds

            auto free = blocked.block();
            c.keep (pages, blocked.told);
            std::vector<juce::String> questions;
            for (auto* p : pages)
                questions.push_back (p->question());
            EXPECT_TRUE (writer.isRetrying()) << what;
            EXPECT_TRUE (writer.retryNow()) << what;
            EXPECT_EQ (namesOnDisk(), tenNames()) << what;
            for (size_t n = 0; n < pages.size(); ++n)
            {
                EXPECT_EQ (pages[n]->question(), questions[n]) << what;   // nothing more said
                EXPECT_TRUE (pages[n]->model().hasUnsavedEdits()) << what;
            }

            free();
            EXPECT_FALSE (writer.retryNow()) << what;
            EXPECT_FALSE (writer.isRetrying()) << what;
            EXPECT_EQ (namesOnDisk(), c.written) << what;
            EXPECT_TRUE (LeftOverLibraries::files().isEmpty()) << what;
            for (size_t n = 0; n < pages.size(); ++n)
            {
                EXPECT_EQ (joined (pages[n]->names()), namesOnDisk()) << what;
                EXPECT_FALSE (pages[n]->model().hasUnsavedEdits()) << what;
                EXPECT_EQ (pages[n]->question(), questions[n]) << what;
                EXPECT_EQ (pages[n]->page->getStatusLine().getText(), "The kept change is now saved in default_Lib..p5_l.")
                    << what;
            }
        }
}

// A round while another program holds the lock tries it without waiting:
// the editor is never held still by it. Nothing is told; nothing is lost.
TEST (KeptLibraryChanges, RoundsWhileTheLockIsHeldHoldNothingStill)
{
    writeTenPrograms();
    LibraryRig r;
    auto& writer = r.processor.getKeptLibraryWriter();
    HeldLibraryLock held;
    {
        LibraryRig gone;
        gone.addCurrent ("Gone", 7);
        gone.answer (kNo);
        gone.page.reset();
    }
    r.addCurrent ("Kept", 3);
    EXPECT_EQ (r.question(), kLockHeldText);
    r.answer (kNo);

    constexpr int rounds = 10;
    const auto start = juce::Time::getMillisecondCounterHiRes();
    for (int n = 0; n < rounds; ++n)
        EXPECT_TRUE (writer.retryNow());
    const auto heldStill = juce::Time::getMillisecondCounterHiRes() - start;
    // Rounds that waited for the lock would take its whole wait each; rounds
    // that only try it take that much together on no machine, however loaded.
    EXPECT_LT (heldStill, rounds * FileLock::kWaitMs);
    EXPECT_FALSE (r.asking());
    EXPECT_EQ (namesOnDisk(), tenNames());

    held.release();
    EXPECT_FALSE (writer.retryNow());
    EXPECT_EQ (namesOnDisk(), tenNamesAnd ({ "Gone", "Kept" }));
}

// The plug-in closes (its last instance goes) while a change is still kept:
// one last try writes it when the way is free by then.
TEST (KeptLibraryChanges, WhatIsStillKeptWhenThePlugInClosesIsTriedOnceMore)
{
    writeTenPrograms();
    std::optional<LibraryRig> plugIn;
    plugIn.emplace();
    {
        HeldLibraryLock held;
        plugIn->addCurrent ("Kept", 3);
        EXPECT_EQ (plugIn->question(), kLockHeldText);
        plugIn->answer (kNo);
        plugIn->page.reset();   // the editor closes; its one more try fails
    }
    EXPECT_EQ (namesOnDisk(), tenNames());
    ASSERT_TRUE (LeftOverLibraries::has (defaultLibraryFilePath()));

    plugIn.reset();
    EXPECT_EQ (namesOnDisk(), tenNamesAnd ({ "Kept" }));
    EXPECT_FALSE (LeftOverLibraries::has (defaultLibraryFilePath()));
}

// A question or form open on the page when the way frees: its answer is about
// the library as the page shows it, so the page's kept change waits until it
// is answered (a message does not hold it back: above).
TEST (KeptLibraryChanges, AQuestionOpenOnThePageHoldsItsKeptChangeUntilAnswered)
{
    struct Case
    {
        const char* what;
        std::function<void (LibraryRig&)> ask;
    };
    const Case cases[] = {
        { "rename", [] (LibraryRig& r) { r.page->getList().selectRow (0); r.press (LibClass::kRename); } },
        { "delete", [] (LibraryRig& r) { r.page->getList().selectRow (0); r.press (LibClass::kDelete); } },
        { "add current", [] (LibraryRig& r) { r.hub.setEditBuffer (factorySlot (4, 9)); r.press (LibClass::kAddCurrent); } },
        { "clear all", [] (LibraryRig& r) { r.press (LibClass::kClearAll); } },
    };
    for (const auto& c : cases)
    {
        const ScratchFolder run;
        writeTenPrograms();
        LibraryRig r;
        auto& writer = r.processor.getKeptLibraryWriter();
        {
            HeldLibraryLock held;
            r.addCurrent ("Kept", 3);
            EXPECT_EQ (r.question(), kLockHeldText) << c.what;
            r.answer (kNo);
            c.ask (r);
        }
        ASSERT_TRUE (r.asking()) << c.what;
        const auto asked = r.question();

        EXPECT_TRUE (writer.retryNow()) << c.what;
        EXPECT_EQ (namesOnDisk(), tenNames()) << c.what;
        EXPECT_EQ (r.question(), asked) << c.what;
        EXPECT_TRUE (r.model().hasUnsavedEdits()) << c.what;

        r.answer (kCancel);
        EXPECT_FALSE (writer.retryNow()) << c.what;
        EXPECT_EQ (namesOnDisk(), tenNamesAnd ({ "Kept" })) << c.what;
        EXPECT_EQ (joined (r.names()), namesOnDisk()) << c.what;
    }
}
