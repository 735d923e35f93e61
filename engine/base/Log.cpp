/*
 * Formats log lines and keeps the recent ones in one process-wide queue. log formats and hands
 * over to logLine, which echoes, stores and trims; the byte total must change together with the
 * queue.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace engine {

namespace {
struct LogState {
    bool echo = false;
    std::deque<std::string> lines;
    std::size_t bytes = 0;
};
LogState& state() {
    static LogState s;
    return s;
}
}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The first vsnprintf, which only measures, uses up its argument list, so it gets a copy.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A formatting error gives a negative length and so an empty line.
    std::string line(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(line.data(), line.size() + 1, format, args);
    va_end(args);
    logLine(std::move(line));
}

void logLine(std::string line) {
    while (!line.empty() && line.back() == '\n') line.pop_back();
    LogState& s = state();
    if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
    s.bytes += line.size();
    s.lines.push_back(std::move(line));
    // The newest line stays even when it alone exceeds the byte limit.
    while (s.lines.size() > 1 && (s.lines.size() > Log::kMaxLines || s.bytes > Log::kMaxBytes)) {
        s.bytes -= s.lines.front().size();
        s.lines.pop_front();
    }
}

void Log::setEcho(bool echo) { state().echo = echo; }
bool Log::echo() { return state().echo; }
const std::deque<std::string>& Log::lines() { return state().lines; }
void Log::clear() {
    state().lines.clear();
    state().bytes = 0;
}

}  // namespace engine
