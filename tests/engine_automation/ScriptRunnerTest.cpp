/*
 * Runs short scripts through ScriptRunner and checks which handlers ran and what the result says.
 * Recorder registers a few handlers that write their parsed arguments to calls, so a test compares
 * that list with the ok, ended and error fields of the result. A run stops at the first failing
 * line, or once the ended check returns true.
 */
#include "engine/automation/ScriptRunner.h"

#include <gtest/gtest.h>

using engine::automation::ScriptError;
using engine::automation::ScriptLine;
using engine::automation::ScriptRunner;

namespace {

// The handlers capture this, so a Recorder must stay where it was built; a copy's handlers would
// write to the first object's list.
struct Recorder {
    std::vector<std::string> calls;
    ScriptRunner runner;
    Recorder() {
        runner.add("touch", [this](const ScriptLine& line) { calls.push_back("touch " + line.words[1]); });
        runner.add("touch down", [this](const ScriptLine& line) {
            // The count covers the command words as well: "touch down 10 20" is four words, with
            // the coordinates at indexes 2 and 3.
            line.requireWords(4, 4);
            calls.push_back("down " + std::to_string(line.intArg(2)) + "," + std::to_string(line.intArg(3)));
        });
        runner.add("type", [this](const ScriptLine& line) {
            calls.push_back(std::string("[").append(line.restAfter(1)).append("]"));
        });
        runner.add("frames", [this](const ScriptLine& line) {
            line.requireWords(2, 2);
            calls.push_back("frames " + std::to_string(line.intArg(1)));
        });
    }
};

}  // namespace

// "touch down" has its own key and wins over "touch"; "touch up" has none, so it falls back to
// "touch" with "up" as words[1]. The carriage return after "frames 3" must not become part of the
// number.
TEST(ScriptRunner, RunsCommandsSkippingBlankAndCommentLinesAndPrefersTwoWordKeys) {
    Recorder r;
    auto result = r.runner.runText("# a comment\n\nframes 3\r\ntouch down 10 20\ntouch up 1 2\n", "s.pomelin");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_FALSE(result.ended);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"frames 3", "down 10,20", "touch up"}));
}

// One blank separates the command from its text, so of the two after "type" the second belongs to
// the text.
TEST(ScriptRunner, RestOfLineKeepsInnerBlanksAndUtf8) {
    Recorder r;
    ASSERT_TRUE(r.runner.runText("type  hello   wörld |x\n", "s").ok);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"[ hello   wörld |x]"}));
}

TEST(ScriptRunner, AFailingLineStopsTheRunWithFileLineAndReason) {
    struct Case {
        const char* script;
        const char* error;
    };
    // The line number counts blank lines too, hence s:3 in the last case.
    const Case cases[] = {
        {"frames 1\nfly 3\nframes 2\n", "s:2: unknown command 'fly'"},
        {"frames x\n", "s:1: bad argument 'x': expected an integer"},
        {"frames 1 2\n", "s:1: wrong number of arguments in 'frames 1 2'"},
        {"\n\ntouch down 1\n", "s:3: wrong number of arguments in 'touch down 1'"},
    };
    for (const Case& c : cases) {
        Recorder r;
        auto result = r.runner.runText(c.script, "s");
        EXPECT_FALSE(result.ok) << c.script;
        EXPECT_EQ(result.error, c.error);
        // Only the first script has a good line ahead of the bad one, so it records one call and
        // the others none.
        EXPECT_LE(r.calls.size(), 1u) << "lines after a failure must not run";
    }
}

TEST(ScriptRunner, UnavailableCommandsSayWhatTheyNeed) {
    ScriptRunner runner;
    runner.addUnavailable("record", "the game record");
    auto result = runner.runText("record 3\n", "s");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "s:1: 'record' is not available in this build yet: it needs the game record");
}

// The quit handler only sets a flag. The runner asks the ended check after it and leaves "frames
// 2" unrun, which counts as success.
TEST(ScriptRunner, StopsSuccessfullyWhenTheGameEnds) {
    Recorder r;
    bool ended = false;
    r.runner.add("quit", [&](const ScriptLine&) { ended = true; });
    r.runner.setEndedCheck([&] { return ended; });
    auto result = r.runner.runText("frames 1\nquit\nframes 2\n", "s");
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"frames 1"}));
}

TEST(ScriptRunner, MissingScriptFileFails) {
    ScriptRunner runner;
    auto result = runner.runFile("/nonexistent/script.pomelin");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "/nonexistent/script.pomelin:0: cannot read the script file");
}
