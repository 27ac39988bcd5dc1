#pragma once
// A full disk in a test: while a LimiteTaille lives, no file of the process can grow past the size
// given; a write past it fails (EFBIG) instead of raising SIGXFSZ.
#include <csignal>
#include <sys/resource.h>

class LimiteTaille {
public:
    explicit LimiteTaille(rlim_t octets) {
        getrlimit(RLIMIT_FSIZE, &avant_);
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = avant_;
        r.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~LimiteTaille() {
        setrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, signal_);
    }
    LimiteTaille(const LimiteTaille&) = delete;
    LimiteTaille& operator=(const LimiteTaille&) = delete;

private:
    rlimit avant_{};
    void (*signal_)(int) = nullptr;
};
