#pragma once

#include <juce_core/juce_core.h>

// Where the system opens or creates a path. Every symbolic link on the way is
// followed as the system follows it: a relative one counts from the folder
// the link really lies in, and a ".." after a linked folder leads to the real
// parent of where that link led. The file, and folders of it, need not exist
// yet: the missing part is where they are made. The plug-in's files are
// written, locked and kept aside there, so a link the user made stays a link,
// and every link to one file leads its writers to one lock.
namespace LinkTarget
{
struct Followed
{
    juce::File file;   // no link, "." or ".." left in it; empty on an error
    int error = 0;     // the system's error number where it would open nothing

    bool wasOk() const { return error == 0; }
};

// Fails where the system's own open for writing would: a loop or more than
// 40 links (ELOOP), a file where a folder must be (ENOTDIR), a folder where
// the file must be (EISDIR), a name too long (ENAMETOOLONG), a folder that
// may not be searched (EACCES), a "." or ".." past a folder not made yet
// (ENOENT).
Followed follow (const juce::File& path);
}
