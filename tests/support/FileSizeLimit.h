// A disk that is nearly full, for the length of a scope.
#pragma once

#include <csignal>

#include <sys/resource.h>

/// No file of the process can grow beyond a size while it lives: a write beyond it fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t size) : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_roomy);
        const rlimit full{size, _roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_roomy);
        std::signal(SIGXFSZ, _handler);
    }

private:
    rlimit _roomy{};
    decltype(SIG_IGN) _handler;
};
