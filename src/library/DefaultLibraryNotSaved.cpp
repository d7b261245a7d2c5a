/*
 * Composes the LIBRARY page's message for a failed default-library write. It matches the Synced
 * result's stop against a table of causes and appends the system's reason when there is one. A
 * stop not in the table falls back to FileMan::notSavedText.
 */
#include "library/DefaultLibraryNotSaved.h"

#include "storage/FileLock.h"
#include "ui/frame/FileMan.h"

namespace
{
using Stop = LibraryStore::Synced::Stop;

struct Cause
{
    Stop stop;
    const char* what;
};

const Cause kCauses[] = {
    { Stop::folderNotWritable, "its folder cannot be written" },
    { Stop::lockNotMade, "its lock cannot be made" },
    { Stop::inUse, "another program is using the library" },
    { Stop::leadsNowhere, "it leads to no file" },
};
} // namespace

namespace DefaultLibraryNotSaved
{
const char* const kChangeKept = "The change is kept.";

juce::String text (const juce::File& library, const LibraryStore::Synced& synced)
{
    for (const auto& cause : kCauses)
    {
        if (cause.stop != synced.stoppedBy)
            continue;
        auto reason = synced.stopReason;
        // For a lock failure the reason is prefixed with the lock file's name, giving "... its
        // lock cannot be made (<lock file>: <reason>). The change is kept."
        if (synced.stoppedBy == Stop::lockNotMade)
            reason = FileLock::lockFileFor (library).getFileName() + ": " + reason;
        return "Could not save " + library.getFileName() + ": " + cause.what
               + (reason.isEmpty() ? juce::String() : " (" + reason + ")") + ". " + kChangeKept;
    }
    return FileMan::notSavedText (library);
}

juce::String keptChangeSaved (const juce::File& library)
{
    return "The kept change is now saved in " + library.getFileName() + ".";
}
}
