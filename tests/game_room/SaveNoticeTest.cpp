// A save the disk refuses: the room tells the player once, the back key keeps the game open, and
// the next save tries again.

#include "RoomFixture.h"

#include "engine/storage/SettingsStore.h"
#include "game/room/SaveNotice.h"
#include "support/FullDisk.h"

namespace room_test {
namespace {

using SaveNoticeTest = RoomTest;

int noticesShown(engine::Node* node) {
    int count = 0;
    if (auto* label = dynamic_cast<engine::LabelBMFont*>(node); label && label->getString() == SaveNotice::kText)
        ++count;
    for (engine::Node* child : node->getChildren()) count += noticesShown(child);
    return count;
}

TEST_F(SaveNoticeTest, ARefusedSaveIsToldOnceAndTheBackKeyKeepsTheGameOpen) {
    ASSERT_NE(openRoom(), nullptr);
    seconds(1);
    EXPECT_EQ(noticesShown(room), 0) << "saves that work say nothing";
    {
        testing_support::FullDisk full;
        record()[recordSlot::coins] = 4321;
        backKey();
        EXPECT_FALSE(director()->isEnded()) << "a game whose save failed stays open";
        seconds(1);
        EXPECT_EQ(noticesShown(room), 1);
        backKey();
        seconds(1);
        EXPECT_EQ(noticesShown(room), 1) << "told once per start";
    }
    seconds(10);
    EXPECT_EQ(noticesShown(room), 0) << "the notice goes away";
    backKey();  // the next save tries again, and this one is written
    EXPECT_TRUE(director()->isEnded());
    engine::SettingsStore disk(engine::SettingsStore::getInstance()->path());
    EXPECT_NE(disk.getStringForKey("saveData").find("|4321|"), std::string::npos);
}

}  // namespace
}  // namespace room_test
