#include "storage/LinkTarget.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kMostLinks = 40;   // the system's own limit for one path

// Puts the names of `text` on top of those still to walk, the first on top.
// A closing "/" stays as an empty name: it asks for a folder.
void walkBefore (std::vector<std::string>& toWalk, const std::string& text)
{
    std::vector<std::string> names;
    for (size_t start = 0; start < text.size();)
    {
        const auto end = std::min (text.find ('/', start), text.size());
        if (end > start)
            names.push_back (text.substr (start, end - start));
        start = end + 1;
    }
    if (text.size() > 1 && text.back() == '/')
        names.push_back ({});
    toWalk.insert (toWalk.end(), names.rbegin(), names.rend());
}
} // namespace

namespace LinkTarget
{
// Name by name, as the system walks a path: only what exists can be a link,
// and a link's text is walked from the real folder the link lies in.
Followed follow (const juce::File& path)
{
    const std::string written = path.getFullPathName().toRawUTF8();
    if (written.empty() || written.front() != '/')
        return { {}, ENOENT };

    std::vector<std::string> toWalk;
    walkBefore (toWalk, written);
    std::string reached;   // real, from the root ("" is the root itself)
    bool atFolder = true;
    bool missing = false;   // from here on, made when written
    int links = 0;
    while (! toWalk.empty())
    {
        const auto name = std::move (toWalk.back());
        toWalk.pop_back();
        if (name.empty())
        {
            if (toWalk.empty())
                return { {}, EISDIR };   // a folder, where a file is to be opened
            continue;
        }
        if (! atFolder)
            return { {}, ENOTDIR };
        if (name == "." || name == "..")
        {
            if (missing)
                return { {}, ENOENT };
            // Looked up in the folder like any name: one that may not be
            // searched refuses even the way back out of it.
            struct stat status;
            if (::lstat ((reached + "/" + name).c_str(), &status) != 0)
                return { {}, errno };
            if (name == "..")
                reached.erase (std::min (reached.rfind ('/'), reached.size()));
            continue;
        }

        const auto next = reached + "/" + name;
        struct stat status;
        if (missing || ::lstat (next.c_str(), &status) != 0)
        {
            if (! missing && errno != ENOENT)
                return { {}, errno };
            missing = true;
            reached = next;
            continue;
        }
        if (! S_ISLNK (status.st_mode))
        {
            reached = next;
            atFolder = S_ISDIR (status.st_mode);
            continue;
        }

        if (++links > kMostLinks)
            return { {}, ELOOP };
        char text[PATH_MAX];
        const auto length = ::readlink (next.c_str(), text, sizeof (text));
        if (length < 0)
            return { {}, errno };
        if (length == 0)
            return { {}, ENOENT };
        if ((size_t) length == sizeof (text))
            return { {}, ENAMETOOLONG };
        if (text[0] == '/')
            reached.clear();
        walkBefore (toWalk, std::string (text, (size_t) length));
    }
    if (atFolder && ! missing)
        return { {}, EISDIR };
    return { juce::File (reached.empty() ? juce::String ("/") : juce::String::fromUTF8 (reached.data(), (int) reached.size())), 0 };
}
}
