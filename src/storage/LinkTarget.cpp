#include "storage/LinkTarget.h"

namespace LinkTarget
{
juce::File follow (const juce::File& path)
{
    constexpr int kMostLinks = 40;   // as the system's own path lookup
    auto file = path;
    for (int hop = 0; hop < kMostLinks; ++hop)
    {
        const auto linked = file.getNativeLinkedTarget();
        if (linked.isEmpty())
            return file;
        file = file.getSiblingFile (linked);
    }
    return file;
}
}
