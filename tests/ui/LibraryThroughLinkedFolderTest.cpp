#include "LibraryPageRig.h"

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

// The settings folder is a link to a folder elsewhere, and the default library
// in it a link whose text climbs out of that folder: the system leads it from
// where the link really lies. The LIBRARY page writes and locks the file there,
// the file it reads.
namespace
{
ProgramRecordBlock tenPrograms()
{
    ProgramRecordBlock block;
    for (int n = 0; n < 10; ++n)
    {
        const auto record = factorySlot (1, n);
        block.append (record.data(), record.size());
    }
    return block;
}
} // namespace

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
        const auto real = host.getChildFile ("Real");
        const auto library = real.getChildFile ("Shared/lib.p5_l");
        writeFile (library, bytesOf (LibraryFile::buildImage (tenPrograms())));
        ASSERT_TRUE (real.getChildFile ("PlugSettings").createDirectory().wasOk());
        ASSERT_EQ (::symlink ("Real/PlugSettings", run.settingsFolder().getFullPathName().toRawUTF8()), 0);
        const auto text = c.linkText.replace ("$", host.getFullPathName());
        ASSERT_EQ (::symlink (text.toRawUTF8(), defaultLibraryFilePath().getFullPathName().toRawUTF8()), 0) << c.what;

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
// to a folder): the page says so when it opens, and when a change cannot be
// saved says what stopped it and keeps the change; nothing is written over a
// link or a folder.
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

        LibraryRig page;
        EXPECT_EQ (page.question(), "default_Lib..p5_l could not be opened (" + juce::String (c.reason) + "): it is left as it is.") << c.what;
        page.answer (kOk);
        page.addCurrent ("Added", 3);

        EXPECT_EQ (page.question(), "Could not save default_Lib..p5_l: it leads to no file (" + juce::String (c.reason)
                                        + "). The change is kept.") << c.what;
        EXPECT_TRUE (page.names().contains ("Added")) << c.what;
        EXPECT_EQ (libraryEntries(), before) << c.what;
        EXPECT_EQ (library.isSymbolicLink(), juce::String (c.what) != "a folder") << c.what;
        EXPECT_TRUE (library.isDirectory() || library.isSymbolicLink()) << c.what;
    }
}
