#include "StorageFixture.h"

#include "storage/AtomicFile.h"
#include "support/FileSizeLimit.h"

namespace
{
const Bytes kOld { 'o', 'l', 'd' };

Bytes bytesOfSize (size_t size)
{
    Bytes bytes (size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = (juce::uint8) (i * 7);
    return bytes;
}

juce::Result write (const juce::File& target, const Bytes& bytes)
{
    return AtomicFile::write (target, bytes.data(), bytes.size());
}
} // namespace

using AtomicFileTest = StorageTest;

TEST_F (AtomicFileTest, CreatesTheFolderAndReplacesAnOldFileLeavingNothingElse)
{
    const auto target = scratch.getFolder().getChildFile ("new/folder/data.dat");

    ASSERT_TRUE (write (target, kOld).wasOk());
    const auto bytes = bytesOfSize (51226);
    ASSERT_TRUE (write (target, bytes).wasOk());

    EXPECT_EQ (readBytes (target), bytes);
    EXPECT_EQ (fileNamesIn (target.getParentDirectory()), juce::StringArray ({ "data.dat" }));
}

TEST_F (AtomicFileTest, AFullDiskKeepsTheOldFile)
{
    const auto target = scratch.getFolder().getChildFile ("data.dat");
    writeBytes (target, kOld);

    juce::Result result = juce::Result::ok();
    {
        const FileSizeLimit limit (1024);
        result = write (target, bytesOfSize (51226));
    }

    EXPECT_TRUE (result.getErrorMessage().startsWith ("Cannot write")) << result.getErrorMessage();
    EXPECT_EQ (readBytes (target), kOld);
    EXPECT_EQ (fileNamesIn (scratch.getFolder()), juce::StringArray ({ "data.dat" }));
}

TEST_F (AtomicFileTest, ATargetThatCannotBeReplacedStaysAsItWas)
{
    // A folder with a file in it where the file should go: the rename fails.
    const auto target = scratch.getFolder().getChildFile ("data.dat");
    writeBytes (target.getChildFile ("inside"), kOld);

    EXPECT_TRUE (write (target, bytesOfSize (400)).failed());

    EXPECT_EQ (readBytes (target.getChildFile ("inside")), kOld);
    EXPECT_EQ (fileNamesIn (scratch.getFolder()), juce::StringArray ({ "data.dat" }));
}

TEST_F (AtomicFileTest, AFolderThatCannotBeMadeFailsAndWritesNothing)
{
    // A file sits where the folder should be.
    const auto blocker = scratch.getFolder().getChildFile ("PlugSettings");
    writeBytes (blocker, kOld);

    EXPECT_TRUE (write (blocker.getChildFile ("data.dat"), bytesOfSize (400)).failed());
    EXPECT_TRUE (write (juce::File(), bytesOfSize (400)).failed());
    EXPECT_EQ (readBytes (blocker), kOld);
}
