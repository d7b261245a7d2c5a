#include "storage/KeepAside.h"

#include "storage/LinkTarget.h"

namespace KeepAside
{
juce::File moveAside (const juce::File& path)
{
    const auto file = LinkTarget::follow (path);
    auto aside = file.getSiblingFile (file.getFileName() + ".bad");
    if (aside.exists())
        aside = aside.getNonexistentSibling();
    return file.moveFileTo (aside) ? aside : juce::File();
}
}
