/*
 * Checks the text form of the record: decimal entries joined by '|'. The RecordTest cases write
 * through the fixture's pointer into the shared record and then save, load or convert it, while
 * the RecordText cases parse odd texts into a vector of their own and touch no store.
 */
#include "RecordFixture.h"

#include "engine/base/Log.h"
#include "game/record/NewPlayerRecord.h"
#include "game/record/RecordText.h"

#include <climits>
#include <cstdlib>
#include <vector>

namespace {

// Prefills every entry with 12345, so an entry the parser left alone can be told from one it set,
// even to 0.
std::vector<int> loaded(const std::string& text) {
    std::vector<int> record(qwerty::kRecordSize, 12345);
    recordFromText(text, record.data(), qwerty::kRecordSize);
    return record;
}

// Gives count numbered fields and then last, count + 1 in all: fields(2, "77") is "0|1|77".
std::string fields(int count, const std::string& last = "") {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::to_string(i) + "|";
    return text + last;
}

}  // namespace

TEST_F(RecordTest, TheWholeRecordSurvivesASaveAndALoad) {
    // The fixed seed repeats the same values in each run; mrand48 covers the whole signed 32-bit
    // range.
    srand48(7);
    for (int i = 0; i < qwerty::kRecordSize; ++i) record[i] = static_cast<int>(mrand48());
    fillNewPlayerRecord(record, NewPlayerDraws::fixed, 0);  // the entries with ranges hold legal values
    record[16] = -900;
    record[100] = INT_MIN;
    record[101] = INT_MAX;
    record[102] = 0;
    // A copy is needed because record points at the live entries, which are zeroed and loaded
    // again below.
    std::vector<int> saved(record, record + qwerty::kRecordSize);
    engine::Log::clear();
    qwerty::sharedQwerty()->saveData();

    engine::SettingsStore& store = *engine::SettingsStore::getInstance();
    std::string text = store.getStringForKey("saveData");
    EXPECT_TRUE(store.getBoolForKey("thereSave"));
    // Together these four checks rule out an empty field anywhere, which a load would skip and so
    // keep the old entry.
    EXPECT_EQ(text.find_first_not_of("0123456789-|"), std::string::npos);
    EXPECT_NE(text.front(), '|');
    EXPECT_NE(text.back(), '|');
    EXPECT_EQ(text.find("||"), std::string::npos);
    ASSERT_FALSE(engine::Log::lines().empty());
    EXPECT_EQ(engine::Log::lines().back(), "saveStr " + text);

    // The text is on disk, not only in the store's memory.
    engine::SettingsStore::resetInstance();
    // Zeroing first proves that the values compared below come from the load.
    std::fill(record, record + qwerty::kRecordSize, 0);
    qwerty::sharedQwerty()->loadData();
    for (int i = 0; i < qwerty::kRecordSize; ++i) {
        // The transient slots 17015 to 17026 come back as 0, whatever they held at the save.
        int expected = (i >= 17015 && i <= 17026) ? 0 : saved[i];
        ASSERT_EQ(record[i], expected) << "entry " << i;
    }
    EXPECT_EQ(engine::Log::lines().back(), "loader " + text);
}

TEST_F(RecordTest, TheTextHasOneSignedDecimalPerEntry) {
    record[0] = 1;
    record[1] = -900;
    record[2] = 0;
    record[3] = 2000000000;
    std::string text = recordToText(record, qwerty::kRecordSize);
    EXPECT_EQ(text.substr(0, 21), "1|-900|0|2000000000|0");
    EXPECT_EQ(std::count(text.begin(), text.end(), '|'), qwerty::kRecordSize - 1);
}

TEST(RecordText, DamagedTextsLoadFieldByField) {
    // The record starts at 12345 everywhere: an entry without a number in its field keeps that.
    constexpr int kept = 12345;
    struct Case {
        std::string text;
        std::vector<std::pair<int, int>> entries;  // (index, value)
    };
    // A field gives its leading number, so "12abc" loads as 12 and "3.9" as 3. One with no number,
    // such as "x", "--1" or nothing, leaves the entry as it was. Values beyond int stop at INT_MIN
    // or INT_MAX, and fields past entry 19999 are dropped.
    const Case cases[] = {
        {"", {{0, kept}, {1, kept}, {19999, kept}}},
        {"5|7", {{0, 5}, {1, 7}, {2, kept}, {19999, kept}}},
        {"1|2|3", {{0, 1}, {1, 2}, {2, 3}, {3, kept}, {19999, kept}}},
        {"12abc|x|-3|", {{0, 12}, {1, kept}, {2, -3}, {3, kept}, {19999, kept}}},
        {"|5", {{0, kept}, {1, 5}, {2, kept}}},
        {" 42|+7|--1|-|4 2", {{0, 42}, {1, 7}, {2, kept}, {3, kept}, {4, 4}, {5, kept}}},
        {"-0|00012|3.9", {{0, 0}, {1, 12}, {2, 3}, {3, kept}}},
        {"2147483647|2147483648|-2147483648|-99999999999999999999|77",
         {{0, INT_MAX}, {1, INT_MAX}, {2, INT_MIN}, {3, INT_MIN}, {4, 77}, {5, kept}}},
        {fields(19999, "77"), {{19998, 19998}, {19999, 77}}},
        {fields(20005, "9"), {{19998, 19998}, {19999, 19999}}},
    };
    for (const Case& c : cases) {
        std::vector<int> record = loaded(c.text);
        for (const auto& [index, value] : c.entries) {
            EXPECT_EQ(record[index], value) << "text \"" << c.text.substr(0, 40) << "\" entry " << index;
        }
    }
}

TEST(RecordText, OneHugeNumberLoadsInOnePass) {
    // Ten million digits as the last field: read once, not once for every later entry.
    const std::string text = "5|" + std::string(10'000'000, '7');
    std::vector<int> record = loaded(text);
    EXPECT_EQ(record[0], 5);
    EXPECT_EQ(record[1], INT_MAX);
    EXPECT_EQ(record[19999], 12345);
}

// The 8s on both sides, at 17014 and 17027, pin the cleared range to exactly its twelve slots.
TEST_F(RecordTest, LoadingClearsTheTransientSlots) {
    std::vector<int> saved(qwerty::kRecordSize, 8);
    saved[0] = 3;
    engine::SettingsStore::getInstance()->setStringForKey("saveData", recordToText(saved.data(), qwerty::kRecordSize));
    qwerty::sharedQwerty()->loadData();
    EXPECT_EQ(record[0], 3);
    EXPECT_EQ(record[17014], 8);
    for (int k = 17015; k <= 17026; ++k) EXPECT_EQ(record[k], 0) << k;
    EXPECT_EQ(record[17027], 8);
}
