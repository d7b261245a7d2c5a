#include "library/LibraryStore.h"

#include "storage/AtomicFile.h"
#include "storage/KeepAside.h"

LibraryStore::LibraryStore (juce::File f) : file (std::move (f))
{
}

LibraryStore::Opened LibraryStore::open()
{
    Opened opened;
    auto found = LibraryFile::read (file);
    if (found.state == LibraryFile::OnDisk::State::unreadable)
    {
        opened.unreadable = true;
        mustNotWrite = ! moveAside (opened.keptAs);
        return opened;
    }

    lastKnown = std::move (found.bytes);
    opened.records = std::move (found.records);
    return opened;
}

bool LibraryStore::moveAside (juce::File& keptAs) const
{
    keptAs = KeepAside::moveAside (file);
    // Gone meanwhile (another instance moved it): nothing is left to protect.
    return keptAs != juce::File() || ! file.exists();
}

juce::Result LibraryStore::leftAsItIs() const
{
    return juce::Result::fail (file.getFileName() + " could not be read and is left as it is");
}

juce::Result LibraryStore::writeImage (const juce::MemoryBlock& image)
{
    auto result = AtomicFile::write (file, image);
    if (result.wasOk())
        lastKnown = image;
    return result;
}

LibraryStore::Saved LibraryStore::save (const ProgramRecordBlock& library, const std::vector<LibraryEdit>& edits)
{
    Saved saved;
    if (file == juce::File() || edits.empty())
        return saved;
    if (mustNotWrite)
    {
        saved.result = leftAsItIs();
        return saved;
    }

    using State = LibraryFile::OnDisk::State;
    auto found = LibraryFile::read (file);
    if (found.state == State::unreadable && ! moveAside (saved.keptAs))
    {
        saved.result = leftAsItIs();
        return saved;
    }

    // Unchanged since this instance read or wrote it, or nothing usable
    // there: this instance's library is the whole truth.
    if (found.state != State::read || found.bytes == lastKnown)
    {
        saved.result = writeImage (LibraryFile::buildImage (library));
        return saved;
    }

    auto merged = std::move (found.records);
    applyLibraryEdits (merged, edits);
    saved.result = writeImage (LibraryFile::buildImage (merged));
    if (saved.result.wasOk() && merged != library)
        saved.merged = std::move (merged);
    return saved;
}
