/*
 * Checks a key-value settings store kept in an SQLite file against ordinary use, damaged files,
 * killed processes and a disk that refuses writes. The tests mostly follow one path: make a fresh
 * directory, prepare what stands at the store's path, open a store, set and flush values, then
 * open the path again to see what reached the disk. Inner blocks matter, because a store closes
 * its database when it goes out of scope, and several checks depend on whether that has happened.
 * Crashes are made with forked children that are killed or leave without closing.
 */
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "support/CrashRounds.h"
#include "support/FullDisk.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>

using engine::SettingsStore;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Cycles through the pieces until the text holds at least 100 * 1024 bytes, so it ends on a whole
// piece. The mix covers digits, multi-byte UTF-8, an embedded zero byte and SQL quoting. The
// zero-byte piece is built with an explicit length of 9, since a plain literal would stop after
// "nul".
std::string bigText() {
    std::string text;
    const std::string pieces[] = {
        "12|", "-7|", "héllo wörld|", "ねこ|", "🐣|", std::string("nul\0byte|", 9), "'; DROP TABLE settings; --|"};
    for (std::size_t i = 0; text.size() < 100 * 1024; ++i) text += pieces[i % std::size(pieces)];
    return text;
}

}  // namespace

// Values must survive a reopen with their exact bits and type, while a value set after the last
// flush must be gone. Closing the store is therefore not a hidden flush.
TEST(SettingsStore, ValuesReadBackExactlyAfterReopeningOnlyWhenFlushed) {
    const std::string path = testing_support::freshTempDir("store_roundtrip") + "/settings.db";
    const std::string text = bigText();
    {
        SettingsStore store(path);
        EXPECT_EQ(store.getIntegerForKey("missing"), 0);
        EXPECT_EQ(store.getStringForKey("missing"), "");
        EXPECT_FALSE(store.getBoolForKey("missing"));
        store.setBoolForKey("thereSave", true);
        // The lowest int is written as a subtraction because 2147483648 does not fit an int
        // literal. The key carries both quote characters, so it also tests how keys reach the SQL.
        store.setIntegerForKey("k'ey\"", -2147483647 - 1);
        store.setFloatForKey("volume", 0.4f);
        store.setStringForKey("saveData", text);
        store.setStringForKey("empty", "");
        ASSERT_TRUE(store.flush());
        // Set after the flush on purpose: it is readable now from memory, but must be absent once
        // the file is opened again below.
        store.setIntegerForKey("unflushed", 5);
        EXPECT_EQ(store.getIntegerForKey("unflushed"), 5) << "a set value is seen before the flush";
    }
    SettingsStore store(path);
    EXPECT_TRUE(store.getBoolForKey("thereSave"));
    EXPECT_EQ(store.getIntegerForKey("k'ey\""), -2147483647 - 1);
    EXPECT_EQ(store.getFloatForKey("volume"), 0.4f);
    EXPECT_EQ(store.getStringForKey("saveData"), text);
    // getStringForKey gives "" for a missing key too, so only get(), which returns an optional,
    // can show that the empty string was really stored.
    ASSERT_TRUE(store.get("empty").has_value());
    EXPECT_EQ(std::get<std::string>(*store.get("empty")), "");
    EXPECT_FALSE(store.get("unflushed").has_value());
    EXPECT_EQ(std::get<bool>(*store.get("thereSave")), true) << "the type is kept";
}

TEST(SettingsStore, ABrokenFileIsMovedAsideUnderANewNameAndAFreshStoreStarts) {
    const std::string dir = testing_support::freshTempDir("store_broken");
    const std::string path = dir + "/settings.db";
    const std::string garbage = "this is not a database, it is a text file the player's disk mangled\n";
    // The second round overwrites the working store of the first with garbage again. Since
    // ".broken-1" is then taken, the new file has to go to ".broken-2".
    for (int round = 1; round <= 2; ++round) {
        writeFile(path, garbage + std::to_string(round));
        // Emptied before the open, so a line naming the moved file must come from this round.
        engine::Log::clear();
        SettingsStore store(path);
        const std::string aside = path + ".broken-" + std::to_string(round);
        EXPECT_EQ(store.movedAsidePath(), aside);
        EXPECT_EQ(readFile(aside), garbage + std::to_string(round)) << "kept, never overwritten";
        bool logged = false;
        for (const auto& line : engine::Log::lines()) logged = logged || line.find(aside) != std::string::npos;
        EXPECT_TRUE(logged);
        store.setIntegerForKey("coins", 40);
        ASSERT_TRUE(store.flush());
    }
    EXPECT_EQ(SettingsStore(path).getIntegerForKey("coins"), 40);
    // A moved-aside path is reported only by the open that did the moving; a later open of the
    // healthy replacement reports an empty one.
    EXPECT_EQ(SettingsStore(path).movedAsidePath(), "");
}

// A process that flushes rounds forever: in round k every key holds k. Killed at random moments, the
// file must always show one whole round.
TEST(SettingsStore, KillingTheProcessDuringFlushesNeverLeavesAMixOrABrokenFile) {
    const std::string path = testing_support::freshTempDir("store_kill") + "/settings.db";
    constexpr int kKeys = 40;
    // A fixed seed repeats the same sequence of delays, from 0 to 15000 microseconds, though where
    // each kill lands in a flush still depends on scheduling.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delayMicros(0, 15000);
    int lastRound = 0;
    const int kills = testing_support::crashKills(200);
    for (int attempt = 0; attempt < kills; ++attempt) {
        // No store is open in the parent here, because the one below closes at the end of each
        // pass. An SQLite connection must not be carried across a fork.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SettingsStore store(path);
            // The child continues after the round found on disk; a missing key reads as 0, so the
            // first round is 1. The loop has no exit, which keeps the child from running on into
            // the parent's checks.
            for (int round = store.getIntegerForKey("round") + 1;; ++round) {
                store.setIntegerForKey("round", round);
                for (int key = 0; key < kKeys; ++key) {
                    store.setIntegerForKey("int_" + std::to_string(key), round);
                    // Length and letter depend on key and round, so a value from another round
                    // shows up. For round 27 and key 3 this is 203 times 'b' (27 % 26 = 1)
                    // followed by "27".
                    store.setStringForKey("text_" + std::to_string(key),
                                          std::string(200 + key, 'a' + round % 26) + std::to_string(round));
                }
                store.flush();
            }
        }
        usleep(static_cast<useconds_t>(delayMicros(random)));
        kill(child, SIGKILL);
        // Waiting reaps the child and makes sure it is gone, along with its file locks, before the
        // parent opens the database.
        int status = 0;
        waitpid(child, &status, 0);

        SettingsStore store(path);
        ASSERT_EQ(store.movedAsidePath(), "") << "the file broke after kill " << attempt;
        const int round = store.getIntegerForKey("round");
        // Equal is allowed: a kill that comes before the child commits anything leaves the earlier
        // round in place.
        ASSERT_GE(round, lastRound) << "a flushed round was lost";
        lastRound = round;
        // Round 0 means that no flush has landed yet, so there are no keys to compare and the loop
        // is skipped.
        for (int key = 0; key < kKeys && round > 0; ++key) {
            ASSERT_EQ(store.getIntegerForKey("int_" + std::to_string(key)), round)
                << "mixed flushes after kill " << attempt;
            ASSERT_EQ(store.getStringForKey("text_" + std::to_string(key)),
                      std::string(200 + key, 'a' + round % 26) + std::to_string(round));
        }
    }
    // Without this, a run in which each child died before its first commit would pass with nothing
    // compared.
    EXPECT_GT(lastRound, 0) << "the writer never completed a flush";
}

// The write-ahead log belongs to its database: a broken file takes its log files along when it is
// moved aside, a log left without its database is moved aside rather than replayed into a fresh
// store, and a log left by a crash is replayed at open.
TEST(SettingsStore, LogFilesGoWithTheirDatabase) {
    const std::string dir = testing_support::freshTempDir("store_logs");
    const std::string path = dir + "/settings.db";
    // A crash with a flush only in the log: the next open replays it and folds it into the file.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SettingsStore store(path);
        store.setIntegerForKey("coins", 70);
        // The flush result travels to the parent as the exit status. _exit skips destructors, so
        // the store is not closed and SQLite has no chance to remove the log.
        _exit(store.flush() ? 0 : 1);  // no close: the log stays beside the file
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(std::filesystem::exists(path + "-wal")) << "the flush went to the log";
    {
        SettingsStore store(path);
        EXPECT_EQ(store.getIntegerForKey("coins"), 70);
        // The size is 0 rather than the file being absent, because this store still has the
        // database open; the log file disappears when the last connection closes.
        EXPECT_EQ(std::filesystem::file_size(path + "-wal"), 0u) << "folded into the file at open";
    }
    EXPECT_FALSE(std::filesystem::exists(path + "-wal")) << "closing removes the log";

    // A broken file with a log beside it: both are moved aside together.
    writeFile(path, "not a database");
    writeFile(path + "-wal", "a log of another life");
    {
        SettingsStore store(path);
        ASSERT_EQ(store.movedAsidePath(), path + ".broken-1");
        // The log takes the new database name plus "-wal", the name under which SQLite would look
        // for it, so the pair still belongs together.
        EXPECT_EQ(readFile(path + ".broken-1-wal"), "a log of another life");
        EXPECT_EQ(store.getIntegerForKey("coins"), 0);
    }

    // A log without its database (the file was deleted): never replayed into the new store.
    SettingsStore(path).setIntegerForKey("coins", 1);
    // A second child leaves coins = 90 behind in a log, as in the first part. This time the
    // database is deleted from beside it before the next open.
    child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SettingsStore store(path);
        store.setIntegerForKey("coins", 90);
        _exit(store.flush() ? 0 : 1);
    }
    waitpid(child, &status, 0);
    ASSERT_TRUE(std::filesystem::exists(path + "-wal"));
    std::filesystem::remove(path);
    SettingsStore fresh(path);
    EXPECT_EQ(fresh.getIntegerForKey("coins"), 0) << "a deleted store came back from its log";
    // The number is 2 because ".broken-1" is taken by the pair moved above. A log alone uses up a
    // number as well.
    EXPECT_TRUE(std::filesystem::exists(path + ".broken-2-wal"));
}

TEST(SettingsStore, WhatStandsInTheStoresPlaceIsMovedAsideAndAWorkingStoreStarts) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
    };
    // Returns a maker that runs the SQL on a new database at the given path. Capturing the bare
    // pointer is enough because string literals live as long as the program. The ASSERT macros
    // leave only the inner lambda, which is why it returns void.
    auto database = [](const char* sql) {
        return [sql](const std::string& path) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        };
    };
    // The first two are valid SQLite databases that already hold something called settings, so
    // opening them succeeds and only their schema gives them away. The directory has a file
    // inside, so it cannot be removed as an empty one.
    const Case cases[] = {
        {"a database of another schema", database("CREATE TABLE settings(name TEXT, value TEXT);"
                                                  "INSERT INTO settings VALUES('coins', '5')")},
        {"a settings view", database("CREATE TABLE t(x); CREATE VIEW settings AS SELECT x FROM t")},
        {"a directory",
         [](const std::string& path) {
             std::filesystem::create_directories(path + "/inside");
             writeFile(path + "/inside/photo.png", "keep me");
         }},
        {"a text file", [](const std::string& path) { writeFile(path, "not a database at all"); }},
    };
    for (const Case& c : cases) {
        // A fresh directory for each case is what lets them all expect the suffix ".broken-1".
        const std::string path = testing_support::freshTempDir("store_in_the_way") + "/settings.db";
        c.make(path);
        {
            SettingsStore store(path);
            EXPECT_TRUE(store.persistent()) << c.name;
            EXPECT_EQ(store.movedAsidePath(), path + ".broken-1") << c.name;
            EXPECT_TRUE(std::filesystem::exists(path + ".broken-1")) << c.name << ": kept, not deleted";
            store.setIntegerForKey("coins", 41);
            EXPECT_TRUE(store.flush()) << c.name;
        }
        // The reopen shows that the replacement has a schema the store itself accepts; otherwise
        // it would be moved aside in turn.
        SettingsStore again(path);
        EXPECT_EQ(again.getIntegerForKey("coins"), 41) << c.name;
        EXPECT_EQ(again.movedAsidePath(), "") << c.name;
    }
}

TEST(SettingsStore, WhereNothingCanBeWrittenEveryFlushFails) {
    const std::string dir = testing_support::freshTempDir("store_nowhere");
    writeFile(dir + "/data", "a file where the data directory should be");
    engine::Log::clear();
    // The parent of this path is a regular file, so no database can be created below it. The store
    // still works in memory and reports the loss through persistent() and flush(). The blocking
    // file is not moved aside, as the last check shows.
    SettingsStore store(dir + "/data/settings.db");
    EXPECT_FALSE(store.persistent());
    store.setIntegerForKey("coins", 7);
    EXPECT_EQ(store.getIntegerForKey("coins"), 7) << "values are still seen in memory";
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(store.flush()) << "and stay unsaved";
    EXPECT_EQ(readFile(dir + "/data"), "a file where the data directory should be");
}

TEST(SettingsStore, AFlushTheDiskRefusesFailsAndTheNextOneTriesAgain) {
    const std::string path = testing_support::freshTempDir("store_full") + "/settings.db";
    SettingsStore store(path);
    store.setIntegerForKey("coins", 1);
    ASSERT_TRUE(store.flush());
    {
        // The limit lasts until the end of this block, so the reads and the retry below run with a
        // disk that accepts writes again.
        testing_support::FullDisk full;  // no file may grow
        store.setIntegerForKey("coins", 9999);
        store.setStringForKey("saveData", std::string(20000, '7'));
        EXPECT_FALSE(store.flush());
    }
    // Read through a second store on the same path, since the first one would answer 9999 from
    // memory.
    EXPECT_EQ(SettingsStore(path).getIntegerForKey("coins"), 1) << "nothing of the failed flush is on disk";
    // Nothing is set again before this flush, so it can only succeed in writing 9999 if the failed
    // one left its values pending.
    EXPECT_TRUE(store.flush()) << "the values were kept for the next flush";
    EXPECT_EQ(SettingsStore(path).getIntegerForKey("coins"), 9999);
}

TEST(SettingsStore, ADamagedPageIsFoundAtOpenBeforeAFlushCanBeLost) {
    // A database whose table page is damaged opens without complaint; written into, it would be
    // unreadable at the next open and the flushed value gone with it.
    const std::string path = testing_support::freshTempDir("store_damaged_page") + "/settings.db";
    std::filesystem::copy_file(testing_support::sourceDir() + "/fuzz/corpus/settings_store/damaged_page.db", path);
    {
        SettingsStore store(path);
        // The damage has to be noticed by the open itself. The value then goes into a fresh file
        // and is still there after the reopen.
        EXPECT_EQ(store.movedAsidePath(), path + ".broken-1");
        store.setIntegerForKey("coins", 77);
        ASSERT_TRUE(store.flush());
    }
    SettingsStore reopened(path);
    EXPECT_EQ(reopened.getIntegerForKey("coins"), 77);
    EXPECT_EQ(reopened.movedAsidePath(), "");
}

TEST(SettingsStore, NumbersBeyondAnIntReadAsTheNearestEnd) {
    const std::string path = testing_support::freshTempDir("store_int_range") + "/settings.db";
    SettingsStore store(path);
    // Each setter overwrites the same key with a float or a string, which is then read as an int.
    // Values too large or too small are clamped, NaN becomes 0, and fractions are cut toward zero,
    // so -12.7 gives -12 and not -13. Text is read up to its first non-digit; the 20-digit number
    // exceeds even 64 bits and must still clamp.
    const std::pair<std::function<void()>, int> cases[] = {
        {[&] { store.setFloatForKey("n", std::numeric_limits<float>::infinity()); }, INT_MAX},
        {[&] { store.setFloatForKey("n", -std::numeric_limits<float>::infinity()); }, INT_MIN},
        {[&] { store.setFloatForKey("n", std::numeric_limits<float>::quiet_NaN()); }, 0},
        {[&] { store.setFloatForKey("n", 3e9f); }, INT_MAX},
        {[&] { store.setFloatForKey("n", -12.7f); }, -12},
        {[&] { store.setStringForKey("n", "99999999999999999999"); }, INT_MAX},
        {[&] { store.setStringForKey("n", "-3000000000"); }, INT_MIN},
        {[&] { store.setStringForKey("n", "42 and more"); }, 42},
    };
    for (const auto& [store_value, expected] : cases) {
        store_value();
        EXPECT_EQ(store.getIntegerForKey("n"), expected);
    }
}
