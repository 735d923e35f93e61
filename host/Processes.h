#pragma once
// Starting desktop helper programs (the opener, a file chooser) safely: always an argument vector
// handed to posix_spawnp, never a shell, so a link or path reaches the program as one argument
// whatever characters it holds.

#include <string>
#include <vector>

namespace host {

/// The program to run and its arguments; argv[0] is the program name looked up on PATH.
using ArgumentVector = std::vector<std::string>;

/// xdg-open with the target as its only argument.
ArgumentVector openerCommand(const std::string& target);

/// A file chooser for pictures: zenity or kdialog when one is on PATH, else empty.
ArgumentVector pictureChooserCommand();

/// The full path of program found on PATH, or "".
std::string findOnPath(const std::string& program);

/// Starts the program without waiting; false (and a log line) when it cannot start.
bool spawnDetached(const ArgumentVector& command);

/// A started program whose standard output is read back (the chooser's chosen path).
class CapturedProcess {
public:
    CapturedProcess() = default;
    ~CapturedProcess();
    CapturedProcess(const CapturedProcess&) = delete;
    CapturedProcess& operator=(const CapturedProcess&) = delete;

    bool start(const ArgumentVector& command);
    bool running() const { return pid_ > 0; }
    /// Reads what is there without blocking; true once the program has ended, with its output and
    /// whether it ended with status 0.
    bool poll(std::string& output, bool& succeeded);

private:
    void drain();

    int pid_ = -1;
    int readEnd_ = -1;
    std::string output_;
};

}  // namespace host
