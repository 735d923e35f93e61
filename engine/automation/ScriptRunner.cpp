/*
 * Runs automation scripts line by line. runFile() reads a file within a size limit and hands it to
 * runText(), which splits each line into words, looks up the command and calls it. Commands read
 * their arguments through ScriptLine, whose checks throw ScriptError; runText() catches it and
 * returns a message with the script's name and line number. The first error stops the script.
 */
#include "engine/automation/ScriptRunner.h"

#include "engine/base/FloatText.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine::automation {

namespace {

std::vector<std::string> splitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// Skips n words in the original text, not in the split words, so inner blanks survive. For "expect
// label  Hi" with two blanks before Hi, restAfter(2) gives " Hi". If the text has n words or
// fewer, the result is empty, unless blanks beyond the separating one follow.
std::string ScriptLine::restAfter(std::size_t n) const {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n; ++i) {
        while (pos < text.size() && isBlank(text[pos])) ++pos;
        while (pos < text.size() && !isBlank(text[pos])) ++pos;
    }
    // One separating blank belongs to the syntax; the rest of the text is kept as written.
    if (pos < text.size() && isBlank(text[pos])) ++pos;
    return text.substr(pos);
}

// Both limits include the command's own words: "touch down 10 20" counts as 4.
void ScriptLine::requireWords(std::size_t min, std::size_t max) const {
    if (words.size() < min || words.size() > max) {
        throw ScriptError("wrong number of arguments in '" + text + "'");
    }
}

int ScriptLine::intArg(std::size_t index) const {
    if (index >= words.size()) throw ScriptError("missing argument in '" + text + "'");
    const std::string& word = words[index];
    int value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12px" fails although it starts with a number. A value
    // too large for an int arrives as an error code and fails too.
    if (error != std::errc() || end != word.data() + word.size()) {
        throw ScriptError("bad argument '" + word + "': expected an integer");
    }
    return value;
}

float ScriptLine::floatArg(std::size_t index) const {
    if (index >= words.size()) throw ScriptError("missing argument in '" + text + "'");
    const std::string& word = words[index];
    float value = 0;
    if (!parseFloat(word, value)) {
        throw ScriptError("bad argument '" + word + "': expected a number");
    }
    if (!std::isfinite(value)) throw ScriptError("bad argument '" + word + "': expected a finite number");
    return value;
}

float ScriptLine::floatArg(std::size_t index, float min, float max) const {
    const float value = floatArg(index);
    if (value < min || value > max) {
        std::ostringstream range;
        range << "bad argument '" << words[index] << "': expected a number from " << min << " to " << max;
        throw ScriptError(range.str());
    }
    return value;
}

// Adding a key again replaces its earlier command.
void ScriptRunner::add(const std::string& key, Command command) { commands_[key] = std::move(command); }

void ScriptRunner::addUnavailable(const std::string& key, const std::string& needs) {
    add(key, [key, needs](const ScriptLine&) {
        throw ScriptError("'" + key + "' is not available in this build yet: it needs " + needs);
    });
}

// The line must have at least one word; runText() skips blank lines before it calls this. A
// two-word key wins over a one-word key. The pointer leads into the map, and nullptr means
// unknown.
const ScriptRunner::Command* ScriptRunner::find(const ScriptLine& line) const {
    if (line.words.size() >= 2) {
        auto two = commands_.find(line.words[0] + " " + line.words[1]);
        if (two != commands_.end()) return &two->second;
    }
    auto one = commands_.find(line.words[0]);
    return one == commands_.end() ? nullptr : &one->second;
}

ScriptResult ScriptRunner::runFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {false, false, path + ":0: cannot read the script file"};
    // Read one byte past the limit, so an endless file (a device, a pipe) stops there.
    std::string text(kMaxScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    // Only a script over the limit can fill the extra byte; one of exactly the limit still runs.
    if (text.size() > kMaxScriptBytes) {
        return {false, false, path + ":0: the script is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB"};
    }
    return runText(text, path);
}

ScriptResult ScriptRunner::runText(const std::string& text, const std::string& name) {
    // A byte-order mark that an editor put at the start is not part of the first command.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        if (raw.size() > kMaxScriptLineBytes) {
            return {false, false,
                    name + ":" + std::to_string(number) + ": the line is longer than " +
                        std::to_string(kMaxScriptLineBytes) + " bytes"};
        }
        // Files with Windows line ends leave a carriage return that would otherwise become part of
        // the text restAfter() returns.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        ScriptLine line{name, number, raw, splitWords(raw)};
        // Blank lines and comments are skipped but still counted, so reported numbers match the
        // file. Testing the first word lets a comment be indented.
        if (line.words.empty() || line.words[0][0] == '#') continue;
        const Command* command = find(line);
        try {
            if (!command) throw ScriptError("unknown command '" + line.words[0] + "'");
            (*command)(line);
        } catch (const ScriptError& error) {
            return {false, false, name + ":" + std::to_string(number) + ": " + error.what()};
        }
        // Asked after each command, so a script stops early, with a result of its own, once the
        // game has ended.
        if (ended_ && ended_()) return {true, true, {}};
    }
    return {};
}

}  // namespace engine::automation
