/*
 * Forks the game with its stdout on a pipe and hands the output out line by line. readLine gathers
 * chunks in buffered_ until a line break, the deadline or the end of the pipe. wait marks the
 * child as reaped, and from then on signal and the destructor leave its pid alone, as the system
 * may give it to another process. runGameScript reads until readLine returns nothing and then
 * waits.
 */
#include "GameProcess.h"

#include "support/TestPaths.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>

namespace testing_support {

GameProcess::GameProcess(const std::string& script, const std::string& dataDir) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    const std::string game = binaryDir() + "/pomelin";
    const std::string assets = assetDir();
    pid_ = fork();
    if (pid_ == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(game.c_str(), game.c_str(), "--headless", "--script", script.c_str(), "--data-dir", dataDir.c_str(),
              "--assets", assets.c_str(), static_cast<char*>(nullptr));
        // Reached when execl fails; _exit ends the child without running the exit handlers copied
        // from the test process.
        _exit(127);
    }
    // While the parent held this write end open, read would not report the end of the output after
    // the game is gone.
    close(pipeEnds[1]);
    out_ = pipeEnds[0];
}

GameProcess::~GameProcess() {
    if (pid_ > 0 && !reaped_) {
        kill(pid_, SIGKILL);
        wait();
    }
    if (out_ >= 0) close(out_);
}

std::optional<std::string> GameProcess::readLine(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Lines already held come before the deadline check, so even a timeout of 0 returns one.
        if (auto end = buffered_.find('\n'); end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        if (eof_ || out_ < 0) return std::nullopt;
        // Worked out afresh on each pass, so partial chunks and interrupted polls do not extend
        // the wait.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd ready{out_, POLLIN, 0};
        const int polled = poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return std::nullopt;
        char chunk[4096];
        const ssize_t n = read(out_, chunk, sizeof chunk);
        if (n <= 0) {
            eof_ = true;
            continue;
        }
        buffered_.append(chunk, static_cast<std::size_t>(n));
    }
}

void GameProcess::signal(int number) const {
    if (pid_ > 0 && !reaped_) kill(pid_, number);
}

int GameProcess::wait() {
    if (pid_ <= 0 || reaped_) return -1;
    int raw = 0;
    while (waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {}
    reaped_ = true;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string runGameScript(const std::string& script, const std::string& dataDir) {
    GameProcess game(script, dataDir);
    std::string out;
    while (auto line = game.readLine(120000)) out += *line + "\n";
    game.wait();
    return out;
}

}  // namespace testing_support
