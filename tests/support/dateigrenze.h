#pragma once
// Limits the size of the files this process writes while it lives, so that a
// write fails as on a full disk (even for a user whom no permission stops).
#include <sys/resource.h>

#include <csignal>

namespace qirv::test {

class DateiGroessenGrenze {
public:
    explicit DateiGroessenGrenze(unsigned long bytes) {
        rlimit r{};
        ::getrlimit(RLIMIT_FSIZE, &r);
        alt_ = r.rlim_cur;
        signalAlt_ = std::signal(SIGXFSZ, SIG_IGN);
        r.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &r);
    }
    ~DateiGroessenGrenze() {
        rlimit r{};
        ::getrlimit(RLIMIT_FSIZE, &r);
        r.rlim_cur = alt_;
        ::setrlimit(RLIMIT_FSIZE, &r);
        std::signal(SIGXFSZ, signalAlt_);
    }
    DateiGroessenGrenze(const DateiGroessenGrenze&) = delete;
    DateiGroessenGrenze& operator=(const DateiGroessenGrenze&) = delete;

private:
    rlim_t alt_ = RLIM_INFINITY;
    void (*signalAlt_)(int) = SIG_DFL;
};

}  // namespace qirv::test
