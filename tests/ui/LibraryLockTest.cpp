#include "HeldLibraryLock.h"
#include "LibraryPageRig.h"

#include "library/Lib_Manager_Comp.h"
#include "support/AnotherUser.h"

#include <gtest/gtest.h>

#include <functional>

// The lock every writer of the default library takes beside it, and what the
// LIBRARY page says when a write cannot be made.
namespace
{
const juce::String kKept = " The change is kept.";

Bytes twoPrograms()
{
    return libraryBytes ({ factorySlot (1, 0), factorySlot (1, 1) });
}

juce::File lockFile()
{
    return defaultLibraryFilePath().getSiblingFile (".default_Lib..p5_l.lock");
}

juce::StringArray namesOnDisk()
{
    return namesIn (onDisk());
}
} // namespace

// Another user's files in the settings folder (the host was once run as root):
// the lock needs no more than to read its file; what does stop a save is told.
TEST (LibraryLock, OnlyWhatThePermissionsForbidStopsASaveAndThePageSaysWhich)
{
    const juce::String folderNotWritable = "Could not save default_Lib..p5_l: its folder cannot be written (Permission denied)." + kKept;
    struct Case
    {
        const char* what;
        int folderAccess;     // for the user the page runs as: 4 read, 2 write, 1 search
        int lockFileAccess;   // -1: there is none
        juce::String told;    // empty: saved
    };
    const Case cases[] = {
        { "a lock file of another user", 7, 4, {} },
        { "a lock file that cannot be read", 7, 0,
          "Could not save default_Lib..p5_l: its lock cannot be made (.default_Lib..p5_l.lock: Permission denied)." + kKept },
        { "a folder that cannot be written", 5, -1, folderNotWritable },
        { "a folder that cannot be written, with a lock file", 5, 4, folderNotWritable },
    };
    for (const auto& c : cases)
    {
        const ScratchFolder run;
        writeFile (defaultLibraryFilePath(), twoPrograms());
        if (c.lockFileAccess >= 0)
        {
            ASSERT_TRUE (lockFile().create().wasOk());
            ASSERT_TRUE (AnotherUser::permit (lockFile(), c.lockFileAccess));
        }
        LibraryRig r;
        ASSERT_TRUE (AnotherUser::permit (run.settingsFolder(), c.folderAccess));
        {
            const AnotherUser other;
            ASSERT_TRUE (other.isActing());
            r.addCurrent ("Added", 3);
            EXPECT_EQ (r.question(), c.told) << c.what;
            if (r.asking())
                r.answer (kNo);
            EXPECT_EQ (r.model().size(), 3) << c.what;
            EXPECT_EQ (defaultLibraryBytes(), c.told.isEmpty() ? bytesOf (LibraryFile::buildImage (r.model().getRecords())) : twoPrograms())
                << c.what;
        }

        // Once the way is free, the next write takes the change along.
        ASSERT_TRUE (AnotherUser::permit (run.settingsFolder(), 7));
        if (c.lockFileAccess >= 0)
        {
            ASSERT_TRUE (AnotherUser::permit (lockFile(), 6));
        }
        r.page->showDiskNow();
        EXPECT_FALSE (r.asking()) << c.what;
        EXPECT_EQ (namesOnDisk(), r.names()) << c.what;
        EXPECT_TRUE (namesOnDisk().contains ("Added")) << c.what;
    }
}

// Another program holds the lock and does not let go (it hangs). No edit,
// showing of the tab or closing holds the editor still while it waits in
// vain, the page says what stopped the save, and nothing is lost.
TEST (LibraryLock, ALockHeldByAnotherProgramHoldsNoEditStill)
{
    writeFile (defaultLibraryFilePath(), twoPrograms());
    const auto before = defaultLibraryBytes();
    PageRig rig;
    auto manager = presetManagerOnLibraryTab (rig.processor);
    auto& page = *manager->getLibraryPage();
    ASSERT_EQ (page.getList().getModel().size(), 2);

    HeldLibraryLock held;
    ASSERT_TRUE (held.isHeld());

    auto answerWith = [&page] (int buttonId, const juce::String& name) {
        if (auto* box = page.getDialog().getBox(); box != nullptr && page.isAsking())
        {
            box->getNameField().setText (name);
            box->getButton (buttonId).click();
        }
    };
    struct Step
    {
        const char* what;
        std::function<void()> act;
        bool tells;   // that the save was stopped; closing tells nobody
    };
    const Step steps[] = {
        // Reading needs no lock: every write replaces the file whole.
        { "showing the tab with nothing waiting",
          [&] {
              manager->getTab (0).click();
              manager->getTab (1).click();
          },
          false },
        { "an add",
          [&] {
              rig.hub.setEditBuffer (factorySlot (4, 3));
              page.getButtons().get (LibClass::kAddCurrent).click();
              answerWith (kOk, "Kept");
          },
          true },
        { "a rename",
          [&] {
              page.getList().selectRow (0);
              page.getButtons().get (LibClass::kRename).click();
              answerWith (kOk, "Renamed");
          },
          true },
        { "showing the tab",
          [&] {
              manager->getTab (0).click();
              manager->getTab (1).click();
          },
          true },
        { "closing", [&] { manager.reset(); }, false },
    };
    for (const auto& step : steps)
    {
        const auto start = juce::Time::getMillisecondCounterHiRes();
        step.act();
        const auto heldStill = juce::Time::getMillisecondCounterHiRes() - start;
        // Far above the lock's short wait, far below the seconds a hung holder takes.
        EXPECT_LT (heldStill, 1000.0) << step.what;
        if (step.tells)
        {
            EXPECT_EQ (page.isAsking() ? page.getDialog().getBox()->getPrompt() : juce::String(),
                       "Could not save default_Lib..p5_l: another program is using the library." + kKept)
                << step.what;
            page.getDialog().getBox()->getButton (kNo).click();
        }
        else if (manager != nullptr)
        {
            EXPECT_FALSE (page.isAsking()) << step.what;
        }
        EXPECT_EQ (defaultLibraryBytes(), before) << step.what;
    }

    held.release();

    // The process kept the changes: the next page writes them.
    LibraryRig later;
    EXPECT_FALSE (later.asking());
    const auto names = namesOnDisk();
    EXPECT_EQ (names, later.names());
    EXPECT_EQ (names.size(), 3);
    EXPECT_TRUE (names.contains ("Renamed") && names.contains ("Kept")) << names.joinIntoString (", ");
}
