// A save killed at any moment leaves either the previous whole save or the new whole save on disk:
// never a save flag without its text, never a mix of two saves.

#include "FreshRecord.h"

#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/record/RecordText.h"
#include "game/record/qwerty.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kKills = 120;

/// Save number g holds g * 20000 + i in entry i (negative in odd entries), the transient slots
/// aside, so one field tells the save and every other field must agree with it.
int savedValue(int save, int i) {
    int value = save * qwerty::kRecordSize + i;
    return i % 2 ? -value : value;
}

[[noreturn]] void saveForever() {
    qwerty* q = new FreshRecord();  // loads the last save, or makes and saves a new record
    int save = q->record[0] >= qwerty::kRecordSize ? q->record[0] / qwerty::kRecordSize : 0;
    for (;;) {
        ++save;
        for (int i = 0; i < qwerty::kRecordSize; ++i) q->record[i] = savedValue(save, i);
        q->saveData();
        engine::Log::clear();
    }
}

/// Empty when the store holds one whole save (or none at all), else what is wrong.
std::string checkStore(const std::string& path, int* savesSeen) {
    engine::SettingsStore store(path);
    bool flag = store.getBoolForKey("thereSave");
    std::string text = store.getStringForKey("saveData");
    if (!flag) return text.empty() ? "" : "a text without the save flag";
    if (text.empty()) return "the save flag without a text";
    if (std::count(text.begin(), text.end(), '|') != qwerty::kRecordSize - 1) return "a cut text";
    std::vector<int> r(qwerty::kRecordSize);
    recordFromText(text, r.data(), qwerty::kRecordSize);
    if (r[0] < qwerty::kRecordSize) {  // the new record of the first start
        return r[0] == 1 && r[3] == 500 && r[16] == -900 ? "" : "a damaged new record";
    }
    int save = r[0] / qwerty::kRecordSize;
    for (int i = 0; i < qwerty::kRecordSize; ++i) {
        if (i >= 17015 && i <= 17026) continue;
        if (r[i] != savedValue(save, i)) return "entry " + std::to_string(i) + " from another save";
    }
    ++*savesSeen;
    return "";
}

}  // namespace

TEST(SaveCrash, ASaveKilledAtAnyMomentLeavesOneWholeSave) {
    const std::string path = testing_support::freshTempDir("record_crash") + "/settings.db";
    engine::SettingsStore::setDefaultPath(path);
    engine::SettingsStore::resetShared();
    std::mt19937 random(20240611);
    // Every other round is a first start on an empty store, killed around its first save; the
    // others go on from the last save and are killed among many saves.
    std::uniform_int_distribution<int> killFirstStartAfterMicros(0, 8000);
    std::uniform_int_distribution<int> killAfterMicros(5000, 80000);
    int wholeSaves = 0;
    for (int round = 0; round < kKills; ++round) {
        bool firstStart = round % 2 == 0;
        if (firstStart) {
            std::filesystem::remove(path);
            std::filesystem::remove(path + "-journal");
        }
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever();
        int micros = firstStart ? killFirstStartAfterMicros(random) : killAfterMicros(random);
        usleep(static_cast<useconds_t>(micros));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended on its own";
        std::string fault = checkStore(path, &wholeSaves);
        ASSERT_EQ(fault, "") << "after kill " << round;
    }
    // Many kills landed after saves had been made, not only before the first one.
    EXPECT_GT(wholeSaves, kKills / 8);

    // A start after the last kill loads that save (a later one or the new record), not zeros.
    engine::SettingsStore::resetShared();
    FreshRecord* start = new FreshRecord();
    const int* r = start->record;
    if (r[0] < qwerty::kRecordSize) {
        EXPECT_EQ(r[0], 1);
        EXPECT_EQ(r[3], 500);
    } else {
        EXPECT_EQ(r[1], -(r[0] + 1));
    }
    start->release();
    engine::SettingsStore::resetShared();
}
