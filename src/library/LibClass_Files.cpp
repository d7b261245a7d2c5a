/*
 * Serves the library page's file work: it builds and answers the LOAD menu, reads a library or
 * program-group file into the list's pending records, writes the library to a chosen file, and
 * keeps the list in step with the default library through LibraryStore. Every import first fills
 * the pending records and only then runs the append-or-replace question, through a SafePointer, so
 * a page deleted while a chooser was open does nothing. Opening, showing again and the kept-change
 * writer's callbacks all call store.sync, let the list adopt the version it returns, tell what
 * happened and refresh the buttons. retryKeptChange answers the writer with written, lockBusy or
 * failed.
 */
#include "library/LibClass.h"

#include "library/DefaultLibraryNotSaved.h"
#include "library/LeftOverLibraries.h"
#include "library/LibraryFile.h"
#include "library/NotMadeMessage.h"
#include "plugin/KorvexAudioProcessor.h"

namespace
{
// File kinds handed to browseForFile; kLibraryOpenKind also tells importFile to expect a library
// file first.
constexpr int kLibraryOpenKind = 4;
constexpr int kGroupOpenKind = 3;
constexpr int kLibrarySaveKind = 104;
} // namespace

ParDes LibClass::buildLoadMenu() const
{
    ParDes menu;
    menu.addItem (kFromLibraryFile, "From Library File");
    menu.addItem (kFromGroupFile, "From Program Group File");
    // Every fifth group gets a separator before it, with k counted from 0: before groups 0, 5, 10
    // and so on, so the first one also parts the groups from the two file items.
    for (int k = 0; k < kNumGroups; ++k)
    {
        if (k % 5 == 0)
            menu.addItem (0, {});
        // Group k gets id kFirstGroupItem + k, so group 3 is 103; loadMenuChosen subtracts
        // kFirstGroupItem again.
        menu.addItem (kFirstGroupItem + k, "Load From " + processor.getHub().getGroup (k)->getName());
    }
    menu.addItem (0, {});
    menu.addItem (kFromPresetBank, "Import from FX Preset Bank");
    return menu;
}

void LibClass::loadMenuChosen (int id)
{
    // The question can come later, from a file chooser's callback, so the page is checked to still
    // exist.
    auto ask = [safeThis = juce::Component::SafePointer<LibClass> (this)] {
        if (safeThis != nullptr)
            safeThis->askAppendOrReplace();
    };

    auto& hub = processor.getHub();
    if (id >= kFirstGroupItem && id < kFirstGroupItem + kNumGroups)
    {
        // Reads the group under the hub's program lock into the pending records; the question then
        // decides append or replace.
        list.importGroup (*hub.getGroup (id - kFirstGroupItem), kSlotsPerGroup, hub.getProgramLock());
        ask();
    }
    else if (id == kFromLibraryFile)
        chooseFileToImport (kLibraryOpenKind, ask);
    else if (id == kFromGroupFile)
        chooseFileToImport (kGroupOpenKind, ask);
    else if (id == kFromPresetBank)
    {
        list.importGroup (hub.getProgramGroup(), kSlotsPerGroup, hub.getProgramLock());
        ask();
    }
}

void LibClass::chooseFileToImport (int kind, std::function<void()> thenAsk)
{
    files.browseForFile (FileMan::kOpen, kind, {},
                         [safeThis = juce::Component::SafePointer<LibClass> (this), kind, thenAsk] (bool chosen) {
                             if (safeThis == nullptr)
                                 return;
                             // Pending records are cleared even when the choice was cancelled, so
                             // nothing from an earlier import stays waiting, and without a chosen
                             // file the question is never asked.
                             safeThis->list.clearPending();
                             if (chosen)
                                 safeThis->importFile (safeThis->files.getChosenPath(), kind == kLibraryOpenKind, thenAsk);
                         });
}

void LibClass::importFile (const juce::String& path, bool asLibrary, const std::function<void()>& thenAsk)
{
    // A library file must start with its tag; one starting with F0 is read as
    // a program-group file; anything else brings nothing, and the user hears so.
    const auto bytes = files.readFile (path);
    const auto content = LibraryFile::classify (bytes.getData(), bytes.getSize());
    if (asLibrary && content == LibraryFile::Content::library)
    {
        // Records start right after the library tag's kTagSize bytes.
        list.parseRecords (bytes.getData(), bytes.getSize(), (size_t) LibraryFile::kTagSize);
        return thenAsk();
    }

    // From "Library File" only content classified as a group file falls back; from "Program Group
    // File" anything that is not a library is tried, and readProgramGroupFile decides.
    const bool groupFile = asLibrary ? content == LibraryFile::Content::groupFile : content != LibraryFile::Content::library;
    if (groupFile && files.readProgramGroupFile (path))
    {
        list.parseProgramDumps (files.getFileBytes());
        return thenAsk();
    }

    // Neither route read anything: the pending records stay empty and thenAsk is not called.
    dialog.tellNoProgramsIn (path);
}

void LibClass::saveAs (std::function<void (bool)> done)
{
    files.browseForFile (FileMan::kSave, kLibrarySaveKind, "Untitled",
                         [safeThis = juce::Component::SafePointer<LibClass> (this), done] (bool chosen) {
                             if (safeThis == nullptr)
                                 return;
                             // A cancelled choice leaves saved false, and done is still called, so
                             // the caller always hears the outcome.
                             bool saved = false;
                             if (chosen)
                             {
                                 const juce::File file (safeThis->files.getChosenPath());
                                 saved = LibraryFile::write (file, safeThis->list.getModel().getRecords()).wasOk();
                                 if (! saved)
                                     safeThis->dialog.tellNotSaved (file);
                             }
                             if (done)
                                 done (saved);
                         });
}

void LibClass::openDefaultLibrary()
{
    // Only the first opening resets the filter to show everything; later showings keep the user's
    // filter.
    list.setFilter (LibraryModel::kShowAll);
    syncDefaultLibrary();
}

void LibClass::showDiskNow()
{
    syncDefaultLibrary();
}

void LibClass::syncDefaultLibrary()
{
    const auto& model = list.getModel();
    // The list's records, their origins and whether edits wait go to the store; the version it
    // returns is what the list shows from now on.
    auto synced = store.sync (model.getRecords(), model.getOrigins(), model.hasUnsavedEdits());
    list.adoptVersion (std::move (synced.version), synced.fromLibrary, synced.unsaved);
    tellAbout (synced);
    // true: a message tellAbout has just put up is folded into the not-made message rather than
    // replaced.
    tellNotMade (synced, true);
    updateButtons();
    // Edits still not written are handed to the kept-change writer, which tries them again later.
    if (synced.unsaved)
        keptWriter.changeKept();
}

bool LibClass::isAskingQuestion() const
{
    // Plain messages carry kInformationCode (0); questions and forms carry their own codes, such
    // as kDeleteCode.
    return dialog.isShowing() && dialog.getBox()->getCode() != kInformationCode;
}

bool LibClass::hasKeptChange() const
{
    // A left-over change for the same file counts even when this page made no edits.
    return list.getModel().hasUnsavedEdits() || LeftOverLibraries::has (store.getFile());
}

KeptLibraryWriter::Retry LibClass::retryKeptChange()
{
    using Retry = KeptLibraryWriter::Retry;
    // Nothing waits, so the writer is told it is done.
    if (! hasKeptChange())
        return Retry::written;
    // The answer to a question is about the library as it showed it.
    if (isAskingQuestion())
        return Retry::lockBusy;

    // Changes left over only are written as when the page shows again: what
    // this page knew of the file stands if it was kept aside, and the page tells so.
    const auto& model = list.getModel();
    const bool own = model.hasUnsavedEdits();
    auto synced = store.sync (model.getRecords(), model.getOrigins(), own, 0);
    // Written only when no edit remains unsaved and nothing is left over for the file.
    const bool written = ! synced.unsaved && ! LeftOverLibraries::has (store.getFile());
    const bool ownMadeWhole = own && written && synced.notMade.empty();
    // The page had no edits of its own, yet the result is unsaved: left-over changes became this
    // page's, and only then is a failure told.
    const bool handedOver = ! own && synced.unsaved;
    // Read before synced is moved into showRetried.
    const auto stop = synced.stoppedBy;
    showRetried (std::move (synced), handedOver);
    if (ownMadeWhole)
        statusLine.setText (DefaultLibraryNotSaved::keptChangeSaved (store.getFile()), juce::dontSendNotification);
    if (written)
        return Retry::written;
    // A file in use, or changes that were not this page's, make the writer wait for the lock; only
    // the page's own failed write reports failed.
    return stop == LibraryStore::Synced::Stop::inUse || ! own ? Retry::lockBusy : Retry::failed;
}

void LibClass::libraryWritten()
{
    // Own edits wait for retryKeptChange; an open question keeps the list as it was asked about.
    if (list.getModel().hasUnsavedEdits() || isAskingQuestion())
        return;
    const auto& model = list.getModel();
    // Called with no edits, sync only reads the file, and the list shows it.
    showRetried (store.sync (model.getRecords(), model.getOrigins(), false, 0), false);
}

void LibClass::showRetried (LibraryStore::Synced synced, bool tellFailure)
{
    // Nobody acted: the list stays where its user left it.
    const auto& model = list.getModel();
    // The scroll is re-anchored only when the records changed; otherwise rows keep their places.
    const bool rebuilt = synced.version.records != model.getRecords();
    // The top row's record must be read from the old model before adoptVersion replaces it.
    const int topRecord = model.recordOfRow (list.getFirstVisibleRow());
    const int topRow = list.getFirstVisibleRow();
    // fromLibrary maps an old record to its new index; a top record outside it, such as -1 for an
    // empty list, gives -1, and rowOfRecord then keeps the old top row.
    const int newTopRecord = juce::isPositiveAndBelow (topRecord, (int) synced.fromLibrary.size())
                                 ? synced.fromLibrary[(size_t) topRecord]
                                 : -1;
    list.adoptVersion (std::move (synced.version), synced.fromLibrary, synced.unsaved);
    if (rebuilt)
        list.setScroll (rowOfRecord (newTopRecord, topRow));

    // What happened to the file is told once; a failed write is not told
    // again. A message still up from an earlier try is not told with what was
    // not made: what it said of the change is no longer so.
    const bool told = synced.keptAs != juce::File() || tellFailure;
    if (told)
        tellAbout (synced);
    tellNotMade (synced, told);
    updateButtons();
}

int LibClass::rowOfRecord (int record, int otherwise) const
{
    const auto& model = list.getModel();
    // A record of -1 skips the search and returns otherwise.
    for (int row = 0; record >= 0 && row < model.getVisibleCount(); ++row)
        if (model.recordOfRow (row) == record)
            return row;
    return otherwise;
}

void LibClass::tellAbout (const LibraryStore::Synced& synced)
{
    const auto name = store.getFile().getFileName();
    const auto& model = list.getModel();
    // Only the first matching case is told: damaged file, then kept aside, then could not open,
    // then failed write.
    if (synced.damagedLeftAsItIs)
        dialog.tell (name + " could not be read and is left as it is.");
    else if (synced.keptAs != juce::File())
        dialog.tell (name + " could not be read: kept as " + synced.keptAs.getFileName()
                     + (model.size() == 0 ? ". The library starts empty."
                        : synced.unsaved  ? "; this page is not saved yet."
                                          : ", and saved anew from this page."));
    else if (synced.found == LibraryStore::Synced::State::cannotOpen)
        dialog.tell (synced.unsaved ? "Could not save " + name + ": it could not be opened (" + synced.openError + "). "
                                          + DefaultLibraryNotSaved::kChangeKept
                                    : name + " could not be opened (" + synced.openError + "): it is left as it is.");
    else if (synced.written.failed())
        dialog.tell (DefaultLibraryNotSaved::text (store.getFile(), synced));
}

void LibClass::tellNotMade (const LibraryStore::Synced& synced, bool withMessageUp)
{
    auto message = notMadeMessage (synced.notMade);
    if (message.isEmpty())
        return;
    // A message about the file, told just before, is told with it.
    if (withMessageUp && dialog.isShowing() && dialog.getBox()->getCode() == kInformationCode)
        message << " " << dialog.getBox()->getPrompt();
    // Only an information message is merged; a question's prompt is never added.
    dialog.tell (message);
}
