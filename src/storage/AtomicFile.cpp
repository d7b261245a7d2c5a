/*
 * Replaces a file's contents so that a reader sees either the old or the new whole file. It writes
 * a uniquely named hidden sibling, flushes it to disk, renames it over the target, then flushes
 * the folder. Links are followed first so the rename stays within the real file's folder. A
 * failing step removes the temporary and returns a Result naming the step and file, and passes the
 * errno back through the optional systemError pointer.
 */
#include "storage/AtomicFile.h"

#include "storage/LinkTarget.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace
{
juce::Result failure (const juce::String& what, const juce::File& file, int error)
{
    // The message is the step, the full path, then the system's text for the error number.
    return juce::Result::fail (what + " " + file.getFullPathName() + ": " + juce::String (std::strerror (error)));
}

// A hidden sibling with a name no other writer (another plug-in instance, a
// crash left-over) can hold at the same moment: O_EXCL refuses existing ones.
int createTemporary (const juce::File& target, juce::File& temporary, int& error)
{
    auto& random = juce::Random::getSystemRandom();
    // Up to eight random names are tried; only EEXIST, a name already taken, leads to another try.
    for (int attempt = 0; attempt < 8; ++attempt)
    {
        temporary = target.getSiblingFile ("." + target.getFileName() + ".tmp-"
                                           + juce::String::toHexString (random.nextInt64()));
        // The mode 0644 is further reduced by the process umask, as open always does.
        const int fd = ::open (temporary.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0)
            return fd;
        error = errno;
        if (error != EEXIST)
            break;
    }
    // On failure, temporary keeps the last name tried, so the caller's message names it.
    return -1;
}

bool writeAll (int fd, const char* data, size_t numBytes, int& error)
{
    while (numBytes > 0)
    {
        // write may take fewer bytes than asked; the loop resumes from where it stopped, and a
        // write interrupted by a signal is retried.
        const auto written = ::write (fd, data, numBytes);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        data += written;
        numBytes -= (size_t) written;
    }
    return true;
}

// After the rename, so the new directory entry itself survives a power cut.
void syncFolder (const juce::File& folder)
{
    // Any failure to open or sync the folder is ignored, since the file has already been replaced.
    const int fd = ::open (folder.getFullPathName().toRawUTF8(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        ::fsync (fd);
        ::close (fd);
    }
}
} // namespace

namespace AtomicFile
{
namespace
{
juce::Result writeThrough (const juce::File& place, const void* data, size_t numBytes, int& error)
{
    // A default-constructed File has no path; the failure is reported as ENOENT.
    if (place == juce::File())
    {
        error = ENOENT;
        return juce::Result::fail ("No place to write the file");
    }

    // Beside the file a link leads to: a rename never crosses folders.
    const auto followed = LinkTarget::follow (place);
    if (! followed.wasOk())
    {
        error = followed.error;
        return failure ("Cannot open", place, error);
    }
    const auto target = followed.file;

    const auto folder = target.getParentDirectory();
    // A missing parent folder is created first, with its error taken from errno.
    if (! folder.isDirectory())
    {
        const auto created = folder.createDirectory();
        if (created.failed())
        {
            error = errno;
            return created;
        }
    }

    juce::File temporary;
    const int fd = createTemporary (target, temporary, error);
    if (fd < 0)
        return failure ("Cannot create", temporary, error);

    // A full disk shows in write, fsync or close; each keeps the first error.
    bool written = writeAll (fd, static_cast<const char*> (data), data == nullptr ? 0 : numBytes, error);
    if (written && ::fsync (fd) != 0)
    {
        error = errno;
        written = false;
    }
    // The file is always closed, but a close error is recorded only when nothing failed before it.
    if (::close (fd) != 0 && written)
    {
        error = errno;
        written = false;
    }

    if (! written)
    {
        ::unlink (temporary.getFullPathName().toRawUTF8());
        return failure ("Cannot write", temporary, error);
    }

    // rename replaces the target in one step, within a single folder.
    if (std::rename (temporary.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) != 0)
    {
        error = errno;
        ::unlink (temporary.getFullPathName().toRawUTF8());
        return failure ("Cannot replace", target, error);
    }

    syncFolder (folder);
    return juce::Result::ok();
}
} // namespace

juce::Result write (const juce::File& target, const void* data, size_t numBytes, int* systemError)
{
    int error = 0;
    auto result = writeThrough (target, data, numBytes, error);
    if (systemError != nullptr)
        *systemError = result.failed() ? error : 0;
    return result;
}

juce::Result write (const juce::File& target, const juce::MemoryBlock& bytes, int* systemError)
{
    // The same write, taking the block's data and size.
    return write (target, bytes.getData(), bytes.getSize(), systemError);
}
}
