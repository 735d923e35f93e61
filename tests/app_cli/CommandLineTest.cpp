// Runs the game executable the way scripts and CI do, and checks what a user sees when a script or
// an argument is wrong: the exit status and the one line on stderr.

#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The status stays -1 when the shell could not be started or a signal ended it. No exit status has
// that value, so it cannot match an expected 0, 1 or 2.
struct RunResult {
    int status = -1;
    std::string output;  // stdout and stderr together
};

/// `shell` runs first in the game's shell (a limit, a trap).
RunResult runGame(const std::string& arguments, const std::string& shell = "") {
    // The shell text is put directly before the variable assignments, so it must end in a
    // separator such as "; ". popen reads stdout alone, which is why stderr is merged into it at
    // the end.
    const std::string command = shell + "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                                testing_support::binaryDir() + "/pomelin' --assets '" + testing_support::assetDir() +
                                "' " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    // The output is read to its end before pclose, so a game that prints more than the pipe holds
    // can finish instead of blocking on a full pipe.
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
    int raw = pclose(pipe);
    // The status comes through the shell, so a game executable that is not there shows up as the
    // shell's 127, not as -1.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

std::string writeScript(const std::string& dir, const std::string& name, const std::string& text) {
    const std::string path = dir + "/" + name;
    // The temporary stream is flushed and closed at the end of this statement, so the script is
    // complete before the game opens it.
    std::ofstream(path) << text;
    return path;
}

}  // namespace

TEST(CommandLine, AWrongScriptLineStopsTheRunWithFileLineAndReason) {
    const std::string dir = testing_support::freshTempDir("cli_bad_script");
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"frames 1\nfly 3\n", ":2: unknown command 'fly'"},
        {"frames 1\n\nexpect scene game 3\n", ":3: expected the scene 'game 3', running: 'room'"},
        {"expect image nothing/here.png\n", ":1: expected a visible image 'nothing/here.png'; visible images: "},
        {"record 20000\n", ":1: record index 20000 outside 0..19999"},
        {"tap 1\n", ":1: wrong number of arguments in 'tap 1'"},
        {"type hello\n", ":1: no text field is attached to the keyboard"},
        // numbers that would never end the run or mean nothing
        {"wait nan\n", ":1: bad argument 'nan': expected a finite number"},
        {"wait inf\n", ":1: bad argument 'inf': expected a finite number"},
        {"wait 1e17\n", ":1: bad argument '1e17': expected a number from 0 to 86400"},
        {"wait -1\n", ":1: bad argument '-1': expected a number from 0 to 86400"},
        {"frames 999999999\n", ":1: bad argument '999999999': expected 0 to 5184000 frames"},
        {"tap nan 3\n", ":1: bad argument 'nan': expected a finite number"},
        {"tilt 1e30 0 0\n", ":1: bad argument '1e30': expected a number from -16 to 16"},
        {"drag 0 0 9 9 0\n", ":1: bad argument '0': expected 1 to 100000 moves"},
        {"clock minute 2147483648\n", ":1: bad argument '2147483648': expected an integer"},
        {"frames 1\n# long\n" + std::string(70000, 'x') + "\n", ":3: the line is longer than 65536 bytes"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The counter gives each case a file of its own, so the path in the message also tells
        // which case printed it. The data directory is shared by all cases.
        const std::string script = writeScript(dir, "case" + std::to_string(n++) + ".pomelin", c.script);
        RunResult result = runGame("--headless --script '" + script + "' --data-dir '" + dir + "/data'");
        EXPECT_EQ(result.status, 1) << c.script;
        // Searching for the path joined to the message requires the file name, the line number and
        // the reason to stand together, while other output may surround them.
        EXPECT_NE(result.output.find(script + c.message), std::string::npos) << "got: " << result.output;
    }
}

TEST(CommandLine, BadArgumentsAreRefusedBeforeAnythingStarts) {
    EXPECT_NE(runGame("--headless").status, 0) << "headless without a script";
    EXPECT_NE(runGame("--no-such-flag").status, 0);
    struct Case {
        const char* arguments;
        const char* message;
    };
    // 4294967776 is 2^32 + 480, so a width cut to 32 bits would pass as a valid 480. The long seed
    // fits in 64 unsigned bits but not in 32, and "12abc" must not be read as 12.
    const Case cases[] = {
        {"--window 10x10", "--window: expected WxH between 64 and 8192, got '10x10'"},
        {"--window 4294967776x800", "--window: expected WxH between 64 and 8192, got '4294967776x800'"},
        {"--window 480x800x2", "--window: expected WxH between 64 and 8192"},
        {"--seed 12345678901234567890", "--seed: expected a whole number from 0 to 4294967295"},
        {"--seed -3", "--seed: expected a whole number"},
        {"--clock-minute 2147483648", "--clock-minute: expected a whole number from -2147483648 to 2147483647"},
        {"--clock-minute 12abc", "--clock-minute: expected a whole number"},
        {"--assets /nonexistent", "--assets: Directory does not exist: /nonexistent"},
    };
    for (const Case& c : cases) {
        // runGame names the test asset pack first; a later --assets wins.
        RunResult result = runGame(std::string(c.arguments) + " --headless --script /dev/null");
        // /dev/null is an empty script with nothing in it to fail, so the status comes from the
        // argument. It is 2 here, apart from the 1 of a script that fails.
        EXPECT_EQ(result.status, 2) << c.arguments << ": " << result.output;
        EXPECT_NE(result.output.find(c.message), std::string::npos) << c.arguments << ": " << result.output;
    }
    RunResult help = runGame("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
}

TEST(CommandLine, AnEndlessScriptFileIsRefusedAtItsSizeLimit) {
    const std::string dir = testing_support::freshTempDir("cli_endless_script");
    RunResult result = runGame("--headless --script /dev/zero --data-dir '" + dir + "/data'");
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_NE(result.output.find("/dev/zero:0: the script is larger than 16 MiB"), std::string::npos) << result.output;
}

TEST(CommandLine, AByteOrderMarkIsSkippedAndAScreenshotCreatesItsFolder) {
    const std::string dir = testing_support::freshTempDir("cli_bom_script");
    const std::string shot = dir + "/new/folder/shot.png";
    // The mark is a literal of its own because a hex escape takes every hex digit that follows:
    // joined to "frames", \xBF would swallow the f.
    const std::string script = writeScript(dir, "bom.pomelin",
                                           "\xEF\xBB\xBF"
                                           "frames 1\nscreenshot " +
                                               shot + "\n");
    RunResult result = runGame("--headless --script '" + script + "' --data-dir '" + dir + "/data'");
    EXPECT_EQ(result.status, 0) << result.output;
    // The test creates neither "new" nor "folder", so a file that opens here shows that the game
    // made both.
    EXPECT_TRUE(std::ifstream(shot).good());
}

TEST(CommandLine, AWholeScriptRunsWithStatusZeroAndTheSettingIsPrinted) {
    const std::string dir = testing_support::freshTempDir("cli_good_script");
    const std::string script = writeScript(dir, "ok.pomelin", "frames 3\nsetting set k int 7\nsetting get k\n");
    RunResult result = runGame("--headless --seed 1 --script '" + script + "' --data-dir '" + dir + "/data'");
    EXPECT_EQ(result.status, 0) << result.output;
    // The line break in the searched text makes sure the value ends after the 7, so 70 would not
    // match.
    EXPECT_NE(result.output.find("k = 7\n"), std::string::npos) << result.output;
}

// Three runs share one data directory: the first creates the store, the second has its write
// refused, and the third reads what is left.
TEST(CommandLine, ASaveTheDiskRefusesFailsTheRecordCommand) {
    const std::string dir = testing_support::freshTempDir("cli_full_disk");
    const std::string data = " --data-dir '" + dir + "/data'";
    const std::string start = writeScript(dir, "start.pomelin", "frames 1\n");
    // An assertion that ends the test, since the later runs mean nothing without a store from this
    // one.
    ASSERT_EQ(runGame("--headless --script '" + start + "'" + data).status, 0);

    // A disk with no room left: no file may grow, and the signal that would say so is ignored,
    // so every write fails as on a full disk.
    const std::string set = writeScript(dir, "set.pomelin", "record 3 = 9999\n");
    // An ignored signal stays ignored in the programs the shell starts, so the game sees a failed
    // write instead of being killed. The limit covers files and not pipes, so its message still
    // arrives, and it ends with this run's shell.
    RunResult full = runGame("--headless --script '" + set + "'" + data, "trap '' XFSZ; ulimit -f 0; ");
    EXPECT_EQ(full.status, 1) << full.output;
    EXPECT_NE(
        full.output.find(set + ":1: record[3] = 9999 was set but not saved: the settings store refused the write"),
        std::string::npos)
        << full.output;

    // None of the three scripts stores 500, so it is the value from before the refused write; 9999
    // here would mean that the write had reached the disk after all.
    const std::string check = writeScript(dir, "check.pomelin", "expect record 3 500\n");
    RunResult after = runGame("--headless --script '" + check + "'" + data);
    EXPECT_EQ(after.status, 0) << "the refused save left the last one in place: " << after.output;
}
