// Touches in the room: a touch is a tap up to four moves and a drag from the fifth; a drop under the
// line at y 179 returns the item unused; taps on the lamp, the shower head and the pet.

#include "RoomFixture.h"

namespace room_test {
namespace {

using Touches = RoomTest;

// Plays touches at fixed points of the room and checks what they do to the record, the bottom item
// and the pet's face. The helpers drag and tap play a whole touch, while down, move and up let a
// test look at the state in between. Whether a touch uses the item depends on where it began, how
// many moves it made and where it ended. The later tests cover touches that act while held, such
// as the shower, and touches that are cancelled.
const engine::Vec2 kBottomItem(240, 90);
const engine::Vec2 kOnThePet(240, 330);

TEST_F(Touches, MilkFeedsOnlyWhenDroppedAtOrAboveTheLineAfterFiveMoves) {
    struct Case {
        int moves;
        float dropY;
        bool drinks;
    };
    // Each case sits on one edge of the rule. Four moves fail even over the pet, five moves fail
    // at y 178, and y 179 itself already counts as a feeding drop.
    const Case cases[] = {
        {4, 330, false},  // a tap
        {5, 178, false},  // under the line
        {5, 179, true},
        {12, 330, true},
    };
    for (const Case& c : cases) {
        settle();
        // The count is set anew for every case, since a feeding case takes one bottle: 3 becomes
        // 2.
        record()[104] = 3;
        ASSERT_NE(openRoom(), nullptr);
        const engine::Vec2 origin = room->bottomItem->getPosition();
        drag(kBottomItem, {240, c.dropY}, c.moves);
        EXPECT_EQ(record()[104], c.drinks ? 2 : 3) << c.moves << " moves to y " << c.dropY;
        EXPECT_EQ(room->bottomItem->getPosition(), origin) << "the bottle is back on the bar";
        EXPECT_FALSE(room->dragGesture().isDragging()) << "the touch is over, drag or tap";
    }
}

TEST_F(Touches, AShortTouchOnTheBottleLeavesNothingForTheNextLongOne) {
    record()[104] = 3;
    ASSERT_NE(openRoom(), nullptr);
    const engine::Vec2 origin = room->bottomItem->getPosition();
    // The finger ends on the pet, but two moves are too few for a drag. The bottle must also be
    // forgotten on release, or a later long touch could pick it up.
    drag(kBottomItem, kOnThePet, 2);
    EXPECT_FALSE(room->dragGesture().isDragging());
    EXPECT_EQ(room->dragGesture().getDraggedSprite(), nullptr);
    // A long swipe elsewhere neither carries the bottle nor feeds the pet.
    down({100, 500});
    // Six moves would be enough for a drag, so the bottle staying put shows that the starting
    // point decides and not the length of the swipe.
    for (int i = 1; i <= 6; ++i) {
        director()->stepFrame();
        move({100, 500 + 10.0f * i});
        EXPECT_EQ(room->bottomItem->getPosition(), origin);
    }
    up({100, 560});
    EXPECT_EQ(record()[104], 3);
    // Only a touch that starts on the bottle carries it.
    drag(kBottomItem, kOnThePet, 6);
    EXPECT_EQ(record()[104], 2);
}

TEST_F(Touches, TheItemFollowsTheFingerFromTheFifthMoveOnly) {
    record()[104] = 3;
    ASSERT_NE(openRoom(), nullptr);
    const engine::Vec2 origin = room->bottomItem->getPosition();
    down(kBottomItem);
    for (int i = 1; i <= 4; ++i) move(kBottomItem + engine::Vec2(0, 10.0f * i));
    EXPECT_EQ(room->bottomItem->getPosition(), origin);
    // On the fifth move the bottle jumps the whole 50 from the point where it was grabbed, not
    // just the 10 of this last move. The four earlier moves are held back but not lost.
    move(kBottomItem + engine::Vec2(0, 50));
    EXPECT_EQ(room->bottomItem->getPosition(), origin + engine::Vec2(0, 50));
    // The release is at y 140, below the line at 179, so the bottle goes back to its place.
    up(kBottomItem + engine::Vec2(0, 50));
    EXPECT_EQ(room->bottomItem->getPosition(), origin);
}

TEST_F(Touches, TappingTheLampSwitchesItEvenAfterFourMoves) {
    record()[recordSlot::currentRoom] = HelloWorld::kBedroom;
    record()[recordSlot::needEnergy] = 40;
    ASSERT_NE(openRoom(), nullptr);
    // Four small moves still make a tap, so a slightly shaky finger works the lamp. The first
    // touch sets sleepState to 1 and the tap after it sets it back to 0.
    drag(kBottomItem, kBottomItem + engine::Vec2(3, 3), 4);
    EXPECT_EQ(record()[recordSlot::sleepState], 1);
    EXPECT_EQ(soundCount("sound/sfxLampu.mp3"), 1);
    tap(kBottomItem);
    EXPECT_EQ(record()[recordSlot::sleepState], 0);
}

TEST_F(Touches, HoldingTheShowerHeadRunsTheShowerAndOpensNothing) {
    record()[recordSlot::currentRoom] = HelloWorld::kBathroom;
    ASSERT_NE(openRoom(), nullptr);
    const engine::Vec2 head = room->roomButton->getPosition() + engine::Vec2(0, 40);
    down(head);
    // The shower starts on the touch itself: the gesture counts as dragging before any move has
    // been made, unlike the bottle, which waits for the fifth.
    EXPECT_TRUE(room->dragGesture().isDragging());
    // This is a reference to the engine's own list of calls, so the check after the release also
    // sees the stopEffect added since.
    const auto& calls = engine::AudioEngine::getInstance()->calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const engine::AudioCall& c) { return c.file == "sound/sfxShower.mp3" && c.loop; }));
    frames(3);
    up(head);
    EXPECT_TRUE(
        std::any_of(calls.begin(), calls.end(), [](const engine::AudioCall& c) { return c.call == "stopEffect"; }));
    // The shower head belongs to the room button, so letting go of it must not count as a tap that
    // opens an overlay.
    EXPECT_FALSE(room->overlayMode);
}

TEST_F(Touches, ATouchTheSystemCancelsUsesNothingAndStopsTheShower) {
    record()[recordSlot::currentRoom] = HelloWorld::kBathroom;
    ASSERT_NE(openRoom(), nullptr);
    const engine::Vec2 head = room->roomButton->getPosition() + engine::Vec2(0, 40);
    down(head);
    ASSERT_TRUE(room->dragGesture().isDragging());
    frames(2);
    director()->getTouchDispatcher()->cancelAllTouches();
    const auto& calls = engine::AudioEngine::getInstance()->calls();
    EXPECT_TRUE(
        std::any_of(calls.begin(), calls.end(), [](const engine::AudioCall& c) { return c.call == "stopEffect"; }));
    // Stopping the sound is not enough: the repeating loopShower step must be unscheduled too, or
    // the water would go on without a finger.
    EXPECT_FALSE(room->isScheduled("loopShower"));

    settle();
    record()[104] = 3;
    ASSERT_NE(openRoom(), nullptr);
    const engine::Vec2 origin = room->bottomItem->getPosition();
    down(kBottomItem);
    // Eight moves of 30 carry the bottle from y 90 to y 330, onto the pet. A normal release there
    // would feed it, so the unchanged count shows that a cancel is not handled as a drop.
    for (int i = 1; i <= 8; ++i) move(kBottomItem + engine::Vec2(0, 30.0f * i));
    director()->getTouchDispatcher()->cancelAllTouches();
    EXPECT_EQ(room->bottomItem->getPosition(), origin) << "the bottle goes back on the bar";
    EXPECT_FALSE(room->dragGesture().isDragging());
    EXPECT_EQ(record()[104], 3) << "nothing was drunk";
}

TEST_F(Touches, TheBellyTickles) {
    ASSERT_NE(openRoom(), nullptr);
    tap({235, 280});
    EXPECT_EQ(room->petFace().getState().expression, 1);
    EXPECT_TRUE(room->petFace().getState().tickleActive);
}

TEST_F(Touches, ASleepingPetDoesNotFollowTheFinger) {
    record()[recordSlot::currentRoom] = HelloWorld::kBedroom;
    record()[recordSlot::sleepState] = 1;
    record()[recordSlot::needEnergy] = 40;
    ASSERT_NE(openRoom(), nullptr);
    down({100, 600});
    EXPECT_FALSE(room->petFace().getState().eyesFollowing);
    up({100, 600});

    // The slot is changed while the room is open and nothing is refreshed, so the sleep state has
    // to be read from the record when the next touch begins.
    record()[recordSlot::sleepState] = 0;
    down({100, 600});
    EXPECT_TRUE(room->petFace().getState().eyesFollowing);
    up({100, 600});
    EXPECT_FALSE(room->petFace().getState().eyesFollowing);
}

}  // namespace
}  // namespace room_test
