// Runs the game executable the way scripts and CI do, and checks what a user sees when a script or
// an argument is wrong: the exit status and the one line on stderr.

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

struct RunResult {
    int status = -1;
    std::string output;  // stdout and stderr together
};

RunResult runGame(const std::string& arguments) {
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                                testing_support::binaryDir() + "/pomelin' --assets '" + testing_support::assetDir() +
                                "' " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
    int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

std::string writeScript(const std::string& dir, const std::string& name, const std::string& text) {
    const std::string path = dir + "/" + name;
    std::ofstream(path) << text;
    return path;
}

}  // namespace

TEST(CommandLine, AWrongScriptLineStopsTheRunWithFileLineAndReason) {
    const std::string dir = testing_support::freshTempDir("cli_bad_script");
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frames 1\nfly 3\n", ":2: unknown command 'fly'"},
        {"frames 1\n\nexpect scene game 3\n", ":3: expected the scene 'game 3', running: 'room'"},
        {"expect image nothing/here.png\n", ":1: expected a visible image 'nothing/here.png'; visible images: "},
        {"record 20000\n", ":1: record index 20000 outside 0..19999"},
        {"tap 1\n", ":1: wrong number of arguments in 'tap 1'"},
        {"type hello\n", ":1: no text field is attached to the keyboard"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string script = writeScript(dir, "case" + std::to_string(n++) + ".pomelin", c.script);
        RunResult result = runGame("--headless --script '" + script + "' --data-dir '" + dir + "/data'");
        EXPECT_EQ(result.status, 1) << c.script;
        EXPECT_NE(result.output.find(script + c.message), std::string::npos) << "got: " << result.output;
    }
}

TEST(CommandLine, BadArgumentsAreRefusedBeforeAnythingStarts) {
    EXPECT_NE(runGame("--headless").status, 0) << "headless without a script";
    EXPECT_NE(runGame("--window 10x10 --headless --script /dev/null").status, 0);
    EXPECT_NE(runGame("--no-such-flag").status, 0);
    RunResult help = runGame("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
}

TEST(CommandLine, AWholeScriptRunsWithStatusZeroAndTheSettingIsPrinted) {
    const std::string dir = testing_support::freshTempDir("cli_good_script");
    const std::string script = writeScript(dir, "ok.pomelin", "frames 3\nsetting set k int 7\nsetting get k\n");
    RunResult result = runGame("--headless --seed 1 --script '" + script + "' --data-dir '" + dir + "/data'");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("k = 7\n"), std::string::npos) << result.output;
}
