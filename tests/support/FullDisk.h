#pragma once
// A disk that is full for as long as the object lives: no file of this process may grow (the soft
// file-size limit drops to 0, and the signal a write beyond it raises is ignored, so the write
// fails with EFBIG as on a full disk). The limit and the signal's handling come back at the end.

#include <sys/resource.h>
#include <csignal>

namespace testing_support {

class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = saved_;
        full.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

}  // namespace testing_support
