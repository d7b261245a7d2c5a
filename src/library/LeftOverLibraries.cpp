#include "library/LeftOverLibraries.h"

#include <algorithm>
#include <mutex>

namespace
{
struct Kept
{
    std::mutex lock;
    std::vector<std::pair<juce::String, LibraryChanges>> changes;
};

Kept& kept()
{
    static Kept instance;
    return instance;
}
} // namespace

namespace LeftOverLibraries
{
void keep (const juce::File& file, LibraryChanges changes)
{
    auto& k = kept();
    const std::scoped_lock sl (k.lock);
    k.changes.emplace_back (file.getFullPathName(), std::move (changes));
}

bool has (const juce::File& file)
{
    auto& k = kept();
    const std::scoped_lock sl (k.lock);
    const auto path = file.getFullPathName();
    return std::any_of (k.changes.begin(), k.changes.end(), [&] (const auto& entry) { return entry.first == path; });
}

std::vector<LibraryChanges> take (const juce::File& file)
{
    auto& k = kept();
    const std::scoped_lock sl (k.lock);
    const auto path = file.getFullPathName();
    std::vector<LibraryChanges> taken;
    std::vector<std::pair<juce::String, LibraryChanges>> others;
    for (auto& entry : k.changes)
    {
        if (entry.first == path)
            taken.push_back (std::move (entry.second));
        else
            others.push_back (std::move (entry));
    }
    k.changes = std::move (others);
    return taken;
}

void putBack (const juce::File& file, std::vector<LibraryChanges> changes)
{
    auto& k = kept();
    const std::scoped_lock sl (k.lock);
    std::vector<std::pair<juce::String, LibraryChanges>> ordered;
    for (auto& c : changes)
        ordered.emplace_back (file.getFullPathName(), std::move (c));
    for (auto& entry : k.changes)
        ordered.push_back (std::move (entry));
    k.changes = std::move (ordered);
}

juce::Array<juce::File> files()
{
    auto& k = kept();
    const std::scoped_lock sl (k.lock);
    juce::StringArray paths;
    for (const auto& entry : k.changes)
        paths.addIfNotAlreadyThere (entry.first);
    juce::Array<juce::File> result;
    for (const auto& path : paths)
        result.add (juce::File (path));
    return result;
}
}
