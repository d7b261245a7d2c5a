#include "storage/KeepAside.h"

namespace KeepAside
{
juce::File moveAside (const juce::File& file)
{
    auto aside = file.getSiblingFile (file.getFileName() + ".bad");
    if (aside.exists())
        aside = aside.getNonexistentSibling();
    return file.moveFileTo (aside) ? aside : juce::File();
}
}
