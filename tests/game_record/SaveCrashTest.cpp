// A save killed at any moment leaves either the previous whole save or the new whole save on disk:
// never a save flag without its text, never a mix of two saves, never older than a save reported done.

#include "FreshRecord.h"

#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/record/RecordText.h"
#include "game/record/qwerty.h"
#include "support/CrashRounds.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

/// Save number g > 0 holds g * 20000 + i in entry i (negative in odd entries), the transient slots
/// aside, so one field tells the save and every other field must agree with it. Save 0 is the new
/// player's record.
int savedValue(int save, int i) {
    int value = save * qwerty::kRecordSize + i;
    return i % 2 ? -value : value;
}

int saveNumberOf(const int* record) { return record[0] >= qwerty::kRecordSize ? record[0] / qwerty::kRecordSize : 0; }

/// Starts (loading the last save or making a new record), then saves for ever; reports the number
/// of each save on disk through the pipe, the start first.
[[noreturn]] void saveForever(int report) {
    qwerty* q = new FreshRecord();
    int save = saveNumberOf(q->record);
    for (;;) {
        if (write(report, &save, sizeof save) != sizeof save) _exit(2);
        ++save;
        for (int i = 0; i < qwerty::kRecordSize; ++i) q->record[i] = savedValue(save, i);
        q->saveData();
        engine::Log::clear();
    }
}

struct OnDisk {
    std::string fault;        // empty when the store holds one whole save, or none
    std::optional<int> save;  // its number
};

OnDisk readStore(const std::string& path) {
    engine::SettingsStore store(path);
    bool flag = store.getBoolForKey("thereSave");
    std::string text = store.getStringForKey("saveData");
    if (!flag) return {text.empty() ? "" : "a text without the save flag", {}};
    if (text.empty()) return {"the save flag without a text", {}};
    if (std::count(text.begin(), text.end(), '|') != qwerty::kRecordSize - 1) return {"a cut text", {}};
    std::vector<int> r(qwerty::kRecordSize);
    recordFromText(text, r.data(), qwerty::kRecordSize);
    int save = saveNumberOf(r.data());
    if (save == 0) {
        bool whole = r[0] == 1 && r[3] == 500 && r[16] == -900;
        return {whole ? "" : "a damaged new record", 0};
    }
    for (int i = 0; i < qwerty::kRecordSize; ++i) {
        if (i >= 17015 && i <= 17026) continue;
        if (r[i] != savedValue(save, i)) return {"entry " + std::to_string(i) + " from another save", save};
    }
    return {"", save};
}

}  // namespace

TEST(SaveCrash, ASaveKilledAtAnyMomentLeavesOneWholeSave) {
    using Clock = std::chrono::steady_clock;
    const std::string path = testing_support::freshTempDir("record_crash") + "/settings.db";
    engine::SettingsStore::setDefaultPath(path);
    engine::SettingsStore::resetInstance();
    std::mt19937 random(20240611);
    double saveMicros = 3000;  // how long a save takes here, learnt as the saves are reported
    const int kills = testing_support::crashKills(120);
    for (int round = 0; round < kills; ++round) {
        // Every other round is a first start on an empty store.
        bool firstStart = round % 2 == 0;
        if (firstStart) {
            for (const char* suffix : {"", "-wal", "-shm", "-journal"}) std::filesystem::remove(path + suffix);
        }
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            saveForever(report[1]);
        }
        close(report[1]);

        // Let the child report 0..3 saves done, then kill it at a random point of the next one.
        int reports = std::uniform_int_distribution<int>(0, 3)(random);
        std::optional<int> lastDone;
        Clock::time_point last = Clock::now();
        for (int n = 0; n < reports; ++n) {
            int save = 0;
            ASSERT_EQ(read(report[0], &save, sizeof save), static_cast<ssize_t>(sizeof save)) << "the child died";
            Clock::time_point now = Clock::now();
            if (n > 0) saveMicros = std::chrono::duration<double, std::micro>(now - last).count();
            last = now;
            lastDone = save;
        }
        auto micros = std::uniform_real_distribution<double>(0, 1.2 * saveMicros)(random);
        usleep(static_cast<useconds_t>(micros));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(report[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended on its own";

        OnDisk disk = readStore(path);
        ASSERT_EQ(disk.fault, "") << "round " << round;
        if (lastDone) {
            ASSERT_TRUE(disk.save.has_value()) << "round " << round << ": a reported save is gone";
            EXPECT_GE(*disk.save, *lastDone) << "round " << round << ": an older save than one reported done";
        }
    }

    // A start after the last kill loads what is on disk, not zeros.
    OnDisk disk = readStore(path);
    engine::SettingsStore::resetInstance();
    FreshRecord* start = new FreshRecord();
    const int* r = start->record;
    if (!disk.save || *disk.save == 0) {
        EXPECT_EQ(r[0], 1);
        EXPECT_EQ(r[3], 500);
    } else {
        EXPECT_EQ(saveNumberOf(r), *disk.save);
        EXPECT_EQ(r[1001], savedValue(*disk.save, 1001));  // an entry no range holds
    }
    start->release();
    engine::SettingsStore::resetInstance();
}
