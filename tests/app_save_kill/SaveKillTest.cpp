// The whole game process killed while it saves, and the machine losing power after a save: the
// next start loads one whole save, never older than the last one the game reported as done, and
// never takes a good file for a broken one.
//
// The game saves through scripts: each round sets two entries of the record to n, one save each,
// and then prints the first, so a printed n is a save the game reported as done. A whole save has
// the second entry equal to the first or one behind it; anything else mixes two saves.

#include "GameProcess.h"

#include "support/CrashRounds.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>

namespace {

using testing_support::GameProcess;

constexpr int kFirstEntry = 3;       // the coins
constexpr int kSecondEntry = 16965;  // the best score of game 1
constexpr int kSavesPerRound = 300;

struct Loaded {
    long first = -1;
    long second = -1;
};

std::optional<long> reportedSave(const std::string& line) {
    static const std::regex printed("record\\[3\\] = (-?[0-9]+)");
    std::smatch match;
    if (!std::regex_match(line, match, printed)) return std::nullopt;
    return std::stol(match[1]);
}

/// Saves from..to, each reported; pauseFrames of play after each report.
std::string savingScript(const std::string& dir, long from, long to, int pauseFrames) {
    const std::string path = dir + "/saving.pomelin";
    std::ofstream script(path);
    for (long n = from; n <= to; ++n) {
        script << "record " << kFirstEntry << " = " << n << "\nrecord " << kSecondEntry << " = " << n << "\nrecord "
               << kFirstEntry << "\n";
        if (pauseFrames > 0) script << "frames " << pauseFrames << "\n";
    }
    script << "frames 5000000\n";  // idle long after the last save, until the kill
    return path;
}

Loaded loadAfterRestart(const std::string& dir, const std::string& dataDir) {
    const std::string path = dir + "/loading.pomelin";
    std::ofstream(path) << "record " << kFirstEntry << "\nrecord " << kSecondEntry << "\n";
    const std::string out = testing_support::runGameScript(path, dataDir);
    Loaded loaded;
    std::smatch match;
    static const std::regex line("record\\[([0-9]+)\\] = (-?[0-9]+)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it) {
        const long value = std::stol((*it)[2]);
        ((*it)[1] == std::to_string(kFirstEntry) ? loaded.first : loaded.second) = value;
    }
    return loaded;
}

/// Files the store moved aside as broken.
std::vector<std::string> quarantined(const std::string& dataDir) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".broken") != std::string::npos) found.push_back(name);
    }
    return found;
}

/// Checks the start after a kill and returns the save it loaded.
long expectWholeSave(const std::string& dir, const std::string& dataDir, long lastReported, long lastIssued,
                     const std::string& round) {
    const Loaded loaded = loadAfterRestart(dir, dataDir);
    EXPECT_GE(loaded.first, lastReported) << round << ": a save reported as done was lost";
    EXPECT_LE(loaded.first, lastIssued) << round;
    EXPECT_TRUE(loaded.second == loaded.first || loaded.second == loaded.first - 1)
        << round << ": the record mixes two saves (" << loaded.first << ", " << loaded.second << ")";
    EXPECT_EQ(quarantined(dataDir), std::vector<std::string>{}) << round << ": a good store was moved aside";
    return std::max(loaded.first, lastReported);
}

TEST(GameKilledWhileSaving, StartsWithTheLastReportedSaveOrANewerOne) {
    const std::string dir = testing_support::freshTempDir("game_kill");
    const std::string dataDir = dir + "/data";
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> killAfterMs(0, 40);
    const int kills = testing_support::crashKills(50);
    long saved = 0;
    for (int round = 1; round <= kills && !testing::Test::HasFailure(); ++round) {
        const long first = saved + 1, last = saved + kSavesPerRound;
        GameProcess game(savingScript(dir, first, last, 0), dataDir);
        long reported = saved;
        // The kill comes at a random moment once the game saves, mostly in the middle of a save.
        auto line = game.readLine(60000);
        ASSERT_TRUE(line) << "round " << round << ": the game printed nothing";
        if (auto n = reportedSave(*line)) reported = *n;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(killAfterMs(random));
        while (std::chrono::steady_clock::now() < deadline) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            auto next = game.readLine(static_cast<int>(std::max<long>(left.count(), 0)));
            if (!next) continue;
            if (auto n = reportedSave(*next)) reported = *n;
        }
        game.signal(SIGKILL);
        // A report already written to the pipe when the kill came counts too.
        while (auto rest = game.readLine(1000))
            if (auto n = reportedSave(*rest)) reported = *n;
        game.wait();
        saved = expectWholeSave(dir, dataDir, reported, last, "round " + std::to_string(round));
    }
    std::printf("%d kills, the last save loaded: %ld\n", kills, saved);
}

enum class PowerCut { LogTruncatedAtLastSync, LogDropped, FileTruncatedAtLastSync };

std::string cutName(PowerCut cut) {
    switch (cut) {
    case PowerCut::LogTruncatedAtLastSync: return "log truncated at the last synced size";
    case PowerCut::LogDropped: return "log dropped";
    case PowerCut::FileTruncatedAtLastSync: return "file truncated at the last synced size";
    }
    return "";
}

std::uintmax_t sizeOr0(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

void truncateTo(const std::string& path, std::uintmax_t size) {
    std::error_code error;
    if (sizeOr0(path) > size) std::filesystem::resize_file(path, size, error);
}

TEST(GameLosesPowerAfterASave, LosesAtMostThatSave) {
    const std::string dir = testing_support::freshTempDir("power_cut");
    for (PowerCut cut : {PowerCut::LogTruncatedAtLastSync, PowerCut::LogDropped, PowerCut::FileTruncatedAtLastSync}) {
        const std::string dataDir = dir + "/data-" + std::to_string(static_cast<int>(cut));
        long saved = 0;
        for (int round = 1; round <= 4; ++round) {
            const long previous = saved + 1, last = saved + 2;
            // Each report is followed by a pause long enough to look at the files while nothing is written.
            GameProcess game(savingScript(dir, previous, last, 3000), dataDir);
            std::uintmax_t fileSize = 0, logSize = 0;
            for (long expected = previous; expected <= last;) {
                auto line = game.readLine(60000);
                ASSERT_TRUE(line) << cutName(cut) << ": the game stopped before save " << expected;
                if (reportedSave(*line) != expected) continue;
                if (expected == previous) {
                    game.signal(SIGSTOP);
                    fileSize = sizeOr0(dataDir + "/settings.db");
                    logSize = sizeOr0(dataDir + "/settings.db-wal");
                    game.signal(SIGCONT);
                }
                ++expected;
            }
            game.signal(SIGKILL);
            game.wait();
            switch (cut) {
            case PowerCut::LogTruncatedAtLastSync: truncateTo(dataDir + "/settings.db-wal", logSize); break;
            case PowerCut::LogDropped:
                std::filesystem::remove(dataDir + "/settings.db-wal");
                std::filesystem::remove(dataDir + "/settings.db-shm");
                break;
            case PowerCut::FileTruncatedAtLastSync: truncateTo(dataDir + "/settings.db", fileSize); break;
            }
            saved = expectWholeSave(dir, dataDir, previous, last, cutName(cut) + ", round " + std::to_string(round));
        }
    }
}

}  // namespace
