/*
 * Runs the load and save dialogs and reads or writes program and program group files.
 * browseForFile takes the title and patterns for a kind and opens either dialogStandIn, when one
 * is set, or an asynchronous FileChooser. finishBrowse then settles the path: a load takes it as
 * given, while a save gets the kind's extension and a question before replacing an existing file.
 * The choose methods add a read or an atomic write after that. Only one dialog runs at a time,
 * guarded by dialogOpen. Each callback holds a weak reference, so an answer that arrives after the
 * FileMan is gone is dropped.
 */
#include "ui/frame/FileMan.h"

#include "storage/AtomicFile.h"
#include "storage/FileBytes.h"
#include "storage/PlatformFolders.h"
#include "storage/ProgramFiles.h"
#include "synth/SysexMessages.h"
#include "ui/controls/DesktopDisplay.h"

namespace
{
// The file kinds the dialogs know: titles and patterns.
const FileMan::Kind kKinds[] = {
    { 1, "Load Single Prophet~5/10 Program", { "*.p5_p", "*.syx" } },
    { 2, "Load Prophet~5/10 Main Settings", { "*.p5_m", "*.syx" } },
    { 3, "Load Prophet~5/10 Program Group", { "*.p5_b", "*.syx" } },
    { 4, "Load Prophet~5/10 Program Library", { "*.p5_l", "*.p5_b" } },
    { 5, "Load Sequence Templates", { "*.p5sq", nullptr } },
    { 6, "Load Prophet~5/10 Data", { "*.ph_5", nullptr } },
    { 7, "Load Sysex File", { "*.syx", nullptr } },
    { 10, "Load FX Preset Bank", { "*.fxb", nullptr } },
    { 11, "Load FX Preset", { "*.fxp", nullptr } },
    { 101, "Save Prophet~5/10 Program", { "*.p5_p", "*.syx" } },
    { 102, "Save Prophet~5/10 Main Settings", { "*.p5_m", "*.syx" } },
    { 103, "Save Prophet~5/10 Program Group", { "*.p5_b", "*.syx" } },
    { 104, "Save Prophet~5/10 Program Library", { "*.p5_l", nullptr } },
    { 105, "Save Sequence Templates", { "*.p5sq", nullptr } },
    { 106, "Save Prophet~5/10 Data", { "*.ph_5", nullptr } },
    { 110, "Save FX Preset Bank", { "*.fxb", nullptr } },
    { 111, "Save FX Preset", { "*.fxp", nullptr } },
};

// A pattern's extension: "*.p5_p" gives ".p5_p".
juce::String extensionOf (const char* pattern)
{
    // Returns everything after the first '*'; a pattern without one gives an empty string.
    return juce::String (pattern).fromFirstOccurrenceOf ("*", false, false);
}

// Kind ids used below; each must match a row of kKinds.
constexpr int kSingleProgramKind = 1;
constexpr int kProgramGroupKind = 3;
constexpr int kSaveProgramKind = 101;
constexpr int kSaveProgramGroupKind = 103;
} // namespace

const FileMan::Kind* FileMan::findKind (int kind)
{
    // Linear search: the first row with the id wins, and an unknown id gives null.
    for (const auto& row : kKinds)
        if (row.id == kind)
            return &row;
    return nullptr;
}

juce::String FileMan::applyExtensionRule (const juce::String& path, int kind)
{
    const auto* row = findKind (kind);
    // A kind with no patterns, or an unknown kind, leaves the path as it is.
    if (row == nullptr || row->patterns[0] == nullptr)
        return path;

    const int lastSeparator = path.lastIndexOfChar (juce::File::getSeparatorChar());
    const int lastDot = path.lastIndexOfChar ('.');
    // Only a dot after the last separator counts, so dotted folder names are ignored. The length
    // includes the dot: "a.b" gives 2 and still gets the extension, while "a.syx" gives 4 and is
    // kept, even if the kind does not list that extension.
    const int extensionLength = lastDot > lastSeparator ? path.length() - lastDot : 0;
    if (extensionLength >= 3)
        return path;

    // Always the kind's first pattern, for example ".p5_p" for kind 101.
    return path + extensionOf (row->patterns[0]);
}

juce::String FileMan::defaultNameWithExtension (const juce::String& name, int kind)
{
    const auto* row = findKind (kind);
    // An empty name stays empty, so the dialog never offers a bare extension.
    if (name.isEmpty() || row == nullptr || row->patterns[0] == nullptr)
        return name;

    // Matched as the open dialog's patterns match: with the case as it stands.
    for (const auto* pattern : row->patterns)
        if (pattern != nullptr && name.endsWith (extensionOf (pattern)))
            return name;

    // For kind 103, "Pad" becomes "Pad.p5_b", while "Pad.syx" is kept because .syx is its second
    // pattern.
    return name + extensionOf (row->patterns[0]);
}

juce::String FileMan::notSavedText (const juce::File& file)
{
    return "Could not save " + file.getFileName() + ".";
}

FileMan::FileMan() = default;

// Destroying the chooser closes a dialog that is still open without calling
// back; the weak reference already refuses any answer still on its way.
FileMan::~FileMan() = default;

void FileMan::setKind (int kind)
{
    const auto* row = findKind (kind);
    if (row == nullptr)
        return;   // an unknown kind keeps the previous title and patterns

    // The patterns are replaced wholesale, and null slots in the row are skipped.
    title = row->title;
    patterns.clear();
    for (const auto* pattern : row->patterns)
        if (pattern != nullptr)
            patterns.add (pattern);
}

juce::String FileMan::getFilter() const
{
    // With no patterns the filter shows any file; several patterns are joined, as in
    // "*.p5_p;*.syx".
    return patterns.isEmpty() ? juce::String ("*") : patterns.joinIntoString (";");
}

bool FileMan::canShowDialog() const
{
    // The framework's own dialog needs a display; the desktop's needs a helper program.
    return juce::FileChooser::isPlatformDialogAvailable()
           || DesktopDisplay::isAvailable();
}

void FileMan::browseForFile (int mode, int kind, const juce::String& defaultName, Done done)
{
    if ((mode != kOpen && mode != kSave) || dialogOpen || (! dialogStandIn && ! canShowDialog()))
    {
        if (done)
            done (false);
        return;
    }

    setKind (kind);
    const bool saving = mode == kSave;
    // Only saves get the extension added to the offered name; loads offer it unchanged.
    const auto offeredName = saving ? defaultNameWithExtension (defaultName, kind) : defaultName;

    if (dialogStandIn)
    {
        // The flag is set before the call, so any request made meanwhile is refused. It is cleared
        // in the callback before finishBrowse, which may go on to ask about replacing.
        dialogOpen = true;
        dialogStandIn (mode, kind, offeredName, [weak = juce::WeakReference<FileMan> (this), mode, kind, done] (const juce::File& result)
        {
            if (auto* self = weak.get())
            {
                self->dialogOpen = false;
                self->finishBrowse (mode, kind, result, done);
            }
        });
        return;
    }

    // Saves start in the documents folder with the offered name; loads start where the dialog
    // chooses.
    const auto initial = saving ? PlatformFolders::documentsFolder().getChildFile (offeredName) : juce::File();
    // The chooser is kept as a member so it lives as long as the asynchronous dialog.
    chooser = std::make_unique<juce::FileChooser> (title, initial, getFilter());

    // No overwrite warning from the dialog: it would judge the name before
    // the extension rule; finishBrowse asks about the final path instead.
    const int flags = juce::FileBrowserComponent::canSelectFiles
                      | (saving ? juce::FileBrowserComponent::saveMode : juce::FileBrowserComponent::openMode);

    dialogOpen = true;
    // The weak reference makes an answer that arrives after this FileMan is destroyed do nothing.
    chooser->launchAsync (flags, [weak = juce::WeakReference<FileMan> (this), mode, kind, done] (const juce::FileChooser& fc)
    {
        if (auto* self = weak.get())
        {
            self->dialogOpen = false;
            self->finishBrowse (mode, kind, fc.getResult(), done);
        }
    });
}

void FileMan::finishBrowse (int mode, int kind, const juce::File& result, Done done)
{
    auto report = [done] (bool chosen)
    {
        if (done)
            done (chosen);
    };

    // An empty File means the dialog was cancelled.
    if (result == juce::File())
        return report (false);

    if (mode != kSave)
    {
        // Opened paths are taken exactly as the dialog returns them.
        chosenPath = result.getFullPathName();
        return report (true);
    }

    // The extension rule runs first, so the overwrite check looks at the final name. Typing "Pad"
    // checks "Pad.p5_p", not "Pad".
    const juce::String path = applyExtensionRule (result.getFullPathName(), kind);
    if (! juce::File (path).exists())
    {
        chosenPath = path;
        return report (true);
    }

    // The path is stored only if the user agrees; a refusal reports false and leaves the previous
    // chosenPath.
    askBeforeReplacing (juce::File (path), [weak = juce::WeakReference<FileMan> (this), path, report] (bool replace)
    {
        auto* self = weak.get();
        if (self == nullptr)
            return;
        if (replace)
            self->chosenPath = path;
        report (replace);
    });
}

void FileMan::askBeforeReplacing (const juce::File& existing, std::function<void (bool)> answer)
{
    // When an askToReplace handler is installed, it takes over the question entirely.
    if (askToReplace)
        return askToReplace (existing, std::move (answer));

    if (! DesktopDisplay::isAvailable())
        return answer (false);   // nobody to ask: never replace silently

    const auto options = juce::MessageBoxOptions()
                             .withIconType (juce::MessageBoxIconType::QuestionIcon)
                             .withTitle (title)
                             .withMessage (existing.getFileName() + " already exists. Replace it?")
                             .withButton ("Replace")
                             .withButton ("Cancel");
    // The first button, Replace, reports 1; any other result counts as no.
    juce::AlertWindow::showAsync (options, [answer] (int button) { answer (button == 1); });
}

juce::MemoryBlock FileMan::readFile (const juce::String& path)
{
    // Earlier group bytes are dropped before reading, even if this read then fails.
    fileBytes.reset();
    // Empty or relative paths give an empty block and are never opened.
    if (path.isEmpty() || ! juce::File::isAbsolutePath (path))
        return {};
    // The read is capped at kMaxBytes.
    return FileBytes::read (juce::File (path), ProgramFiles::kMaxBytes);
}

bool FileMan::readProgramGroupFile (const juce::String& path)
{
    const auto bytes = readFile (path);
    // The count is reset before any check, so a failed read leaves 0 and no bytes.
    dumpCount = 0;
    // Files of kTooSmallBytes or less are rejected.
    if (bytes.getSize() <= ProgramFiles::kTooSmallBytes)
        return false;

    auto dumps = ProgramFiles::findProgramDumps (bytes.getData(), bytes.getSize());
    if (dumps.isEmpty())
        return false;

    // The count takes the dumps as whole kProgramDumpSize blocks; integer division drops any
    // leftover part block.
    dumpCount = (int) (dumps.getSize() / (size_t) Sysex::kProgramDumpSize);
    fileBytes = std::move (dumps);
    return true;
}

bool FileMan::readProgramFile (const juce::String& path)
{
    const auto bytes = readFile (path);
    if (bytes.getSize() <= ProgramFiles::kTooSmallBytes)
        return false;

    const auto dump = ProgramFiles::findFirstProgram (bytes.getData(), bytes.getSize());
    if (dump.isEmpty())
        return false;

    // The raw dump is kept even if parsing fails. program is reset first, so no field of an
    // earlier program survives.
    programData = dump;
    program = DSI_Program();
    return program.loadFromBytes (static_cast<const juce::uint8*> (dump.getData()), dump.getSize());
}

void FileMan::chooseProgramGroupFile (Done done)
{
    browseForFile (kOpen, kProgramGroupKind, {}, [this, done] (bool chosen)
    {
        // A chosen file that then fails to read reports false, the same as a cancel.
        const bool read = chosen && readProgramGroupFile (chosenPath);
        if (done)
            done (read);
    });
}

void FileMan::chooseProgramFile (Done done)
{
    // Cleared up front, so a cancelled choice leaves no earlier program's bytes behind.
    programData.reset();
    browseForFile (kOpen, kSingleProgramKind, {}, [this, done] (bool chosen)
    {
        const bool read = chosen && readProgramFile (chosenPath);
        if (done)
            done (read);
    });
}

void FileMan::chooseAndSaveProgramFile (const ProgramRecord& record, const juce::String& defaultName,
                                        std::function<void (juce::Result)> saved)
{
    // The file bytes are built from the record now, not when the dialog closes.
    saveAfterBrowsing (kSaveProgramKind, defaultName, ProgramFiles::programFileBytes (record), std::move (saved));
}

void FileMan::chooseAndSaveProgramGroupFile (int groupNumber, const Bank_Program& group, const juce::String& defaultName,
                                             std::function<void (juce::Result)> saved)
{
    saveAfterBrowsing (kSaveProgramGroupKind, defaultName, ProgramFiles::groupFileBytes (groupNumber, group), std::move (saved));
}

void FileMan::saveAfterBrowsing (int kind, const juce::String& defaultName, juce::MemoryBlock bytes,
                                 std::function<void (juce::Result)> saved)
{
    // The bytes are taken before the dialog opens: it may stay open a while.
    browseForFile (kSave, kind, defaultName, [this, bytes = std::move (bytes), saved] (bool chosen)
    {
        // A cancel, or no callback to report to, writes nothing.
        if (! chosen || ! saved)
            return;
        const juce::File file (chosenPath);
        // A failed write is reported with a message naming the file, in place of the write's own
        // error text.
        const auto written = AtomicFile::write (file, bytes);
        saved (written.wasOk() ? written : juce::Result::fail (notSavedText (file)));
    });
}
