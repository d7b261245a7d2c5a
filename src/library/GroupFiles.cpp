/*
 * Loads program group files into one of the hub's groups and saves a group to a file, and builds
 * the status text for both. Loading reads the file through FileMan, then imports its bytes under
 * the hub's program lock. Saving copies the group under the same lock and hands the copy to the
 * file manager's asynchronous save chooser. Done callbacks get an empty string when there is
 * nothing to report.
 */
#include "library/GroupFiles.h"

#include "library/GroupNames.h"
#include "synth/MidiCntrState.h"
#include "ui/frame/FileMan.h"

namespace
{
// The dumps the file manager has just read go into the group.
int importReadDumps (MidiCntrState& hub, const FileMan& files, int group)
{
    auto* bank = hub.getGroup (group);
    // An unknown group imports nothing and reports zero.
    if (bank == nullptr)
        return 0;

    auto dumps = files.getFileBytes();
    // The import writes the group while holding the program lock, the same lock chooseAndSave
    // copies under.
    const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
    bank->importSysexBank (dumps);
    // Returns the number of dumps read from the file, which can exceed the group's slots.
    return files.getDumpCount();
}
} // namespace

namespace GroupFiles
{
int loadIntoGroup (MidiCntrState& hub, FileMan& files, int group, const juce::String& path)
{
    // A missing group or a failed read returns 0 without importing.
    return hub.getGroup (group) != nullptr && files.readProgramGroupFile (path) ? importReadDumps (hub, files, group) : 0;
}

juce::String loadedMessage (int dumpsFound, int group)
{
    // At most kSlotsPerGroup are counted as loaded; with more in the file the text adds "of the N
    // in the file".
    const int loaded = juce::jmin (dumpsFound, kSlotsPerGroup);
    juce::String text = "Loaded " + juce::String (loaded) + (loaded == 1 ? " program" : " programs");
    if (dumpsFound > kSlotsPerGroup)
        text << " of the " << dumpsFound << " in the file";
    return text + " into" + GroupNames::fileMenuName (group);
}

juce::String defaultFileName (int group)
{
    const auto name = juce::File::createLegalFileName (GroupNames::fileMenuName (group).trim());
    // A name with no legal characters left becomes "Untitled".
    return name.isEmpty() ? juce::String ("Untitled") : name;
}

void chooseAndLoad (MidiCntrState& hub, FileMan& files, int group, std::function<void (const juce::String&)> done)
{
    // hub and files are captured by reference, so both must outlive the chooser.
    files.chooseProgramGroupFile ([&hub, &files, group, done] (bool read)
    {
        const int found = read ? importReadDumps (hub, files, group) : 0;
        if (done)
            done (found > 0 ? loadedMessage (found, group) : juce::String());
    });
}

void chooseAndSave (MidiCntrState& hub, FileMan& files, int group, std::function<void (const juce::String&)> done)
{
    const auto* bank = hub.getGroup (group);
    if (bank == nullptr)
        return;

    // A copy taken whole: a receive may be writing the group meanwhile.
    std::unique_ptr<Bank_Program> copy;
    {
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        copy = std::make_unique<Bank_Program> (*bank);
    }

    files.chooseAndSaveProgramGroupFile (group, *copy, defaultFileName (group), [done] (juce::Result result)
    {
        if (done)
            done (result.wasOk() ? juce::String() : result.getErrorMessage());
    });
}
}
