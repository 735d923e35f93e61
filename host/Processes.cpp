/*
 * Finds and starts other programs. Openers go through spawnDetached, which keeps just their
 * process ids for reapDetached to collect later. A chooser runs as a CapturedProcess: start ties
 * its standard output to a pipe, and poll, called repeatedly, gathers the output without blocking
 * until the child ends, then hands it over once with the exit result.
 */
#include "host/Processes.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;

namespace host {

namespace {

// The pointers borrow the strings of command, which must outlive the returned array; the closing
// null is what posix_spawnp requires.
std::vector<char*> argvOf(const ArgumentVector& command) {
    std::vector<char*> argv;
    for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Openers that were started and not yet reaped; collected whenever another program starts.
std::vector<pid_t>& detachedChildren() {
    static std::vector<pid_t> children;
    return children;
}

void reapDetached() {
    auto& children = detachedChildren();
    // waitpid gives 0 while the child runs; an ended child, or an id it can no longer wait for,
    // leaves the list.
    std::erase_if(children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

ArgumentVector openerCommand(const std::string& target) { return {"xdg-open", target}; }

ArgumentVector pictureChooserCommand() {
    if (!findOnPath("zenity").empty())
        return {"zenity", "--file-selection", "--title=Choose a picture",
                "--file-filter=Pictures | *.png *.jpg *.jpeg *.bmp"};
    if (!findOnPath("kdialog").empty())
        return {"kdialog", "--title", "Choose a picture", "--getopenfilename", ".", "image/png image/jpeg image/bmp"};
    return {};
}

std::string findOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path || program.empty() || program.find('/') != std::string::npos) return "";
    std::string folders = path;
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        std::string folder = folders.substr(start, end - start);
        if (!folder.empty()) {
            std::string candidate = folder + "/" + program;
            struct stat info {};
            // Execute permission alone would also let a folder through.
            if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return "";
}

bool spawnDetached(const ArgumentVector& command) {
    if (command.empty()) return false;
    std::vector<char*> argv = argvOf(command);
    pid_t pid = 0;
    int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        engine::log("host: cannot start %s: %s", command[0].c_str(), std::strerror(error));
        return false;
    }
    reapDetached();
    detachedChildren().push_back(pid);
    return true;
}

CapturedProcess::~CapturedProcess() {
    if (readEnd_ >= 0) close(readEnd_);
    // Waits until the child has ended, so no zombie is left; poll sets pid_ to -1 once it has
    // collected the child itself.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
}

bool CapturedProcess::start(const ArgumentVector& command) {
    if (command.empty() || running()) return false;
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The order matters: standard output must become a copy of the write end before the original
    // is closed.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<char*> argv = argvOf(command);
    pid_t pid = 0;
    int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (error != 0) {
        close(fds[0]);
        engine::log("host: cannot start %s: %s", command[0].c_str(), std::strerror(error));
        return false;
    }
    // Without this, drain would wait in read while the child is running and silent.
    fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
    pid_ = pid;
    readEnd_ = fds[0];
    output_.clear();
    return true;
}

void CapturedProcess::drain() {
    char buffer[4096];
    for (;;) {
        ssize_t n = read(readEnd_, buffer, sizeof buffer);
        // Zero is the end of the output; an empty pipe gives a negative value.
        if (n <= 0) break;
        output_.append(buffer, static_cast<std::size_t>(n));
    }
}

bool CapturedProcess::poll(std::string& output, bool& succeeded) {
    if (!running()) return false;
    reapDetached();
    // Reading while the child still runs keeps a full pipe from blocking it.
    drain();
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    // Catches what the child wrote between the first drain and its end.
    drain();
    close(readEnd_);
    readEnd_ = -1;
    pid_ = -1;
    output = output_;
    succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return true;
}

}  // namespace host
