// A long run of random fingers over every room: taps, drags and swipes anywhere, with the clock
// running and the host's minutes jumping. Whatever the player does, the room never crashes (the
// sanitizer build watches every access) and the needs stay within 0..100.

#include "RoomFixture.h"

#include <random>

namespace room_test {
namespace {

using Monkey = RoomTest;

TEST_F(Monkey, RandomFingersInEveryRoomKeepTheRoomWholeAndTheNeedsInRange) {
    std::mt19937 random(20261222);
    std::uniform_real_distribution<float> x(0, 480), y(0, 800);
    std::uniform_int_distribution<int> moves(0, 14), pause(0, 20), percent(0, 99);
    const int rooms[] = {HelloWorld::kKitchen, HelloWorld::kMedicRoom, HelloWorld::kBedroom, HelloWorld::kFamilyRoom,
                         HelloWorld::kBathroom};
    std::size_t effects = 0;
    for (int shownRoom : rooms) {
        settle();
        record()[recordSlot::currentRoom] = shownRoom;
        record()[recordSlot::dirtClock] = 10;  // dirty, so the soap has work
        for (int id = 103; id <= 110; ++id) record()[id] = 2;
        for (int id = 171; id <= 175; ++id) record()[id] = 2;
        record()[recordSlot::selectedMilk] = 104;
        record()[recordSlot::selectedPotion] = 172;
        ASSERT_NE(openRoom(), nullptr);
        for (int gesture = 0; gesture < 400; ++gesture) {
            // A third of the gestures start on the bottom bar's item, where the care actions begin.
            const engine::Vec2 from = percent(random) < 33 ? engine::Vec2(240, 90) : engine::Vec2(x(random), y(random));
            const engine::Vec2 to = percent(random) < 50 ? engine::Vec2(240, 330) : engine::Vec2(x(random), y(random));
            drag(from, to, moves(random));
            frames(pause(random));
            if (percent(random) < 5) hostMinute += percent(random) * 10;
            if (percent(random) < 3) director()->getTouchDispatcher()->cancelAllTouches();
            ASSERT_FALSE(director()->isEnded());
            for (int need = recordSlot::needFood; need <= recordSlot::needFun; ++need) {
                ASSERT_GE(record()[need], 0) << "need " << need << " in room " << shownRoom;
                ASSERT_LE(record()[need], 100) << "need " << need << " in room " << shownRoom;
            }
        }
        effects += engine::AudioEngine::getInstance()->calls().size();
    }
    EXPECT_GT(effects, 200u) << "the fingers reached the room's buttons and items";
}

}  // namespace
}  // namespace room_test
