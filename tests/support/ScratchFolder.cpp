#include "support/ScratchFolder.h"

#include "storage/PlatformFolders.h"

ScratchFolder::ScratchFolder()
    : folder (juce::File::createTempFile ("korvex-test"))
{
    folder.createDirectory();
}

ScratchFolder::~ScratchFolder()
{
    folder.setReadOnly (false, true);
    folder.deleteRecursively();
}

void ScratchFolder::pointPlatformFoldersHere() const
{
    PlatformFolders::overrideFolders (settingsFolder(), documentsFolder());
}
