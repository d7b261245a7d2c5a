// Another program that holds the lock of a shared file as one that hangs
// would: it takes it (flock, as the plug-in's writers do), creates READY_FILE,
// and lets go only when RELEASE_FILE appears, or after two minutes, so none
// is ever left behind.
//
//   korvex_lock_holder LOCK_FILE READY_FILE RELEASE_FILE

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

int main (int argc, char** argv)
{
    if (argc != 4)
    {
        std::fprintf (stderr, "usage: korvex_lock_holder LOCK_FILE READY_FILE RELEASE_FILE\n");
        return 2;
    }

    const int fd = ::open (argv[1], O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 || ::flock (fd, LOCK_EX) != 0)
    {
        std::perror (argv[1]);
        return 1;
    }

    const int ready = ::open (argv[2], O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (ready < 0)
    {
        std::perror (argv[2]);
        return 1;
    }
    ::close (ready);

    using namespace std::chrono;
    const auto giveUp = steady_clock::now() + minutes (2);
    while (::access (argv[3], F_OK) != 0 && steady_clock::now() < giveUp)
        std::this_thread::sleep_for (milliseconds (5));
    ::close (fd);
    return 0;
}
