/*
 * Keeps, for the whole process, library changes that could not be written. They sit in one
 * mutex-guarded list of (file, changes) pairs in arrival order. keep appends; take removes a
 * file's changes and returns them oldest first; putBack returns them to the front after a failed
 * write; files lists each file once.
 */
#include "library/LeftOverLibraries.h"

#include <algorithm>
#include <mutex>

namespace
{
struct Kept
{
    std::mutex lock;
    // By the path as given: every instance names the default library alike.
    std::vector<std::pair<juce::File, LibraryChanges>> changes;
};

Kept& kept()
{
    // This is a function-local static, so the store is made on first use, from any thread.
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
    k.changes.emplace_back (file, std::move (changes));
}

bool has (const juce::File& file)
{
    auto& k = kept();
    const std::scoped_lock sl (k.lock);
    return std::any_of (k.changes.begin(), k.changes.end(), [&] (const auto& entry) { return entry.first == file; });
}

std::vector<LibraryChanges> take (const juce::File& file)
{
    auto& k = kept();
    const std::scoped_lock sl (k.lock);
    std::vector<LibraryChanges> taken;
    std::vector<std::pair<juce::File, LibraryChanges>> others;
    for (auto& entry : k.changes)
    {
        // Example: with A1, B1, A2 kept, take(A) returns A1 and A2 and leaves only B1.
        if (entry.first == file)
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
    std::vector<std::pair<juce::File, LibraryChanges>> ordered;
    // Put-back changes go before the rest. After putBack(A, {A1, A2}) the list is A1, A2, B1, so
    // older changes are still written first.
    for (auto& c : changes)
        ordered.emplace_back (file, std::move (c));
    for (auto& entry : k.changes)
        ordered.push_back (std::move (entry));
    k.changes = std::move (ordered);
}

juce::Array<juce::File> files()
{
    auto& k = kept();
    const std::scoped_lock sl (k.lock);
    juce::Array<juce::File> result;
    for (const auto& entry : k.changes)
        result.addIfNotAlreadyThere (entry.first);
    return result;
}
}
