#pragma once

#include "library/LibraryFile.h"
#include "library/LibraryMerge.h"
#include "storage/FileLock.h"

// The default library on the disk, which every instance of the plug-in shares,
// in this process and in others: read when the LIBRARY page opens or shows
// again, and written after every change.
// - Reading the file, making this instance's changes on what it holds and
//   writing the result is one step under a lock (FileLock), so no writer ever
//   replaces changes it has not read. The changes are those to the records
//   this instance showed (LibraryMerge): what others added since stays.
//   Reading alone takes no lock: writes replace the file whole. The lock is
//   waited for briefly: a program that holds it for long stops the write,
//   not the page. A failed write keeps the changes (KeptLibraryWriter tries
//   again).
// - Only a file whose contents are not a library is kept aside (KeepAside); it
//   is never written over, nor is one that could not be opened for a moment.
// - A library that would be too large for the readers is never written.
// No drawing: the library page shows what happened.
class LibraryStore
{
public:
    explicit LibraryStore (juce::File file);

    const juce::File& getFile() const { return file; }

    struct Synced
    {
        using State = LibraryFile::OnDisk::State;
        State found = State::missing;
        juce::String openError;           // why it could not be opened
        juce::File keptAs;                // a damaged file, moved aside
        bool damagedLeftAsItIs = false;   // a damaged file that could not be moved
        juce::Result written = juce::Result::ok();   // a needed write that failed says why
        // What kept a needed write off the disk, and the system's words for it.
        enum class Stop
        {
            nothing,
            folderNotWritable,   // the library's folder took no lock file or no new library
            lockNotMade,         // the lock file cannot be read, or not made for another reason
            inUse,               // another program held the lock for the whole wait
            leadsNowhere,        // the library's path leads the system to no file
            tooLarge,            // the library would be too large for the readers
            other                // the file could not be read
        };
        Stop stoppedBy = Stop::nothing;
        juce::String stopReason;
        // The library as it now stands, the origins of its records against the
        // file as now known, and for each record of the library given, its
        // place in it (-1: gone).
        LibraryVersion version;
        std::vector<int> fromLibrary;
        // Changes of this instance that another had overtaken: not made.
        std::vector<ChangeNotMade> notMade;
        // Changes of this instance not yet on the disk (those left by
        // instances gone stay kept in the process).
        bool unsaved = false;
    };

    // Brings this instance's library and the file together. With no changes
    // waiting, the file is only read. Otherwise, under the lock (waited for at
    // most `lockWaitMs`), the changes (and those left over in the process) are
    // made on what the file holds and the result is written; on failure
    // nothing on the disk changed, this instance's changes stay waiting in the
    // version returned and those left over stay kept in the process. When
    // only those left over wait, the lock is not waited for, and a failed
    // write is no failure of this instance's: the file is read as it is, and
    // no failure is reported. Only a library that would be too large with
    // them gives them to this instance, whose user can make room (no later
    // write could make them otherwise).
    Synced sync (const ProgramRecordBlock& library, const RecordOrigins& origins, bool unsaved,
                 int lockWaitMs = FileLock::kWaitMs);

    // Writes the changes left over in the process for `file`, which stay kept
    // when that fails; what stopped the write (nothing: written, or none kept).
    static Synced::Stop writeLeftOvers (const juce::File& file, int lockWaitMs);

    // The page is going with changes still waiting: the process keeps them for
    // the next write of the file (KeptLibraryWriter's, or an instance's).
    void leaveUnsaved (const ProgramRecordBlock& library, const RecordOrigins& origins) const;

private:
    Synced look (const ProgramRecordBlock& library, const RecordOrigins& origins, LibraryFile::OnDisk found);
    // Who writes: an instance, which read the file and keeps changes left
    // over that would make the library too large (its user can make room);
    // or the kept-change writer, which never read the file (its base tells
    // nothing of it) and keeps such changes in the process again.
    enum class Writer
    {
        instance,
        keptChanges
    };
    Synced write (const ProgramRecordBlock& library, const RecordOrigins& origins, bool unsaved, int lockWaitMs,
                  Writer writer);
    // This instance's changes, after those left over, made on `onDisk` (the
    // records the file holds, or the base when it holds none).
    void merge (Synced& synced, ProgramRecordBlock onDisk, const std::vector<LibraryChanges>& leftOvers,
                const ProgramRecordBlock& library, const RecordOrigins& origins) const;
    ProgramRecordBlock base() const;

    juce::File file;
    // The file's bytes as this instance last read or wrote them; its records
    // are the base the origins count in.
    juce::MemoryBlock baseImage;
};
