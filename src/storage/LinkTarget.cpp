#include "storage/LinkTarget.h"

#include <climits>
#include <unistd.h>

namespace LinkTarget
{
juce::File follow (const juce::File& path)
{
    constexpr int kMostLinks = 40;   // as the system's own path lookup
    auto file = path;
    for (int hop = 0; hop < kMostLinks; ++hop)
    {
        char linked[PATH_MAX];
        const auto length = ::readlink (file.getFullPathName().toRawUTF8(), linked, sizeof (linked));
        if (length <= 0 || (size_t) length >= sizeof (linked))
            return file;
        file = file.getParentDirectory().getChildFile (juce::String::fromUTF8 (linked, (int) length));
    }
    return file;
}
}
