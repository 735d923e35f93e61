// The badge picture follows the achievement's flag in the record.

#include "engine/storage/SettingsStore.h"
#include "game/record/qwerty.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The store is pointed at a temporary file before the old instance is dropped, so an instance made
// afterwards starts from that path. This happens once for the suite, so flags set by one test are
// still there in the next.
class CatalogAchieveImageFromRecord : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::SettingsStore::setDefaultPath(testing_support::freshTempDir("catalog_badges") + "/settings.db");
        engine::SettingsStore::resetInstance();
    }
    static void TearDownTestSuite() { engine::SettingsStore::resetInstance(); }
};

TEST_F(CatalogAchieveImageFromRecord, EachIdReadsItsOwnFlag) {
    struct Case {
        int id, flag;
        const char* expected;
    };
    const Case cases[] = {
        {16630, 1, "achievement/achieve_drink_8.png"},  {16631, 2, "achievement/achieve_drink_3.png"},
        {16632, 0, "achievement/achieve_drink_8.png"},  {16642, 2, "achievement/achieve_heal_7.png"},
        {16668, 2, "achievement/achieve_game1_5.png"},  {16675, 1, "achievement/achieve_game2_8.png"},
        {16735, 2, "achievement/achieve_game12_6.png"},
    };
    // All flags are written before the first is read. Neighbours 16630, 16631 and 16632 hold 1, 2
    // and 0, so reading the entry next door would give a wrong picture.
    for (const Case& c : cases) qwerty::dataSet(c.id, c.flag);
    for (const Case& c : cases) EXPECT_EQ(qwerty::getAchieveImage(c.id), c.expected) << "id " << c.id;

    qwerty::dataSet(16630, 2);
    EXPECT_EQ(qwerty::getAchieveImage(16630), "achievement/achieve_drink_2.png");
}

TEST_F(CatalogAchieveImageFromRecord, IdsOutsideTheBlocksGetTheFallbackWhateverTheirEntry) {
    // These ids border the range 16629 to 16735. Even with the flag that unlocks a badge they get
    // the fallback.
    qwerty::dataSet(16628, 2);
    qwerty::dataSet(16736, 2);
    for (int id : {16628, 16736, 0, -1, 20000, INT_MIN, INT_MAX}) {
        EXPECT_EQ(qwerty::getAchieveImage(id), "achievement/achieve_drink_1.png") << "id " << id;
    }
}

}  // namespace
