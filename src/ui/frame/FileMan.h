#pragma once

#include "synth/DSI_Program.h"
#include "synth/ProgramRecord.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class Bank_Program;

// Every file the user opens or saves goes through here: the system's file
// dialog for a file kind (title and patterns from the kind table), the chosen
// path, and the readers of program-group and single-program files.
//
// Dialogs are asynchronous. Their answer arrives on the message thread, and
// never after this FileMan is gone: a host may close the editor that owns it
// while a dialog is open. A plain class: nothing of it is ever shown.
class FileMan
{
public:
    // Modes of browseForFile.
    static constexpr int kOpen = 98;
    static constexpr int kSave = 99;

    // One row of the file-kind table.
    struct Kind
    {
        int id;
        const char* title;
        const char* patterns[2];   // unused entries are null
    };
    // The row of the kind; null for a kind the table does not hold.
    static const Kind* findKind (int kind);

    // A save dialog's answer as the file it stands for: when its extension
    // (from the last dot of the file name, the dot included) has fewer than
    // three characters, the kind's first pattern without its "*" is appended:
    // for kind 101 "Pads" becomes "Pads.p5_p" and "Pads." "Pads..p5_p".
    static juce::String applyExtensionRule (const juce::String& path, int kind);

    // The name a save dialog offers: it gets the kind's first extension
    // unless it already ends with one of the kind's own, so a file kept under
    // it is listed by the kind's open dialog ("Mr.Bass" becomes
    // "Mr.Bass.fxp" for kind 111; "Bass.syx" stays for kind 101). An empty
    // name or a kind without patterns keeps the name.
    static juce::String defaultNameWithExtension (const juce::String& name, int kind);

    FileMan();
    ~FileMan();

    // true: a file was chosen, its path is getChosenPath(); false: cancelled
    // (the previous chosen path stays).
    using Done = std::function<void (bool chosen)>;

    // Shows the dialog for the kind: open (kOpen) or save (kSave, starting in
    // the documents folder with the default name, given its extension). Any
    // other mode, a dialog already open, or no way to show one: done (false)
    // at once.
    void browseForFile (int mode, int kind, const juce::String& defaultName, Done done);

    // What happens once a dialog returns `result` (an empty File: cancelled).
    // A save applies the extension rule first; when a file exists at the path
    // that gives, askToReplace decides, so nothing is ever replaced silently.
    void finishBrowse (int mode, int kind, const juce::File& result, Done done);

    // Stands in for the system's dialog when set (tests): gets the mode, kind
    // and the default name as the dialog would offer it, and answers with the
    // chosen file, an empty File for a cancel. The answer goes on as the
    // dialog's would (finishBrowse).
    std::function<void (int mode, int kind, const juce::String& defaultName, std::function<void (const juce::File&)> answer)>
        dialogStandIn;

    // Asked before a save may replace an existing file; answer (true)
    // replaces. Unset: the framework's own question box.
    std::function<void (const juce::File& existing, std::function<void (bool replace)> answer)> askToReplace;

    const juce::String& getChosenPath() const { return chosenPath; }
    const juce::String& getTitle() const { return title; }
    const juce::StringArray& getPatterns() const { return patterns; }
    // The patterns joined with ";", "*" when there are none.
    juce::String getFilter() const;

    // The whole file (empty when the path is empty, nothing is there, or it
    // is far too large); the file bytes are cleared first.
    juce::MemoryBlock readFile (const juce::String& path);

    // Program dumps of a group file: true when at least one was found; the
    // file bytes then hold the dumps, one after another (getDumpCount()).
    bool readProgramGroupFile (const juce::String& path);
    // The first program of a single-program file: true when one was found;
    // getProgram() holds it and getProgramData() its dump.
    bool readProgramFile (const juce::String& path);

    // Browse (open, kind 3), then read the group file.
    void chooseProgramGroupFile (Done done);
    // Browse (open, kind 1), then read the single-program file.
    void chooseProgramFile (Done done);

    // Browse (save, kind 101 or 103), then write what the record or group
    // holds now; `saved` gets the write's result, and is not called when the
    // user cancels. A failure's message is for the user (notSavedText).
    void chooseAndSaveProgramFile (const ProgramRecord& record, const juce::String& defaultName,
                                   std::function<void (juce::Result)> saved);
    void chooseAndSaveProgramGroupFile (int groupNumber, const Bank_Program& group, const juce::String& defaultName,
                                        std::function<void (juce::Result)> saved);

    // What the user is told when a chosen file could not be written: its
    // name, not the temporary file the writer went through.
    static juce::String notSavedText (const juce::File& file);

    const juce::MemoryBlock& getFileBytes() const { return fileBytes; }
    int getDumpCount() const { return dumpCount; }
    const juce::MemoryBlock& getProgramData() const { return programData; }
    DSI_Program& getProgram() { return program; }

private:
    void setKind (int kind);
    bool canShowDialog() const;
    void saveAfterBrowsing (int kind, const juce::String& defaultName, juce::MemoryBlock bytes,
                            std::function<void (juce::Result)> saved);
    void askBeforeReplacing (const juce::File& existing, std::function<void (bool)> answer);

    juce::String chosenPath;
    juce::String title;
    juce::StringArray patterns;
    juce::MemoryBlock fileBytes;
    juce::MemoryBlock programData;
    int dumpCount = 0;
    DSI_Program program;

    std::unique_ptr<juce::FileChooser> chooser;
    bool dialogOpen = false;

    JUCE_DECLARE_WEAK_REFERENCEABLE (FileMan)
    JUCE_DECLARE_NON_COPYABLE (FileMan)
};
