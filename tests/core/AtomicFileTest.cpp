/*
 * Tests AtomicFile::write on a scratch folder. It must create missing folders and replace the
 * whole file, leaving no other file behind. On a full disk, a failed rename or a blocked folder it
 * must keep the old bytes. Through a symbolic link it writes the file the link leads to and keeps
 * the link. For a link the system cannot open, it reports the system's error and writes nothing.
 */
#include "StorageFixture.h"

#include "storage/AtomicFile.h"
#include "support/FileSizeLimit.h"

#include <unistd.h>

namespace
{
const Bytes kOld { 'o', 'l', 'd' };

Bytes bytesOfSize (size_t size)
{
    // Byte i is i * 7 modulo 256, so the content depends on position and differs from kOld.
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

    // The first write also creates new/folder; the second must replace it.
    ASSERT_TRUE (write (target, kOld).wasOk());
    const auto bytes = bytesOfSize (51226);
    ASSERT_TRUE (write (target, bytes).wasOk());

    EXPECT_EQ (readBytes (target), bytes);
    // Only data.dat remains, so no temporary file is left beside it.
    EXPECT_EQ (fileNamesIn (target.getParentDirectory()), juce::StringArray ({ "data.dat" }));
}

TEST_F (AtomicFileTest, AFullDiskKeepsTheOldFile)
{
    const auto target = scratch.getFolder().getChildFile ("data.dat");
    writeBytes (target, kOld);

    juce::Result result = juce::Result::ok();
    {
        // The limit object lives only inside this block, so the reads below run without it.
        const FileSizeLimit limit (1024);
        result = write (target, bytesOfSize (51226));
    }

    // Writing 51226 bytes under a 1024-byte limit must fail with a message starting "Cannot
    // write".
    EXPECT_TRUE (result.getErrorMessage().startsWith ("Cannot write")) << result.getErrorMessage();
    EXPECT_EQ (readBytes (target), kOld);
    // The failed write leaves nothing beside the old file.
    EXPECT_EQ (fileNamesIn (scratch.getFolder()), juce::StringArray ({ "data.dat" }));
}

TEST_F (AtomicFileTest, ATargetThatCannotBeReplacedStaysAsItWas)
{
    // A folder with a file in it where the file should go: the rename fails.
    const auto target = scratch.getFolder().getChildFile ("data.dat");
    // Writing inside makes data.dat a folder that holds a file.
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
    // A default juce::File, with no path, fails as well.
    EXPECT_TRUE (write (juce::File(), bytesOfSize (400)).failed());
    EXPECT_EQ (readBytes (blocker), kOld);
}

// Every file of the plug-in may be a link the user made to a file elsewhere:
// the link stays, and the file it leads to gets the new bytes, replaced as a
// whole beside itself.
TEST_F (AtomicFileTest, ALinkIsWrittenThroughToItsTarget)
{
    struct Case
    {
        const char* what;
        // A null linkTo means the target's absolute path.
        const char* linkTo;   // from the link's folder
        bool targetThere;
    };
    const Case cases[] = {
        { "a relative link", "../elsewhere/data.dat", true },
        { "an absolute link", nullptr, true },
        { "a link to a link", "chained.dat", true },
        { "a link to a file not made yet", "../elsewhere/data.dat", false },
    };
    for (const auto& c : cases)
    {
        const ScratchFolder run;
        const auto target = run.getFolder().getChildFile ("elsewhere/data.dat");
        target.getParentDirectory().createDirectory();
        if (c.targetThere)
            writeBytes (target, kOld);
        const auto link = run.getFolder().getChildFile ("settings/data.dat");
        link.getParentDirectory().createDirectory();
        const auto chained = link.getSiblingFile ("chained.dat");
        // chained.dat is made in every case, pointing at the target; the third case's link leads
        // to it.
        ASSERT_EQ (::symlink ("../elsewhere/data.dat", chained.getFullPathName().toRawUTF8()), 0);
        const auto linkTo = c.linkTo != nullptr ? juce::String (c.linkTo) : target.getFullPathName();
        ASSERT_EQ (::symlink (linkTo.toRawUTF8(), link.getFullPathName().toRawUTF8()), 0) << c.what;

        const auto bytes = bytesOfSize (3000);
        ASSERT_TRUE (write (link, bytes).wasOk()) << c.what;

        EXPECT_TRUE (link.isSymbolicLink()) << c.what;
        EXPECT_EQ (readBytes (target), bytes) << c.what;
        // The replacement is made beside the target and leaves nothing there but the target.
        EXPECT_EQ (fileNamesIn (target.getParentDirectory()), juce::StringArray ({ "data.dat" })) << c.what;
        // The link's folder holds only the link and chained.dat, so no temporary file was made
        // beside the link.
        EXPECT_EQ (fileNamesIn (link.getParentDirectory()), juce::StringArray ({ "chained.dat", "data.dat" })) << c.what;
    }
}

// Where the system would open no file through a link, nothing is written: not
// over the link, and not where its text would lead if read as plain text.
TEST_F (AtomicFileTest, ALinkThatLeadsNowhereIsNotWrittenOver)
{
    struct Case
    {
        const char* what;
        const char* linkTo;
        const char* told;
    };
    // The loop runs data.dat to loop.dat and back to data.dat. The other two cases pass through or
    // end at a folder.
    const Case cases[] = {
        { "a loop", "loop.dat", "Too many levels of symbolic links" },
        { "'..' past a file", "../elsewhere/data.dat/../data.dat", "Not a directory" },
        { "a folder where the file should be", "../elsewhere", "Is a directory" },
    };
    for (const auto& c : cases)
    {
        const ScratchFolder run;
        const auto target = run.getFolder().getChildFile ("elsewhere/data.dat");
        writeBytes (target, kOld);
        const auto link = run.getFolder().getChildFile ("settings/data.dat");
        link.getParentDirectory().createDirectory();
        ASSERT_EQ (::symlink ("data.dat", link.getSiblingFile ("loop.dat").getFullPathName().toRawUTF8()), 0);
        ASSERT_EQ (::symlink (c.linkTo, link.getFullPathName().toRawUTF8()), 0) << c.what;

        const auto result = write (link, bytesOfSize (3000));

        // The message is "Cannot open", the link's own path, then the system's error text.
        EXPECT_EQ (result.getErrorMessage(), "Cannot open " + link.getFullPathName() + ": " + c.told) << c.what;
        EXPECT_TRUE (link.isSymbolicLink()) << c.what;
        EXPECT_EQ (readBytes (target), kOld) << c.what;
        EXPECT_EQ (fileNamesIn (target.getParentDirectory()), juce::StringArray ({ "data.dat" })) << c.what;
        EXPECT_EQ (fileNamesIn (link.getParentDirectory()), juce::StringArray ({ "data.dat", "loop.dat" })) << c.what;
    }
}
