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
