#include "library/LibraryStore.h"

#include "library/LeftOverLibraries.h"
#include "storage/AtomicFile.h"
#include "storage/FileLock.h"
#include "storage/KeepAside.h"

#include <cstring>

namespace
{
using State = LibraryFile::OnDisk::State;

LibraryStore::Synced::Stop stopOf (FileLock::Failure failure)
{
    using Stop = LibraryStore::Synced::Stop;
    switch (failure)
    {
        case FileLock::Failure::folderNotWritable: return Stop::folderNotWritable;
        case FileLock::Failure::cannotOpen:        return Stop::lockNotMade;
        case FileLock::Failure::inUse:             return Stop::inUse;
        case FileLock::Failure::leadsNowhere:      return Stop::leadsNowhere;
        case FileLock::Failure::none:              break;
    }
    return Stop::other;
}

// The library as it was given: nothing changed.
LibraryStore::Synced unchanged (LibraryStore::Synced synced, const ProgramRecordBlock& library,
                                const RecordOrigins& origins, bool unsaved)
{
    synced.version = { library, origins };
    synced.fromLibrary = eachInPlace (recordBlockCount (library));
    synced.unsaved = unsaved;
    return synced;
}
} // namespace

LibraryStore::LibraryStore (juce::File f) : file (std::move (f))
{
}

ProgramRecordBlock LibraryStore::base() const
{
    return LibraryFile::recordsOf (baseImage.getData(), baseImage.getSize());
}

LibraryStore::Synced LibraryStore::sync (const ProgramRecordBlock& library, const RecordOrigins& origins, bool unsaved,
                                         int lockWaitMs)
{
    if (file == juce::File())
        return unchanged ({}, library, origins, false);
    const bool onlyLeftOvers = ! unsaved && LeftOverLibraries::has (file);
    if (! unsaved && ! onlyLeftOvers)
        if (auto found = LibraryFile::read (file); found.state != State::damaged)
            return look (library, origins, std::move (found));

    // Changes other instances left never hold this one: KeptLibraryWriter
    // tries them again soon.
    const auto baseBefore = baseImage;
    auto synced = write (library, origins, unsaved, onlyLeftOvers ? 0 : lockWaitMs, Writer::instance);
    // A file kept aside leaves this instance's library to be saved anew: its own change.
    const bool ownChange = unsaved || synced.keptAs != juce::File() || synced.stoppedBy == Synced::Stop::tooLarge;
    if (ownChange || synced.written.wasOk() || synced.damagedLeftAsItIs)
        return synced;

    // Only changes of instances gone waited, and they stay kept: this one
    // shows the file as it is, and made no change that failed.
    baseImage = baseBefore;
    auto looked = look (library, origins, LibraryFile::read (file));
    looked.damagedLeftAsItIs = looked.found == State::damaged;
    return looked;
}

LibraryStore::Synced::Stop LibraryStore::writeLeftOvers (const juce::File& file, int lockWaitMs)
{
    if (file == juce::File() || ! LeftOverLibraries::has (file))
        return Synced::Stop::nothing;
    // Every write that fails says what stopped it.
    return LibraryStore (file).write ({}, {}, false, lockWaitMs, Writer::keptChanges).stoppedBy;
}

LibraryStore::Synced LibraryStore::look (const ProgramRecordBlock& library, const RecordOrigins& origins,
                                         LibraryFile::OnDisk found)
{
    Synced synced;
    synced.found = found.state;
    synced.openError = found.error;
    if (found.state != State::read || found.bytes == baseImage)
        return unchanged (std::move (synced), library, origins, false);

    // Changed by another writer: what it holds now is the library.
    synced.version = LibraryVersion::asRead (std::move (found.records));
    auto made = applyChanges (synced.version, { base(), library, origins });
    synced.fromLibrary = std::move (made.places);
    synced.notMade = std::move (made.notMade);
    baseImage = std::move (found.bytes);
    return synced;
}

LibraryStore::Synced LibraryStore::write (const ProgramRecordBlock& library, const RecordOrigins& origins, bool unsaved,
                                          int lockWaitMs, Writer writer)
{
    Synced synced;
    const FileLock lock (file, lockWaitMs);
    if (! lock.isHeld())
    {
        synced.written = juce::Result::fail ("Cannot lock " + FileLock::lockFileFor (file).getFullPathName() + ": "
                                             + (lock.getReason().isEmpty() ? juce::String ("in use") : lock.getReason()));
        synced.stoppedBy = stopOf (lock.getFailure());
        synced.stopReason = lock.getReason();
        return unchanged (std::move (synced), library, origins, unsaved);
    }

    auto found = LibraryFile::read (file);
    synced.found = found.state;
    synced.openError = found.error;
    if (found.state == State::cannotOpen)
    {
        synced.written = juce::Result::fail (found.error);
        synced.stoppedBy = Synced::Stop::other;
        return unchanged (std::move (synced), library, origins, unsaved);
    }
    if (found.state == State::damaged)
    {
        synced.keptAs = KeepAside::moveAside (file);
        // Gone meanwhile (another instance moved it): nothing is left to protect.
        synced.damagedLeftAsItIs = synced.keptAs == juce::File() && file.exists();
        if (synced.damagedLeftAsItIs)
        {
            synced.written = juce::Result::fail (file.getFileName() + " could not be read and is left as it is");
            synced.stoppedBy = Synced::Stop::other;
            return unchanged (std::move (synced), library, origins, unsaved);
        }
    }

    const bool onDisk = found.state == State::read;
    auto leftOvers = LeftOverLibraries::take (file);
    // A file gone or kept aside leaves what this instance knew of it standing;
    // for the kept-change writer, which never read it, what the instance that
    // kept changes last knew, as its own write would have.
    const auto standing = [&] {
        if (onDisk)
            return found.records;
        return writer == Writer::keptChanges && ! leftOvers.empty() ? leftOvers.back().base : base();
    };
    if (leftOvers.empty() && onDisk && found.bytes == baseImage)
    {
        // As this instance last knew it: its library is the whole truth.
        synced.version = { library, origins };
        synced.fromLibrary = eachInPlace (recordBlockCount (library));
    }
    else
    {
        merge (synced, standing(), leftOvers, library, origins);
    }

    const int count = recordBlockCount (synced.version.records);
    auto image = LibraryFile::buildImage (synced.version.records);
    if (count > LibraryFile::kMostRecords)
    {
        synced.written = juce::Result::fail (file.getFileName() + " would be larger than a library may be");
        synced.stoppedBy = Synced::Stop::tooLarge;
    }
    else if (onDisk ? image != found.bytes : count > 0)
    {
        int error = 0;
        synced.written = AtomicFile::write (file, image, &error);
        if (synced.written.failed())
        {
            synced.stoppedBy = Synced::Stop::folderNotWritable;
            synced.stopReason = error != 0 ? juce::String (std::strerror (error)) : juce::String();
        }
    }

    if (synced.written.wasOk())
    {
        baseImage = std::move (image);
        synced.version.origins = eachInPlace (count);
        return synced;
    }

    // Nothing on the disk changed: the changes wait, against what it holds.
    // Those left over stay kept for the next write; this instance keeps its own.
    if (! leftOvers.empty() && ! (synced.stoppedBy == Synced::Stop::tooLarge && writer == Writer::instance))
    {
        merge (synced, standing(), {}, library, origins);
        LeftOverLibraries::putBack (file, std::move (leftOvers));
    }
    if (onDisk)
        baseImage = std::move (found.bytes);
    synced.unsaved = true;
    return synced;
}

void LibraryStore::merge (Synced& synced, ProgramRecordBlock onDisk, const std::vector<LibraryChanges>& leftOvers,
                          const ProgramRecordBlock& library, const RecordOrigins& origins) const
{
    synced.version = LibraryVersion::asRead (std::move (onDisk));
    for (const auto& changes : leftOvers)
        applyChanges (synced.version, changes);
    auto made = applyChanges (synced.version, { base(), library, origins });
    synced.fromLibrary = std::move (made.places);
    synced.notMade = std::move (made.notMade);
}

void LibraryStore::leaveUnsaved (const ProgramRecordBlock& library, const RecordOrigins& origins) const
{
    LeftOverLibraries::keep (file, { base(), library, origins });
}
