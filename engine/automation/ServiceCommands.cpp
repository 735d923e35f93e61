/*
 * Lets a script read and change stored settings, check which sounds were started, and save the
 * audio and diagnostic logs to files. addServiceCommands binds the handlers to their keys; a
 * handler then gets the whole matched line, key words included, so its arguments start after them.
 * The handlers work on process-wide services and report failure by throwing ScriptError, which
 * fails the line. Both log exports go through writeScriptOutput.
 */
#include "engine/automation/ServiceCommands.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/FloatText.h"
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"

#include <charconv>
#include <filesystem>
#include <fstream>

namespace engine::automation {

namespace {

// Text is the last case and is taken with std::get, so a further value type would need its own
// branch above it, or std::get would throw.
std::string formatValue(const SettingsStore::Value& value) {
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) return floatText(*f);
    return std::get<std::string>(value);
}

void settingGet(const ScriptLine& line, CommandContext& context) {
    line.requireWords(3, 3);
    const std::string& key = line.words[2];
    // A key without a value does not fail the line: it prints the key and the equals sign with
    // nothing after them.
    auto value = SettingsStore::getInstance()->get(key);
    *context.out << key << " = " << (value ? formatValue(*value) : "") << std::endl;
}

void settingSet(const ScriptLine& line) {
    line.requireWords(4, std::string::npos);
    const std::string& key = line.words[2];
    const std::string& type = line.words[3];
    SettingsStore& store = *SettingsStore::getInstance();
    if (type == "text") {
        // The first four words are the command's two, the setting's key and the type. All that
        // follows is the value, so a text may hold blanks or be empty.
        store.setStringForKey(key, line.restAfter(4));
    } else {
        // Other types take exactly one value word: "setting set volume float 0.5" has five words.
        line.requireWords(5, 5);
        if (type == "bool") {
            const std::string& word = line.words[4];
            if (word != "true" && word != "false" && word != "1" && word != "0") {
                throw ScriptError("bad argument '" + word + "': expected true or false");
            }
            store.setBoolForKey(key, word == "true" || word == "1");
        } else if (type == "int") {
            store.setIntegerForKey(key, line.intArg(4));
        } else if (type == "float") {
            store.setFloatForKey(key, line.floatArg(4));
        } else {
            throw ScriptError("bad type '" + type + "': expected bool, int, float or text");
        }
    }
    // Flushing on each line makes a refused write fail the line that caused it.
    if (!store.flush()) throw ScriptError("the settings store refused the flush");
}

void expectSound(const ScriptLine& line) {
    line.requireWords(3, 3);
    const std::string& file = line.words[2];
    if (AudioEngine::getInstance()->wasStarted(file)) return;
    // Built only on failure: the play calls in log order, repeats included.
    std::string started;
    for (const AudioCall& call : AudioEngine::getInstance()->calls()) {
        if (call.call == "playEffect" || call.call == "playMusic") started += (started.empty() ? "" : ", ") + call.file;
    }
    throw ScriptError("expected the sound " + file +
                      " to have started; started: " + (started.empty() ? "none" : started));
}

}  // namespace

void createParentFolders(const std::string& path) {
    std::error_code error;
    auto parent = std::filesystem::path(path).parent_path();
    // The error code keeps a failure from throwing here; in writeScriptOutput it then shows when
    // the file cannot be opened. A bare file name has no parent, so nothing is created.
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
}

void writeScriptOutput(const std::string& path, const std::string& text) {
    createParentFolders(path);
    std::ofstream out(path, std::ios::binary);
    out << text;
    // This also catches a failed open, since a stream that did not open stays in its failed state.
    if (!out) throw ScriptError("cannot write " + path);
}

void addServiceCommands(ScriptRunner& runner, CommandContext& context) {
    // The context is captured by reference, so it must outlive the runner's use of this command.
    runner.add("setting get", [&context](const ScriptLine& line) { settingGet(line, context); });
    runner.add("setting set", settingSet);
    runner.add("sounds", [](const ScriptLine& line) {
        line.requireWords(2, 2);
        writeScriptOutput(line.words[1], AudioEngine::getInstance()->callsAsJsonLines());
    });
    runner.add("expect sound", expectSound);
    runner.add("log", [](const ScriptLine& line) {
        line.requireWords(2, 2);
        std::string text;
        for (const std::string& entry : Log::lines()) text += entry + "\n";
        writeScriptOutput(line.words[1], text);
    });
}

}  // namespace engine::automation
