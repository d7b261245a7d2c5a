#include "LibraryPageRig.h"

#include "library/LeftOverLibraries.h"
#include "support/AnotherUser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unistd.h>

// The settings folder is a link to a folder elsewhere, and the default library
// in it a link whose text climbs out of that folder: the system leads it from
// where the link really lies. The LIBRARY page writes and locks the file there,
// the file it reads.

TEST (LibraryThroughLinkedFolder, AnAddIsWrittenAndLockedWhereTheSystemLeadsTheLink)
{
    struct Case
    {
        const char* what;
        juce::String linkText;   // "$": the folder the settings folder's link lies in
    };
    const Case cases[] = {
        { "a relative text", "../Shared/lib.p5_l" },
        { "an absolute text climbing through the linked folder", "$/PlugSettings/../Shared/lib.p5_l" },
    };
    for (const auto& c : cases)
    {
        const ScratchFolder run;
        const auto host = run.getFolder();
        const auto library = linkedSettingsFolderWithTenPrograms (run, c.linkText);
        ASSERT_FALSE (HasFailure()) << c.what;

        LibraryRig page;
        ASSERT_EQ (page.model().size(), 10) << c.what;
        page.addCurrent ("Added", 3);
        EXPECT_FALSE (page.asking()) << c.what << ": " << page.question();

        const auto onDisk = LibraryFile::read (library).records;
        EXPECT_EQ (recordBlockCount (onDisk), 11) << c.what;
        EXPECT_EQ (bytesOf (onDisk), bytesOf (page.model().getRecords())) << c.what;
        EXPECT_FALSE (host.getChildFile ("Shared").exists()) << c.what;
        EXPECT_TRUE (library.getSiblingFile (".lib.p5_l.lock").existsAsFile()) << c.what;
        EXPECT_FALSE (defaultLibraryFilePath().getSiblingFile (".default_Lib..p5_l.lock").exists()) << c.what;
        EXPECT_TRUE (defaultLibraryFilePath().isSymbolicLink()) << c.what;
        EXPECT_TRUE (run.settingsFolder().isSymbolicLink()) << c.what;

        // Shown again, and on a second page: the eleven.
        page.page->showDiskNow();
        EXPECT_FALSE (page.asking()) << c.what << ": " << page.question();
        EXPECT_EQ (page.model().size(), 11) << c.what;
        EXPECT_TRUE (page.names().contains ("Added")) << c.what;
        const LibraryRig second;
        EXPECT_EQ (second.names(), page.names()) << c.what;
    }
}

// A path that leads the system to no file (links in a loop, a folder, a link
// to a folder, a ".." past a folder not made yet, a name too long): the page
// says so when it opens, and when a change cannot be saved says what stopped
// it and keeps the change; nothing is written over a link or a folder.
TEST (LibraryThroughLinkedFolder, APathThatLeadsNowhereIsToldOfAndNotWrittenOver)
{
    struct Case
    {
        const char* what;
        std::function<void (const juce::File& library)> make;
        const char* reason;
    };
    const Case cases[] = {
        { "links in a loop",
          [] (const juce::File& library) {
              ASSERT_EQ (::symlink ("loop.p5_l", library.getFullPathName().toRawUTF8()), 0);
              ASSERT_EQ (::symlink ("default_Lib..p5_l", library.getSiblingFile ("loop.p5_l").getFullPathName().toRawUTF8()), 0);
          },
          "Too many levels of symbolic links" },
        { "a link to a folder",
          [] (const juce::File& library) {
              ASSERT_TRUE (library.getSiblingFile ("Programs").createDirectory().wasOk());
              ASSERT_EQ (::symlink ("Programs", library.getFullPathName().toRawUTF8()), 0);
          },
          "Is a directory" },
        { "a folder", [] (const juce::File& library) { ASSERT_TRUE (library.createDirectory().wasOk()); }, "Is a directory" },
        { "a link back out of a folder not made yet",
          [] (const juce::File& library) { ASSERT_EQ (::symlink ("Programs/../lib.p5_l", library.getFullPathName().toRawUTF8()), 0); },
          "No such file or directory" },
        { "a link to a name too long",
          [] (const juce::File& library) { ASSERT_EQ (::symlink (std::string (256, 'n').c_str(), library.getFullPathName().toRawUTF8()), 0); },
          "File name too long" },
    };
    for (const auto& c : cases)
    {
        const ScratchFolder run;
        const auto settings = run.settingsFolder();
        ASSERT_TRUE (settings.createDirectory().wasOk());
        const auto library = defaultLibraryFilePath();
        c.make (library);
        // What a save would make or move: a library, its lock, a copy kept aside.
        const auto libraryEntries = [&settings] {
            juce::StringArray names;
            for (const auto& f : settings.findChildFiles (juce::File::findFilesAndDirectories, true, "*", juce::File::FollowSymlinks::no))
                if (f.getFileName().containsIgnoreCase ("p5_l") || f.getFileName().endsWith (".lock") || f.getFileName() == "Programs")
                    names.add (f.getRelativePathFrom (settings));
            names.sort (false);
            return names;
        };
        const auto before = libraryEntries();

        {
            LibraryRig page;
            EXPECT_EQ (page.question(), "default_Lib..p5_l could not be opened (" + juce::String (c.reason) + "): it is left as it is.")
                << c.what;
            page.answer (kOk);
            page.addCurrent ("Added", 3);

            EXPECT_EQ (page.question(), "Could not save default_Lib..p5_l: it leads to no file (" + juce::String (c.reason)
                                            + "). The change is kept.") << c.what;
            EXPECT_TRUE (page.names().contains ("Added")) << c.what;
        }
        EXPECT_EQ (libraryEntries(), before) << c.what;
        EXPECT_EQ (library.isSymbolicLink(), juce::String (c.what) != "a folder") << c.what;
        EXPECT_TRUE (library.isDirectory() || library.isSymbolicLink()) << c.what;
        // The change the page kept goes with this case's folder: no later
        // write makes the folder again to put it there.
        EXPECT_EQ (LeftOverLibraries::take (library).size(), 1u) << c.what;
    }
}

// A link to a library in folders not made yet leads to no file now, but to
// one a save makes: the page opens empty without a word, and the first add
// makes the folders and the library where the link leads.
TEST (LibraryThroughLinkedFolder, ALinkToALibraryNotMadeYetIsMadeByTheFirstAdd)
{
    const auto settings = ScratchFolder::current().settingsFolder();
    ASSERT_TRUE (settings.createDirectory().wasOk());
    ASSERT_EQ (::symlink ("Later/Shared/lib.p5_l", defaultLibraryFilePath().getFullPathName().toRawUTF8()), 0);

    LibraryRig page;
    EXPECT_FALSE (page.asking()) << page.question();
    EXPECT_EQ (page.model().size(), 0);
    page.addCurrent ("Added", 3);
    EXPECT_FALSE (page.asking()) << page.question();

    const auto library = settings.getChildFile ("Later/Shared/lib.p5_l");
    EXPECT_EQ (bytesOf (LibraryFile::read (library).records), bytesOf (page.model().getRecords()));
    EXPECT_EQ (page.names(), juce::StringArray ({ "Added" }));
    EXPECT_TRUE (defaultLibraryFilePath().isSymbolicLink());
}

// While the path leads nowhere, a change kept (a page's own, and one left by a
// page that went) is tried again by rounds that say nothing more; once the
// path leads to a file, a round writes them there and the page says so.
TEST (LibraryThroughLinkedFolder, AChangeKeptWhileThePathLeadsNowhereIsWrittenOnceItLeadsToAFile)
{
    const auto settings = ScratchFolder::current().settingsFolder();
    ASSERT_TRUE (settings.createDirectory().wasOk());
    const auto loop = settings.getChildFile ("loop.p5_l");
    ASSERT_EQ (::symlink ("loop.p5_l", defaultLibraryFilePath().getFullPathName().toRawUTF8()), 0);
    ASSERT_EQ (::symlink ("default_Lib..p5_l", loop.getFullPathName().toRawUTF8()), 0);
    const juce::String leadsNowhere = "Could not save default_Lib..p5_l: it leads to no file (Too many levels of symbolic links). "
                                      "The change is kept.";

    LibraryRig page;
    page.answer (kOk);   // it could not be opened
    auto& writer = page.processor.getKeptLibraryWriter();
    page.addCurrent ("Kept", 3);
    EXPECT_EQ (page.question(), leadsNowhere);
    page.answer (kOk);
    {
        LibraryRig gone;
        gone.answer (kOk);
        gone.addCurrent ("Left", 5);
        EXPECT_EQ (gone.question(), leadsNowhere);
        gone.answer (kOk);
        gone.page.reset();
    }

    for (int round = 0; round < 3; ++round)
    {
        EXPECT_TRUE (writer.retryNow()) << round;
        EXPECT_FALSE (page.asking()) << round << ": " << page.question();
        EXPECT_TRUE (page.model().hasUnsavedEdits()) << round;
        EXPECT_EQ (page.page->getStatusLine().getText(), "") << round;
    }
    EXPECT_TRUE (loop.isSymbolicLink());

    // The link is mended: it leads to a library of ten.
    ASSERT_TRUE (loop.deleteFile());
    writeFile (loop, bytesOf (LibraryFile::buildImage (tenPrograms())));
    EXPECT_FALSE (writer.retryNow());
    const auto onDisk = LibraryFile::read (loop).records;
    EXPECT_EQ (recordBlockCount (onDisk), 12);
    EXPECT_EQ (bytesOf (onDisk), bytesOf (page.model().getRecords()));
    EXPECT_TRUE (page.names().contains ("Kept"));
    EXPECT_TRUE (page.names().contains ("Left"));
    EXPECT_FALSE (page.asking()) << page.question();
    EXPECT_EQ (page.page->getStatusLine().getText(), "The kept change is now saved in default_Lib..p5_l.");
    EXPECT_TRUE (defaultLibraryFilePath().isSymbolicLink());
}

// A folder on the library's way that the user may not search: the page says
// it could not be opened, and that the save was stopped by its folder, which
// cannot be written so; nothing is written. Once it may be searched, the next
// showing of the page writes the change.
TEST (LibraryThroughLinkedFolder, AFolderOnTheWayThatMayNotBeSearchedIsToldAndTheChangeWaits)
{
    const auto settings = ScratchFolder::current().settingsFolder();
    const auto shut = settings.getChildFile ("Shut");
    const auto library = shut.getChildFile ("lib.p5_l");
    writeFile (library, bytesOf (LibraryFile::buildImage (tenPrograms())));
    const auto before = bytesOf (library);
    ASSERT_EQ (::symlink ("Shut/lib.p5_l", defaultLibraryFilePath().getFullPathName().toRawUTF8()), 0);
    ASSERT_TRUE (AnotherUser::permit (settings, 7));
    ASSERT_TRUE (AnotherUser::permit (shut, 6));   // read and write, no search

    LibraryRig page (false);
    {
        const AnotherUser other;
        ASSERT_TRUE (other.isActing());
        page.page->openDefaultLibrary();
        EXPECT_EQ (page.question(), "default_Lib..p5_l could not be opened (Permission denied): it is left as it is.");
        page.answer (kOk);
        EXPECT_EQ (page.model().size(), 0);
        page.addCurrent ("Added", 3);
        EXPECT_EQ (page.question(), "Could not save default_Lib..p5_l: its folder cannot be written (Permission denied). "
                                    "The change is kept.");
        page.answer (kOk);
    }

    ASSERT_TRUE (AnotherUser::permit (shut, 7));
    EXPECT_EQ (bytesOf (library), before);
    EXPECT_EQ (shut.findChildFiles (juce::File::findFilesAndDirectories, false, "*").size(), 1);
    EXPECT_EQ (settings.findChildFiles (juce::File::findFiles, false, "*.lock").size(), 0);
    {
        const AnotherUser other;
        page.page->showDiskNow();
    }
    EXPECT_FALSE (page.asking()) << page.question();
    EXPECT_EQ (page.model().size(), 11);
    EXPECT_EQ (bytesOf (LibraryFile::read (library).records), bytesOf (page.model().getRecords()));
}
