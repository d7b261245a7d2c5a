/*
 * Wraps FileMan's asynchronous dialogs: each command opens a dialog and calls the caller's
 * callback only when there is something to report, and only if a callback was given.
 */
#include "ui/frame/ProgramFileCommands.h"

#include "ui/frame/FileMan.h"

namespace ProgramFileCommands
{
void load (FileMan& files, std::function<void (const ProgramRecord&)> onLoaded)
{
    // FileMan never answers once it is gone, so `files` is alive in the answer.
    files.chooseProgramFile ([&files, onLoaded = std::move (onLoaded)] (bool read)
    {
        if (read && onLoaded)
            onLoaded (files.getProgram().getData());
    });
}

void save (FileMan& files, const ProgramRecord& record, const juce::String& name,
           std::function<void (const juce::String&)> onFailed)
{
    files.chooseAndSaveProgramFile (record, defaultFileName (name), [onFailed = std::move (onFailed)] (juce::Result result)
    {
        if (result.failed() && onFailed)
            onFailed (result.getErrorMessage());
    });
}

juce::String defaultFileName (const juce::String& programName)
{
    // Trimmed both before and after being made legal, so a name of only blanks or removed
    // characters falls back to "Program".
    const auto legal = juce::File::createLegalFileName (programName.trim()).trim();
    return legal.isNotEmpty() ? legal : juce::String ("Program");
}
}
