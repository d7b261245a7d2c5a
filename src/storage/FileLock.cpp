#include "storage/FileLock.h"

#include "storage/LinkTarget.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
// Beside the file that is written: every writer through any link meets there.
juce::File lockFileFor (const juce::File& guarded)
{
    const auto written = LinkTarget::follow (guarded);
    return written.getSiblingFile ("." + written.getFileName() + ".lock");
}
} // namespace

FileLock::FileLock (const juce::File& guarded, int waitMs)
{
    if (guarded == juce::File())
    {
        result = juce::Result::fail ("No file to lock");
        return;
    }

    const auto folder = lockFileFor (guarded).getParentDirectory();
    if (! folder.isDirectory())
        if (const auto created = folder.createDirectory(); created.failed())
        {
            result = created;
            return;
        }

    const auto path = lockFileFor (guarded).getFullPathName();
    const int fd = ::open (path.toRawUTF8(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
    {
        result = juce::Result::fail ("Cannot open " + path + ": " + juce::String (std::strerror (errno)));
        return;
    }

    // Another writer holds it only while it reads, merges and writes: wait in
    // short steps, never without end.
    const auto start = juce::Time::getMillisecondCounter();
    for (;;)
    {
        if (::flock (fd, LOCK_EX | LOCK_NB) == 0)
        {
            descriptor = fd;
            return;
        }
        const int error = errno;
        if ((error != EWOULDBLOCK && error != EINTR) || (int) (juce::Time::getMillisecondCounter() - start) >= waitMs)
        {
            ::close (fd);
            result = juce::Result::fail ("Cannot lock " + path + ": " + juce::String (std::strerror (error)));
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
