#include "LibraryPageRig.h"

#include <gtest/gtest.h>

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

// Links that lead round in a loop lead the system nowhere: the page says what
// stopped the save and keeps the change; nothing is written over a link.
TEST (LibraryThroughLinkedFolder, ALoopOfLinksIsToldOfAndNotWrittenOver)
{
    const auto settings = ScratchFolder::current().settingsFolder();
    ASSERT_TRUE (settings.createDirectory().wasOk());
    const auto loop = settings.getChildFile ("loop.p5_l");
    ASSERT_EQ (::symlink ("loop.p5_l", defaultLibraryFilePath().getFullPathName().toRawUTF8()), 0);
    ASSERT_EQ (::symlink ("default_Lib..p5_l", loop.getFullPathName().toRawUTF8()), 0);

    LibraryRig page;
    page.addCurrent ("Added", 3);

    EXPECT_EQ (page.question(), juce::String ("Could not save default_Lib..p5_l: its lock cannot be made (.default_Lib..p5_l.lock: "
                                              "Too many levels of symbolic links). The change is kept."));
    EXPECT_TRUE (page.names().contains ("Added"));
    EXPECT_TRUE (defaultLibraryFilePath().isSymbolicLink());
    EXPECT_TRUE (loop.isSymbolicLink());
    EXPECT_EQ (settings.findChildFiles (juce::File::findFiles, false, "*.p5_l*").size(), 2);
    EXPECT_EQ (settings.findChildFiles (juce::File::findFiles, false, "*.lock").size(), 0);
}
