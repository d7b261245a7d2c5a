/*
 * Keeps the live scratch folders as a chain: each remembers in outer the innermost before it, and
 * innermost names the newest, where the platform folders point.
 */
#include "support/ScratchFolder.h"

#include "storage/PlatformFolders.h"

#include <cstdio>
#include <cstdlib>

namespace
{
const ScratchFolder* innermost = nullptr;
}

ScratchFolder::ScratchFolder()
    : folder (juce::File::createTempFile ("korvex-test")), outer (innermost)
{
    folder.createDirectory();
    innermost = this;
    pointPlatformFoldersHere();
}

ScratchFolder::~ScratchFolder()
{
    jassert (innermost == this);
    // Pops the chain, so folders must die in reverse order of making.
    innermost = outer;
    if (outer != nullptr)
        outer->pointPlatformFoldersHere();
    else
        PlatformFolders::resetOverrides();

    // Read-only flags are cleared recursively first, so locked files still get deleted.
    folder.setReadOnly (false, true);
    folder.deleteRecursively();
}

const ScratchFolder& ScratchFolder::current()
{
    if (innermost == nullptr)
    {
        std::fprintf (stderr, "No scratch folder is alive\n");
        std::abort();
    }
    return *innermost;
}

void ScratchFolder::pointPlatformFoldersHere() const
{
    PlatformFolders::overrideFolders (settingsFolder(), documentsFolder());
}
