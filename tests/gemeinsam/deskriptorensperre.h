// While a Deskriptorensperre lives, the process can open no further file:
// the limit of open descriptors is lowered and every free descriptor below it
// is taken. A file that exists then cannot be read, even by the superuser,
// whom file permissions do not bind (the tests run as root in CI).
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

class Deskriptorensperre
{
public:
    Deskriptorensperre()
    {
        getrlimit(RLIMIT_NOFILE, &alt_);
        rlimit eng = alt_;
        eng.rlim_cur = std::min<rlim_t>(alt_.rlim_cur, 64);
        gesenkt_ = setrlimit(RLIMIT_NOFILE, &eng) == 0;
        for (int fd; gesenkt_ && (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            belegt_.push_back(fd);
    }
    ~Deskriptorensperre()
    {
        for (int fd : belegt_)
            close(fd);
        if (gesenkt_)
            setrlimit(RLIMIT_NOFILE, &alt_);
    }
    Deskriptorensperre(const Deskriptorensperre &) = delete;
    Deskriptorensperre &operator=(const Deskriptorensperre &) = delete;

    // No file can be opened now.
    bool wirksam() const
    {
        const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd >= 0)
            close(fd);
        return gesenkt_ && fd < 0;
    }

private:
    rlimit alt_{};
    bool gesenkt_ = false;
    std::vector<int> belegt_;
};
