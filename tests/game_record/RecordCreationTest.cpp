// What a start makes of the settings store: a new player's record, or the saved one.

#include "FreshRecord.h"

#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/record/NewPlayerRecord.h"
#include "game/record/RecordSlots.h"
#include "game/record/RecordText.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Gives each test its own settings file and at most one live record in fresh. The default path is
// set before the shared store is dropped, so the next getInstance opens the new file. Tests that
// release the record themselves set fresh to null, or TearDown would release it a second time.
class RecordCreation : public ::testing::Test {
protected:
    void SetUp() override {
        path = testing_support::freshTempDir("record_start") + "/settings.db";
        engine::SettingsStore::setDefaultPath(path);
        engine::SettingsStore::resetInstance();
    }
    void TearDown() override {
        if (fresh) fresh->release();
        engine::SettingsStore::resetInstance();
    }
    // Makes a record from whatever the store holds now. The returned pointer reaches into fresh
    // and is good only until that is released; an earlier record must be released first, since
    // fresh is simply overwritten.
    const int* start() {
        fresh = new FreshRecord();
        return fresh->record;
    }
    /// The next start of the game over what is on disk now.
    void restart() {
        // The shared store is dropped as well, so the new record reads the file and not values
        // still in memory. Pointers from an earlier start() are stale afterwards; use
        // fresh->record.
        fresh->release();
        engine::SettingsStore::resetInstance();
        start();
    }
    // Writes a save without a "saveCheck" entry. The flush puts it on disk, where a later store
    // can read it.
    void storeSave(const std::string& text) {
        engine::SettingsStore& store = *engine::SettingsStore::getInstance();
        store.setBoolForKey("thereSave", true);
        store.setStringForKey("saveData", text);
        ASSERT_TRUE(store.flush());
    }

    std::string path;
    FreshRecord* fresh = nullptr;
};

}  // namespace

TEST(RecordSingleton, ExistsOnce) { EXPECT_EQ(qwerty::sharedQwerty(), qwerty::sharedQwerty()); }

TEST_F(RecordCreation, FirstStartMakesTheNewPlayersRecordAndSavesIt) {
    const int* r = start();
    // Pairs of entry and value. Entries 21 to 27 are left out because they vary from one new
    // player to the next; they are checked by range further down.
    const int expected[][2] = {
        {0, 1},     {1, 0},      {2, 100},    {3, 500},   {4, 43},     {6, 100},   {7, 100},  {8, 100},  {9, 100},
        {10, 10},   {11, 10},    {13, 0},     {15, 0},    {16, -900},  {28, -1},   {29, 204}, {30, -1},  {31, 16567},
        {32, 260},  {43, 304},   {44, 308},   {45, 313},  {46, 305},   {47, 312},  {53, 354}, {57, 354}, {63, 456},
        {64, 460},  {65, 465},   {66, 457},   {67, 464},  {73, 506},   {77, 506},  {83, 805}, {84, 648}, {85, 729},
        {86, 4771}, {87, 16498}, {88, 5572},  {89, 7973}, {90, 13975}, {91, 9974}, {92, 607}, {108, 0},  {16376, 1},
        {16377, 0}, {16965, 0},  {17016, -1}, {17022, 0},
    };
    for (const auto& [k, v] : expected) EXPECT_EQ(r[k], v) << "entry " << k;
    // Many of these ids are also values in the table above, such as 805 in entry 83: what a new
    // player wears or uses must be owned too.
    for (int id : {204, 260, 304, 305, 308, 312,  313,  354,  456,  457,   460,   464,   465,
                   506, 607, 648, 729, 805, 4771, 5572, 7973, 9974, 13975, 16567, 16498, 17021})
        EXPECT_EQ(r[id], 1) << "owned item " << id;
    EXPECT_GE(r[21], 1);
    EXPECT_LE(r[21], 4);
    EXPECT_TRUE(r[22] == 998 || r[22] == 999);
    // Entries 23 to 25 hold 1, 2 and 3 in some order, so a sorted copy is compared.
    std::vector<int> order(r + 23, r + 26);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_NE(r[26], r[27]);
    for (int k : {26, 27}) {
        EXPECT_GE(r[k], 104);
        EXPECT_LE(r[k], 108);
    }
    engine::SettingsStore& shared = *engine::SettingsStore::getInstance();
    EXPECT_TRUE(shared.getBoolForKey("newUser_102"));
    EXPECT_TRUE(shared.getBoolForKey("newUser_101"));

    // What the first start committed to disk: one save of 20000 fields.
    engine::SettingsStore disk(path);
    EXPECT_TRUE(disk.getBoolForKey("thereSave"));
    std::string text = disk.getStringForKey("saveData");
    // Separators stand between fields, so 20000 fields have 19999 of them.
    EXPECT_EQ(std::count(text.begin(), text.end(), '|'), qwerty::kRecordSize - 1);
    std::vector<int> fields(qwerty::kRecordSize);
    recordFromText(text, fields.data(), qwerty::kRecordSize);
    EXPECT_EQ(fields[3], 500);
    EXPECT_EQ(fields[16], -900);
}

TEST_F(RecordCreation, AStartWithASaveLoadsItAndClearsTheTransientSlots) {
    std::vector<int> saved(qwerty::kRecordSize);
    // Nearly every entry gets a value of its own, with some negative (700 holds -700, 701 holds
    // 701), so a shifted or sign-losing load shows up.
    for (int i = 0; i < qwerty::kRecordSize; ++i) saved[i] = i % 7 == 0 ? -i : i;
    // The slots with a range hold legal values, so nothing of this save is clamped.
    std::fill(saved.begin(), saved.begin() + 110, 0);
    fillNewPlayerRecord(saved.data(), NewPlayerDraws::fixed, 0);
    saved[recordSlot::coins] = 123456;
    saved[recordSlot::currentRoom] = 46;
    saved[recordSlot::dirtClock] = -42;
    saved[recordSlot::wornHat] = 6001;
    storeSave(recordToText(saved.data(), qwerty::kRecordSize));
    const int* r = start();
    for (int i = 0; i < qwerty::kRecordSize; ++i) {
        // Entries 17015 to 17026 are not carried over from a save: they load as 0, except 17016,
        // which loads as -1.
        bool transient = i >= 17015 && i <= 17026;
        int expected = i == 17016 ? -1 : transient ? 0 : saved[i];
        ASSERT_EQ(r[i], expected) << "entry " << i;
    }
    EXPECT_TRUE(engine::SettingsStore::getInstance()->getBoolForKey("newUser_102"));
    // Only a first start sets this flag; a start with a save leaves it unset.
    EXPECT_FALSE(engine::SettingsStore::getInstance()->getBoolForKey("newUser_101"));
}

TEST_F(RecordCreation, BadSaveTextsLoadTheNewPlayersValuesWhereTheyGiveNoNumber) {
    // The record a save with no usable number should give. The preview slot is set after the loop
    // so that the zeroing cannot undo its -1.
    std::vector<int> newPlayer(qwerty::kRecordSize, 0);
    fillNewPlayerRecord(newPlayer.data(), NewPlayerDraws::fixed, 0);
    for (int k = recordSlot::transientSlot; k <= recordSlot::lastTransientSlot; ++k) newPlayer[k] = 0;
    newPlayer[recordSlot::previewItem] = -1;
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::pair<int, int>> entries;  // (index, value); every other entry: the new player's
    };
    // A field without a number keeps the new player's value, and a number out of range moves to
    // the nearest legal one. In "x|12|y|-|7", x leaves entry 0 at 1, 12 is taken for entry 1, and
    // the 7 for entry 4 is raised to 43. In the last case entry 4 comes down from 2147483647 to 47
    // and entry 6 from 101 to 100.
    const Case cases[] = {
        {"garbage", "the cat sat on the keyboard", {}},
        {"two fields", "5|7", {{0, 5}, {1, 7}}},
        {"separators only", "|||||||", {}},
        {"numbers among junk", "x|12|y|-|7", {{1, 12}, {4, 43}}},
        {"all zeros",
         "0|0|0|0|0|0|0|0|0|0",
         {{0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 43}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}}},
        {"beyond every range",
         "-3|-1|0|-50|2147483647|0|101|-1|200|-2147483648",
         {{0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 47}, {5, 0}, {6, 100}, {7, 0}, {8, 100}, {9, 0}}},
    };
    for (const Case& c : cases) {
        // The framework runs SetUp once per test, so each case calls it again to avoid inheriting
        // the files of the case before.
        SetUp();
        storeSave(c.text);
        const int* r = start();
        std::vector<int> expected = newPlayer;
        // This slot depends on the clock, so the loaded value is copied and the comparison passes
        // for it by design.
        expected[recordSlot::lastSeenMinute] = r[recordSlot::lastSeenMinute];  // the host's minute now
        for (const auto& [index, value] : c.entries) expected[index] = value;
        for (int i = 0; i < qwerty::kRecordSize; ++i) ASSERT_EQ(r[i], expected[i]) << c.name << ": entry " << i;
        fresh->release();
        // If an assertion above fails, fresh is still set and TearDown releases it.
        fresh = nullptr;
        engine::SettingsStore::resetInstance();
    }
}

TEST_F(RecordCreation, LoadedIdsOutsideTheirTablesTakeTheNewPlayersIds) {
    struct Case {
        int slot;
        int saved;
        int loads;
    };
    // Each slot has its own legal range: 354 is a new player's value in entry 53 but no wall
    // colour, so 312 takes its place. Not all slots fall back to the new player's value: a
    // tutorial step of 7 loads as 2, though a new player has 0.
    const Case cases[] = {
        {recordSlot::selectedMilk, 0, -1},
        {recordSlot::selectedPotion, 170, -1},
        {recordSlot::soapColour, INT_MIN, 204},
        {recordSlot::lampColour, 16610, 16567},
        {recordSlot::showerColour, 0, 260},
        {recordSlot::wornHair, 769, 805},
        {recordSlot::wornTops, -1, 13975},
        {recordSlot::wallColour + 4, 354, 312},
        {recordSlot::floorPattern, INT_MAX, 506},
        {recordSlot::drinkPace, 9, 4},
        {recordSlot::sleepState, -2, 0},
        {recordSlot::tutorialStep, 7, 2},
        // Legal values load as they are.
        {recordSlot::wornShoes, 4800, 4800},
        {recordSlot::wallColour + 2, 350, 350},
        {recordSlot::floorColour + 1, 505, 505},
    };
    std::vector<int> saved(qwerty::kRecordSize, 0);
    fillNewPlayerRecord(saved.data(), NewPlayerDraws::fixed, 0);
    // All the values go into one save, so a bad entry must not disturb the legal ones beside it.
    for (const Case& c : cases) saved[c.slot] = c.saved;
    storeSave(recordToText(saved.data(), qwerty::kRecordSize));
    const int* r = start();
    for (const Case& c : cases) EXPECT_EQ(r[c.slot], c.loads) << "slot " << c.slot << " saved as " << c.saved;
}

TEST_F(RecordCreation, ALoadDrawsNothingFromTheRandomStream) {
    storeSave("5|7");
    srand48(99);
    // This is the first number after seeding with 99. After the same seeding and a load, the next
    // draw must still be that number; one draw during the load would move the stream on.
    const long expected = lrand48();
    srand48(99);
    start();
    EXPECT_EQ(lrand48(), expected);
}

namespace {

/// Replaces every copy of `from` in the file by `to` (same length): damage SQLite cannot see.
int damageBytes(const std::string& file, const std::string& from, const std::string& to) {
    // Works on the raw bytes and returns how many copies were changed, so a caller can assert that
    // there was any damage. The store must be closed first.
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    int copies = 0;
    for (std::size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + 1), ++copies)
        bytes.replace(at, to.size(), to);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // function returns.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return copies;
}

}  // namespace

TEST_F(RecordCreation, ADamagedSaveIsKeptAsideAndTheLastGoodSaveComesBack) {
    constexpr int kMarker = 123456789;  // an entry no other number in the store contains
    // Which save the start should come back with. Coins tell them apart: 777 in the last good
    // save, 888 in the latest, 500 for a new player.
    enum class Keeps { lastGood, latest, newPlayer };
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> damage;
        Keeps loads;
    };
    // Makes a damage step that stores a wrong value under one key through a store of its own. Key
    // and value are captured by copy because the step runs long after this call has returned.
    auto set = [](const std::string& key, engine::SettingsStore::Value value) {
        return [key, value](const std::string& file) {
            engine::SettingsStore store(file);
            store.set(key, value);
            ASSERT_TRUE(store.flush());
        };
    };
    // Damage to the text or its check costs the latest save, and the last good one is used. A
    // wrong save flag alone does not: text and check are intact, so the latest still loads.
    // Without a ".lastgood" file there is nothing to fall back on and a new player's record
    // results.
    const Case cases[] = {
        {"bytes of the text changed",
         [](const std::string& file) { ASSERT_GT(damageBytes(file, std::to_string(kMarker), "923456789"), 0); },
         Keeps::lastGood},
        {"the text under an integer type", set("saveData", 5), Keeps::lastGood},
        {"the check under an integer type", set("saveCheck", 5), Keeps::lastGood},
        {"an empty text", set("saveData", std::string()), Keeps::lastGood},
        {"the save flag as the text yes", set("thereSave", std::string("yes")), Keeps::latest},
        {"the save flag as false", set("thereSave", false), Keeps::latest},
        {"the file is not a database",
         [](const std::string& file) { ASSERT_EQ(damageBytes(file, "SQLite format 3", "garbage-garbage"), 1); },
         Keeps::lastGood},
        {"no last good save kept",
         [](const std::string& file) {
             std::filesystem::remove(file + ".lastgood");
             ASSERT_GT(damageBytes(file, std::to_string(kMarker), "923456789"), 0);
         },
         Keeps::newPlayer},
    };
    for (const Case& c : cases) {
        SetUp();
        int* r = const_cast<int*>(start());  // a first start; then a game played and saved
        // These entries differ from a new player's, so the checks below can tell a recovered save
        // from a fresh record.
        r[recordSlot::tutorialStep] = 2;
        r[recordSlot::coins] = 777;
        r[649] = 1;  // an owned outfit
        r[5000] = kMarker;
        ASSERT_TRUE(fresh->saveData());
        restart();  // this start finds the save intact and keeps it as the last good one
        ASSERT_EQ(fresh->record[recordSlot::coins], 777);
        // Saved after the last good copy was taken, so only the latest save has 888.
        fresh->record[recordSlot::coins] = 888;
        ASSERT_TRUE(fresh->saveData());
        // Record and store are both let go before the file is changed behind their back.
        fresh->release();
        fresh = nullptr;
        engine::SettingsStore::resetInstance();

        c.damage(path);
        // Cleared so that the log search below sees only lines from the start after the damage.
        engine::Log::clear();
        const int* loaded = start();
        const int coins = c.loads == Keeps::lastGood ? 777 : c.loads == Keeps::latest ? 888 : 500;
        EXPECT_EQ(loaded[recordSlot::coins], coins) << c.name;
        // Both saves hold step 2 and the outfit, so these two are lost only when a new player's
        // record is made.
        EXPECT_EQ(loaded[recordSlot::tutorialStep], c.loads == Keeps::newPlayer ? 0 : 2) << c.name;
        EXPECT_EQ(loaded[649], c.loads == Keeps::newPlayer ? 0 : 1) << c.name;
        EXPECT_TRUE(std::filesystem::exists(path + ".broken-1")) << c.name << ": the damaged file is kept aside";
        const auto& lines = engine::Log::lines();
        // rfind with position 0 matches only at the start of the line.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.rfind("the saved record is damaged", 0) == 0;
        })) << c.name;

        // The store holds an intact save again: the next start loads it without a word.
        restart();
        EXPECT_EQ(fresh->record[recordSlot::coins], coins) << c.name;
        // The first damaged file is still there as ".broken-1", so a second one set aside would
        // show as ".broken-2".
        EXPECT_FALSE(std::filesystem::exists(path + ".broken-2")) << c.name;
        fresh->release();
        fresh = nullptr;
        engine::SettingsStore::resetInstance();
    }
}

TEST_F(RecordCreation, ASaveWithoutACheckLoadsAsItIs) {
    storeSave("5|7");  // written before saves had a check
    const int* r = start();
    EXPECT_EQ(r[0], 5);
    // A check that is absent does not count as damage, unlike one stored under the wrong type in
    // the test above.
    EXPECT_FALSE(std::filesystem::exists(path + ".broken-1"));
}
