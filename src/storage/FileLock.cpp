#include "storage/FileLock.h"

#include "storage/LinkTarget.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
juce::File lockBeside (const juce::File& written)
{
    return written.getSiblingFile ("." + written.getFileName() + ".lock");
}

bool folderRefuses (int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT;
}
} // namespace

// Where a link leads nowhere, the name it would have beside the path as given,
// for telling; the lock itself is not taken then.
juce::File FileLock::lockFileFor (const juce::File& guarded)
{
    const auto followed = LinkTarget::follow (guarded);
    return lockBeside (followed.wasOk() ? followed.file : guarded);
}

FileLock::FileLock (const juce::File& guarded, int waitMs)
{
    if (guarded == juce::File())
    {
        fail (Failure::folderNotWritable, ENOENT);
        return;
    }

    // Where no file can be opened (a loop of links), no lock is made either.
    const auto followed = LinkTarget::follow (guarded);
    if (! followed.wasOk())
    {
        fail (folderRefuses (followed.error) ? Failure::folderNotWritable : Failure::leadsNowhere, followed.error);
        return;
    }
    const auto lockFile = lockBeside (followed.file);
    const auto folder = lockFile.getParentDirectory();
    if (! folder.isDirectory() && folder.createDirectory().failed())
    {
        fail (Failure::folderNotWritable, errno);
        return;
    }

    // Read access is all flock needs: a lock file of another user's serves as
    // well. Not blocking: a pipe put in its place must not hold the caller.
    const int fd = ::open (lockFile.getFullPathName().toRawUTF8(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        const int error = errno;
        fail (folderRefuses (error) && ! lockFile.exists() ? Failure::folderNotWritable : Failure::cannotOpen, error);
        return;
    }

    // Another writer holds it only while it reads, merges and writes: wait in
    // short steps, never longer than the budget.
    const auto start = juce::Time::getMillisecondCounter();
    for (;;)
    {
        if (::flock (fd, LOCK_EX | LOCK_NB) == 0)
        {
            descriptor = fd;
            return;
        }
        const int error = errno;
        const bool busy = error == EWOULDBLOCK || error == EINTR;
        if (! busy || (int) (juce::Time::getMillisecondCounter() - start) >= waitMs)
        {
            ::close (fd);
            fail (busy ? Failure::inUse : Failure::cannotOpen, busy ? 0 : error);
            return;
        }
        juce::Thread::sleep (2);
    }
}

FileLock::~FileLock()
{
    if (descriptor >= 0)
        ::close (descriptor);   // closing releases the lock
}

void FileLock::fail (Failure why, int error)
{
    failure = why;
    reason = error != 0 ? juce::String (std::strerror (error)) : juce::String();
}
