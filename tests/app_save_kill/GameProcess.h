#pragma once
// The game executable as a child process in headless mode: its stdout read line by line with a
// deadline, and stopped, resumed or killed with a signal like a phone's system does.

#include <sys/types.h>
#include <optional>
#include <string>

namespace testing_support {

class GameProcess {
public:
    /// Starts the game on a script with its data in dataDir.
    GameProcess(const std::string& script, const std::string& dataDir);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// The next line on stdout, waiting at most timeoutMs; nothing on timeout or at the end.
    std::optional<std::string> readLine(int timeoutMs);
    void signal(int number) const;
    /// Waits for the end; the exit status, or -1 when a signal ended it.
    int wait();

private:
    pid_t pid_ = -1;
    int out_ = -1;
    std::string buffered_;
    bool eof_ = false;
    bool reaped_ = false;
};

/// Runs the game on a script to its end and returns its stdout.
std::string runGameScript(const std::string& script, const std::string& dataDir);

}  // namespace testing_support
