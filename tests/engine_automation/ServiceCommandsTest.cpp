/*
 * Runs the setting, sounds, log and expect sound commands as scripts and checks their printed
 * text, the files they write and their error messages. The commands work on the process-wide
 * settings store, audio engine and log, so the fixture points the store at a fresh folder, asks
 * for the recording backend and drops the shared instances before and after a test. Printed output
 * goes through the context into a string stream.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/automation/ServiceCommands.h"
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace engine::automation;

namespace {

struct ServiceScript : ::testing::Test {
    std::ostringstream out;
    CommandContext context;
    ScriptRunner runner;
    std::string dir = testing_support::freshTempDir("service_commands");

    void SetUp() override {
        // The old store is dropped before the path changes, so the next getInstance() opens the
        // database in this test's folder.
        engine::SettingsStore::resetInstance();
        engine::SettingsStore::setDefaultPath(dir + "/settings.db");
        engine::AudioEngine::useRecordingBackend();
        engine::AudioEngine::resetInstance();
        context.out = &out;
        addServiceCommands(runner, context);
    }
    void TearDown() override {
        engine::SettingsStore::resetInstance();
        engine::AudioEngine::resetInstance();
    }
};

// Reads through stream buffer iterators, which keep blanks and line breaks. A file that cannot be
// opened reads as an empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Of the two blanks after "text" one is the separator, so the stored title starts with a blank.
// Getting a key that was not set is no error: it prints an empty value.
TEST_F(ServiceScript, SettingSetStoresEveryTypeDurablyAndSettingGetPrintsIt) {
    auto result = runner.runText(
        "setting set isMuted bool true\n"
        "setting set saver int -3\n"
        "setting set volume float 0.25\n"
        "setting set notepadTitle text  my  list | ü\n"
        "setting get isMuted\nsetting get saver\nsetting get volume\nsetting get notepadTitle\nsetting get none\n",
        "s");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(out.str(), "isMuted = true\nsaver = -3\nvolume = 0.25\nnotepadTitle =  my  list | ü\nnone = \n");
    engine::SettingsStore::resetInstance();  // drop unflushed state: what was set must be on disk
    EXPECT_EQ(engine::SettingsStore::getInstance()->getStringForKey("notepadTitle"), " my  list | ü");
    EXPECT_EQ(engine::SettingsStore::getInstance()->getIntegerForKey("saver"), -3);
}

// One runner serves all three scripts, so a failed run must not block the next.
TEST_F(ServiceScript, BadSettingLinesFailWithTheReason) {
    EXPECT_EQ(runner.runText("setting set k real 1\n", "s").error,
              "s:1: bad type 'real': expected bool, int, float or text");
    EXPECT_EQ(runner.runText("setting set k bool yes\n", "s").error, "s:1: bad argument 'yes': expected true or false");
    EXPECT_EQ(runner.runText("setting set k int 1.5\n", "s").error, "s:1: bad argument '1.5': expected an integer");
}

TEST_F(ServiceScript, SoundsAndLogAreWrittenAndExpectSoundChecksTheCallLog) {
    engine::AudioEngine::getInstance()->playEffect("sound/sfxClick.mp3");
    // Cleared so that log.txt holds exactly the one line logged next.
    engine::Log::clear();
    engine::log("diffTime %d, %d = %d menit", 1, 2, 3);
    auto result = runner.runText("expect sound sound/sfxClick.mp3\nsounds " + dir + "/out/sounds.jsonl\nlog " + dir +
                                     "/out/log.txt\nexpect sound sound/sfxCoin.mp3\n",
                                 "s");
    // The fourth line fails on purpose. The three before it have already run, which is why both
    // files can be read below. Their "out" folder is not in the fresh directory, so the commands
    // have to create it.
    EXPECT_EQ(result.error, "s:4: expected the sound sound/sfxCoin.mp3 to have started; started: sound/sfxClick.mp3");
    EXPECT_NE(readAll(dir + "/out/sounds.jsonl").find("\"file\":\"sound/sfxClick.mp3\""), std::string::npos);
    EXPECT_EQ(readAll(dir + "/out/log.txt"), "diffTime 1, 2 = 3 menit\n");
}
