#include "StorageFixture.h"

#include "storage/FileLock.h"

#include <unistd.h>

using FileLockTest = StorageTest;

// A shared file is written through to where links lead: every road to it,
// the file itself or a link of any kind, meets the one lock beside it.
TEST_F (FileLockTest, EveryRoadToAFileMeetsTheSameLock)
{
    const auto folder = scratch.getFolder();
    const auto file = folder.getChildFile ("Shared/one.p5_l");
    writeBytes (file, { 'x' });

    const auto link = [&] (const char* path, const juce::String& leadsTo) {
        const auto made = folder.getChildFile (path);
        made.getParentDirectory().createDirectory();
        EXPECT_EQ (::symlink (leadsTo.toRawUTF8(), made.getFullPathName().toRawUTF8()), 0) << path;
        return made;
    };
    const juce::File roads[] = {
        file,
        link ("First/relative.p5_l", "../Shared/one.p5_l"),
        link ("Second/absolute.p5_l", file.getFullPathName()),
        link ("Third/chain.p5_l", "../First/relative.p5_l"),
        link ("Linked", "Shared").getChildFile ("one.p5_l"),
        // Climbing out of a linked folder: from where the link really lies.
        link ("Real/Settings/climbing.p5_l", "../../Shared/one.p5_l"),
        link ("Host/Deep/Settings", "../../Real/Settings").getChildFile ("climbing.p5_l"),
        link ("Host/absolute.p5_l", folder.getFullPathName() + "/Host/Deep/Settings/../../Shared/one.p5_l"),
    };
    for (const auto& taken : roads)
    {
        const FileLock held (taken);
        ASSERT_TRUE (held.isHeld()) << taken.getFullPathName() << ": " << held.getReason();
        for (const auto& other : roads)
        {
            const FileLock second (other, 0);
            EXPECT_FALSE (second.isHeld()) << taken.getFullPathName() << " then " << other.getFullPathName();
            EXPECT_EQ (second.getFailure(), FileLock::Failure::inUse) << other.getFullPathName();
        }
    }
}

// Where the system opens no file (a loop of links, a file where a folder must
// be), no lock is taken and no lock file made: not beside a link either.
TEST_F (FileLockTest, APathThatLeadsNowhereTakesNoLock)
{
    const auto folder = scratch.getFolder().getChildFile ("Settings");
    writeBytes (scratch.getFolder().getChildFile ("Shared/one.p5_l"), { 'x' });
    folder.createDirectory();
    const struct
    {
        const char* name;
        const char* leadsTo;
        const char* reason;
    } cases[] = {
        { "loop.p5_l", "again.p5_l", "Too many levels of symbolic links" },
        { "again.p5_l", "loop.p5_l", "Too many levels of symbolic links" },
        { "past.p5_l", "../Shared/one.p5_l/../one.p5_l", "Not a directory" },
        { "folder.p5_l", "../Shared", "Is a directory" },
        { "back.p5_l", "later/../one.p5_l", "No such file or directory" },
    };
    for (const auto& c : cases)
        ASSERT_EQ (::symlink (c.leadsTo, folder.getChildFile (c.name).getFullPathName().toRawUTF8()), 0);
    for (const auto& c : cases)
    {
        const FileLock lock (folder.getChildFile (c.name), 0);
        EXPECT_FALSE (lock.isHeld()) << c.name;
        EXPECT_EQ (lock.getFailure(), FileLock::Failure::leadsNowhere) << c.name;
        EXPECT_EQ (lock.getReason(), c.reason) << c.name;
    }
    EXPECT_EQ (fileNamesIn (folder), juce::StringArray ({ "again.p5_l", "back.p5_l", "folder.p5_l", "loop.p5_l", "past.p5_l" }));
    EXPECT_EQ (fileNamesIn (scratch.getFolder().getChildFile ("Shared")), juce::StringArray ({ "one.p5_l" }));
}
