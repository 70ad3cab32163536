#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Testing {

/// While it lives, no file of this process can grow: every write of a byte fails as on a full disk, whatever stands
/// at the names, and even for root. Folders can still be made, and files removed.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        _handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit _before{};
    void (*_handler)(int) = SIG_DFL;
};

} // namespace Testing
