#pragma once
// The engine's log call. Every line is kept (the automation `log` command reads them); lines reach
// stderr only when echoing is switched on, so a desktop run stays quiet by default.

#include <deque>
#include <string>

namespace engine {

/// printf-style; one line per call (a trailing newline is not needed).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// One line as it is, without formatting (for long lines: a save's whole text).
void logLine(std::string line);

class Log {
public:
    static void setEcho(bool echo);
    static bool echo();
    static const std::deque<std::string>& lines();
    static void clear();
    /// The most lines and bytes kept (a save logs its whole record text); older lines go first.
    static constexpr std::size_t kMaxLines = 100000;
    static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;
};

}  // namespace engine
