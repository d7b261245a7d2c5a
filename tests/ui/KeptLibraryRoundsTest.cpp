#include "HeldLibraryLock.h"
#include "LibraryPageRig.h"

#include "library/LeftOverLibraries.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// What a round of the kept-change writer leaves on the pages it passes: the
// list where its user left it, what was and was not made told to the right
// page, and a file it found damaged neither lost nor passed over in silence.
namespace
{
const juce::String kSavedNote = "The kept change is now saved in default_Lib..p5_l.";

ProgramRecordBlock programs (int count)
{
    ProgramRecordBlock block;
    for (int n = 0; n < count; ++n)
    {
        const auto record = factorySlot (1 + n / 100, n % 100);
        block.append (record.data(), record.size());
    }
    return block;
}

juce::String namesOnDisk()
{
    return namesIn (onDisk()).joinIntoString (", ");
}

juce::String namesWith (const ProgramRecordBlock& records, std::initializer_list<const char*> more)
{
    auto names = namesIn (records);
    for (const auto* name : more)
        names.add (name);
    return names.joinIntoString (", ");
}

// ADD CURRENT while another program holds the lock: the change is kept.
void addKept (LibraryRig& r, const char* name, int slot, bool messageAnswered = true)
{
    HeldLibraryLock held;
    r.addCurrent (name, slot);
    EXPECT_TRUE (r.question().endsWith ("The change is kept.")) << r.question();
    if (messageAnswered)
        r.answer (kNo);
}

juce::String selectedName (const LibraryRig& r)
{
    return r.model().hasSelectedRecord() ? recordBlockGetName (r.model().getRecords(), r.model().getSelectedRecord()).trimEnd()
                                         : juce::String ("(none)");
}
} // namespace

// A round that brings other changes into a page's list, while its user had
// scrolled down and selected a program: the list stays where it was, the
// program stays selected. A page whose own kept change it wrote alike.
TEST (KeptLibraryRounds, ARoundLeavesTheListWhereItsUserLeftIt)
{
    const auto forty = programs (40);
    writeDefaultLibrary (forty);
    LibraryRig idle, keeping, other;
    auto& writer = idle.processor.getKeptLibraryWriter();
    addKept (keeping, "Kept here", 3);
    addKept (other, "Kept there", 5);

    for (auto* r : { &idle, &keeping })
    {
        auto& list = r->page->getList();
        ASSERT_TRUE (list.rowsDoNotFit());
        list.setScroll (20);
        list.selectRow (22);
        ASSERT_EQ (list.getFirstVisibleRow(), 20);
    }
    const auto selected = selectedName (idle);

    EXPECT_FALSE (writer.retryNow());
    EXPECT_EQ (namesOnDisk(), namesWith (forty, { "Kept here", "Kept there" }));
    for (auto* r : { &idle, &keeping })
    {
        const auto* which = r == &idle ? "a page with nothing kept" : "the page whose change was written";
        EXPECT_EQ (r->names().joinIntoString (", "), namesOnDisk()) << which;
        EXPECT_EQ (r->page->getList().getFirstVisibleRow(), 20) << which;
        EXPECT_EQ (r->page->getList().getScrollPosition(), 20) << which;
        EXPECT_EQ (selectedName (*r), selected) << which;
    }
}

// A kept change another instance overtook before the round wrote it (the
// first change written stands): its page is told it was not made, in the
// words a write of its own would use, and not that it is now saved; nothing
// is told to the page that made the other change. Also with the message of
// the failed save still up: what it said is no longer so.
TEST (KeptLibraryRounds, AKeptChangeAnotherInstanceOvertookIsToldNotMade)
{
    const auto ten = programs (10);
    const auto third = recordBlockGetName (ten, 3).trimEnd();
    struct Case
    {
        const char* what;
        std::function<void (LibraryRig&)> byA, byB;
        juce::String told;
    };
    const auto renameTo = [] (const char* name) { return [=] (LibraryRig& r) { r.renameRow (3, name); }; };
    const auto remove = [] (LibraryRig& r) { r.removeRow (3); };
    const Case cases[] = {
        { "A renames, B deletes", renameTo ("From A"), remove, "Not renamed: another instance deleted " + third + " first." },
        { "A deletes, B renames", remove, renameTo ("From B"), "Not deleted: another instance renamed " + third + " first." },
        { "A renames, B renames", renameTo ("From A"), renameTo ("From B"), "Not renamed: another instance renamed " + third + " first." },
    };
    for (const auto& c : cases)
        for (const bool messageUp : { false, true })
        {
            const auto what = juce::String (c.what) + (messageUp ? ", the message still up" : "");
            const ScratchFolder run;
            writeDefaultLibrary (ten);
            LibraryRig a, b;
            auto& writer = a.processor.getKeptLibraryWriter();
            {
                HeldLibraryLock held;
                c.byA (a);
                EXPECT_TRUE (a.question().endsWith ("The change is kept.")) << what << ": " << a.question();
                if (! messageUp)
                    a.answer (kNo);
            }
            c.byB (b);
            ASSERT_FALSE (b.asking()) << what << ": " << b.question();
            const auto byB = namesOnDisk();

            EXPECT_FALSE (writer.retryNow()) << what;
            EXPECT_EQ (namesOnDisk(), byB) << what;
            EXPECT_EQ (a.names().joinIntoString (", "), byB) << what;
            EXPECT_EQ (a.question(), c.told) << what;
            EXPECT_NE (a.page->getStatusLine().getText(), kSavedNote) << what;
            EXPECT_FALSE (b.asking()) << what << ": " << b.question();
            EXPECT_EQ (b.page->getStatusLine().getText(), "") << what;
        }
}

// The note that a kept change is now saved tells of that change: the page's
// next change, saved or kept in its turn, takes it away. Showing the page
// again does not: its user has not read it yet.
TEST (KeptLibraryRounds, TheSavedNoteGoesWithThePagesNextChange)
{
    for (const bool nextKept : { false, true })
    {
        const ScratchFolder run;
        writeDefaultLibrary (programs (10));
        LibraryRig r;
        auto& writer = r.processor.getKeptLibraryWriter();
        addKept (r, "Kept", 3);
        EXPECT_FALSE (writer.retryNow());
        ASSERT_EQ (r.page->getStatusLine().getText(), kSavedNote);

        r.page->showDiskNow();
        EXPECT_EQ (r.page->getStatusLine().getText(), kSavedNote) << nextKept;

        if (nextKept)
            addKept (r, "Next", 5);
        else
            r.addCurrent ("Next", 5);
        EXPECT_EQ (r.page->getStatusLine().getText(), "") << nextKept;
        EXPECT_EQ (r.model().hasUnsavedEdits(), nextKept);
    }
}

// Changes still kept when the plug-in closed (its last instance went while
// the lock was held) stay in the process, which a host keeps loaded: when it
// opens the plug-in again, they are written once the lock is free, with
// nobody acting, as long as the plug-in runs.
TEST (KeptLibraryRounds, ChangesStillKeptWhenThePlugInClosedAreWrittenWhenItRunsAgain)
{
    const auto ten = programs (10);
    writeDefaultLibrary (ten);
    {
        HeldLibraryLock held;
        {
            LibraryRig first;
            first.addCurrent ("Kept", 3);
            first.answer (kNo);
        }   // the page's try and the plug-in's last one both fail
        ASSERT_TRUE (LeftOverLibraries::has (defaultLibraryFilePath()));

        LibraryRig again;
        EXPECT_EQ (again.names().joinIntoString (", "), namesIn (ten).joinIntoString (", "));
        EXPECT_FALSE (again.asking()) << again.question();
        held.release();

        EXPECT_TRUE (pumpMessagesUntil ([] { return ! LeftOverLibraries::has (defaultLibraryFilePath()); }, 20000));
        EXPECT_EQ (namesOnDisk(), namesWith (ten, { "Kept" }));
        EXPECT_EQ (again.names().joinIntoString (", "), namesOnDisk());
    }
}

// The default library was damaged (replaced by something that is no library)
// while only changes of a page that went wait. The round keeps the damaged
// file aside, as every write does, and writes the library as an instance last
// knew it, with those changes: an open page's list, which it then says what
// happened to the file; with no page open, the list of the page that went.
TEST (KeptLibraryRounds, ADamagedFileFoundByARoundKeepsTheLibraryItWasKnownAs)
{
    for (const bool pageOpen : { true, false })
    {
        const ScratchFolder run;
        const auto ten = programs (10);
        writeDefaultLibrary (ten);
        std::optional<LibraryRig> open;
        std::optional<PageRig> plugInRunning;
        if (pageOpen)
            open.emplace();
        else
            plugInRunning.emplace();
        auto& writer = (pageOpen ? open->processor : plugInRunning->processor).getKeptLibraryWriter();
        {
            HeldLibraryLock held;
            LibraryRig gone;
            gone.addCurrent ("Kept", 3);
            gone.answer (kNo);
        }
        ASSERT_TRUE (LeftOverLibraries::has (defaultLibraryFilePath())) << pageOpen;
        const Bytes junk { 'j', 'u', 'n', 'k' };
        writeFile (defaultLibraryFilePath(), junk);

        EXPECT_FALSE (writer.retryNow()) << pageOpen;
        const auto keptAside = defaultLibraryFilePath().getSiblingFile ("default_Lib..p5_l.bad");
        EXPECT_EQ (bytesOf (keptAside), junk) << pageOpen;
        EXPECT_EQ (namesOnDisk(), namesWith (ten, { "Kept" })) << pageOpen;
        if (! pageOpen)
            continue;
        EXPECT_EQ (open->names().joinIntoString (", "), namesOnDisk());
        EXPECT_EQ (open->question(), "default_Lib..p5_l could not be read: kept as default_Lib..p5_l.bad, and saved anew from this page.");
        EXPECT_FALSE (open->model().hasUnsavedEdits());
    }
}

// A change kept here while a plug-in in another process adds programs one at
// a time to the same library: the rounds here, made by the real timer, take
// the lock between that process's writes, and nothing of either is lost.
TEST (KeptLibraryRounds, AChangeKeptHereIsWrittenBetweenAnotherProcesssWrites)
{
    constexpr int added = 60;
    const auto ten = programs (10);
    writeDefaultLibrary (ten);
    const auto folder = ScratchFolder::current().getFolder();
    const auto ready = folder.getChildFile ("ready"), go = folder.getChildFile ("go");
    LibraryRig here;
    addKept (here, "Kept", 3);
    ASSERT_TRUE (here.model().hasUnsavedEdits());

    juce::ChildProcess other;
    ASSERT_TRUE (other.start (juce::StringArray { KORVEX_LIBRARY_WRITER, ScratchFolder::current().settingsFolder().getFullPathName(),
                                                  juce::String (added), "Other", ready.getFullPathName(), go.getFullPathName() }));
    while (! ready.exists())
    {
        ASSERT_TRUE (other.isRunning()) << other.readAllProcessOutput();
        juce::Thread::sleep (5);
    }
    go.create();
    EXPECT_TRUE (pumpMessagesUntil ([&] { return ! here.model().hasUnsavedEdits() && ! other.isRunning(); }, 120000));
    ASSERT_TRUE (other.waitForProcessToFinish (120000));
    EXPECT_EQ (other.getExitCode(), 0u) << other.readAllProcessOutput();

    const auto names = namesIn (onDisk());
    EXPECT_EQ (names.size(), 10 + 1 + added);
    EXPECT_TRUE (names.contains ("Kept"));
    for (int n = 0; n < added; ++n)
        EXPECT_TRUE (names.contains ("Other " + juce::String (n))) << n;
    here.page->showDiskNow();
    EXPECT_EQ (here.names(), names);
}

// Changes left by a page that went would make the library too large for the
// readers: no write can make them, so a round gives them to an open page,
// whose user can make room, and the page says the library was not saved, once.
TEST (KeptLibraryRounds, ChangesLeftOverThatMakeTheLibraryTooLargeGoToAnOpenPage)
{
    const int half = LibraryFile::kMostRecords / 2 + 1;
    writeDefaultLibrary (distinctRecords (0, half));
    const auto before = defaultLibraryBytes();
    LibraryRig open;
    auto& writer = open.processor.getKeptLibraryWriter();
    LeftOverLibraries::keep (defaultLibraryFilePath(), { {}, distinctRecords (half, half), RecordOrigins ((size_t) half, -1) });
    writer.changeKept();

    EXPECT_TRUE (writer.retryNow());
    EXPECT_EQ (open.question(), "Could not save default_Lib..p5_l.");
    EXPECT_EQ (open.model().size(), 2 * half);
    EXPECT_TRUE (open.model().hasUnsavedEdits());
    EXPECT_FALSE (LeftOverLibraries::has (defaultLibraryFilePath()));
    EXPECT_TRUE (defaultLibraryBytes() == before);

    open.answer (kNo);
    EXPECT_TRUE (writer.retryNow());
    EXPECT_FALSE (open.asking()) << open.question();
    EXPECT_TRUE (defaultLibraryBytes() == before);

    // The page goes and leaves them to the process: they go with this test.
    open.page.reset();
    EXPECT_EQ (LeftOverLibraries::take (defaultLibraryFilePath()).size(), 1u);
}
