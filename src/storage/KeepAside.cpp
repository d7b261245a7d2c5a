/*
 * Renames an unreadable file to NAME.bad beside the file a link leads to, taking a fresh name when
 * that one exists.
 */
#include "storage/KeepAside.h"

#include "storage/LinkTarget.h"

namespace KeepAside
{
juce::File moveAside (const juce::File& path)
{
    const auto followed = LinkTarget::follow (path);
    if (! followed.wasOk())
        return {};
    const auto file = followed.file;
    auto aside = file.getSiblingFile (file.getFileName() + ".bad");
    if (aside.exists())
        aside = aside.getNonexistentSibling();
    return file.moveFileTo (aside) ? aside : juce::File();
}
}
