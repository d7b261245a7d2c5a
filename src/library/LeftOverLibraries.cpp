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
}
