#pragma once
// Plays an automation script: one command a line, blank lines and "#" comments skipped. Commands are
// registered by their first one or two words ("frames", "touch down", "expect label"); a line runs the
// longest registered match. A failing line stops the run with "FILE:LINE: what was wrong".

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::automation {

/// Thrown by a command to fail its line; the runner adds the file and line number.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScriptLine {
    std::string file;
    int number = 0;
    std::string text;                // the line as written, without the line break
    std::vector<std::string> words;  // split at blanks

    /// The rest of the line after the first n words, as written (inner blanks kept).
    std::string restAfter(std::size_t n) const;
    /// Fails unless the line has between min and max words.
    void requireWords(std::size_t min, std::size_t max) const;
    int intArg(std::size_t index) const;
    /// A finite number; NaN and infinities are refused.
    float floatArg(std::size_t index) const;
    /// A finite number in [min, max]; anything else fails the line naming the range.
    float floatArg(std::size_t index, float min, float max) const;
};

/// What one script may be: a larger file or a longer line is refused before anything runs.
constexpr std::size_t kMaxScriptBytes = 16u << 20;
constexpr std::size_t kMaxScriptLineBytes = 64u << 10;

struct ScriptResult {
    bool ok = true;
    bool ended = false;  // the game ended itself; the lines after it were not run
    std::string error;   // "FILE:LINE: message" when not ok
};

class ScriptRunner {
public:
    using Command = std::function<void(const ScriptLine&)>;

    /// key: one or two words.
    void add(const std::string& key, Command command);
    /// A command whose feature is not in this build: it fails with a message naming what it needs.
    void addUnavailable(const std::string& key, const std::string& needs);
    bool has(const std::string& key) const { return commands_.count(key) != 0; }

    /// Asked after every line; when true the run stops successfully.
    void setEndedCheck(std::function<bool()> ended) { ended_ = std::move(ended); }

    ScriptResult runFile(const std::string& path);
    ScriptResult runText(const std::string& text, const std::string& name);

private:
    const Command* find(const ScriptLine& line) const;

    std::map<std::string, Command> commands_;
    std::function<bool()> ended_;
};

}  // namespace engine::automation
