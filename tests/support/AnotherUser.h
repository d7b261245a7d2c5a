#pragma once

#include <juce_core/juce_core.h>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

// While it lives, this thread meets the test's files as another user than
// the one who made them: their permission bits refuse what they say, also
// when the tests run as root, whom bits never stop.
// - As root, the thread's file-system user becomes "nobody", and with that
//   the kernel takes root's powers over files from it until it goes back.
//   Root's files stay root's: their group and other bits count.
// - As anyone else, the thread stays the files' owner: the owner bits count.
// `permit` sets the bits that count; call it before, never while acting.
class AnotherUser
{
public:
    static constexpr uid_t kNobody = 65534;

    AnotherUser()
    {
        if (::geteuid() == 0)
        {
            previous = (uid_t) ::setfsuid (kNobody);
            switched = true;
        }
    }

    ~AnotherUser()
    {
        if (switched)
            ::setfsuid (previous);
    }

    AnotherUser (const AnotherUser&) = delete;
    AnotherUser& operator= (const AnotherUser&) = delete;

    // Whether the thread now meets files as another user (false: the switch failed).
    bool isActing() const { return ! switched || ::setfsuid ((uid_t) -1) == (int) kNobody; }

    // `access`: 4 read, 2 write, 1 search (folders), for the user acting.
    static bool permit (const juce::File& file, int access)
    {
        const mode_t owner = ::geteuid() == 0 ? 07 : (mode_t) access;
        const auto mode = (mode_t) ((owner << 6) | (access << 3) | access);
        return ::chmod (file.getFullPathName().toRawUTF8(), mode) == 0;
    }

private:
    uid_t previous = 0;
    bool switched = false;
};
