#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

// While it lives, this process can open no more files: every open fails as
// when all its descriptors are taken ("Too many open files"). Root too.
class DescriptorLimit
{
public:
    DescriptorLimit()
    {
        getrlimit (RLIMIT_NOFILE, &previous);
        // The descriptor the next open would get: none at or above the limit is given.
        const int next = ::open ("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close (next);
        rlimit limited = previous;
        limited.rlim_cur = (rlim_t) next;
        setrlimit (RLIMIT_NOFILE, &limited);
    }

    ~DescriptorLimit() { setrlimit (RLIMIT_NOFILE, &previous); }

    DescriptorLimit (const DescriptorLimit&) = delete;
    DescriptorLimit& operator= (const DescriptorLimit&) = delete;

private:
    rlimit previous {};
};
