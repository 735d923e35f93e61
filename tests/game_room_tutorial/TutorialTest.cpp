// The first-run tutorial in the room: the touch gate of every stage, the rooms the arrows must reach,
// the hand, OK tapped twice, the restart at stage 0, and the congratulation on the next room scene.

#include "engine/menu/MenuItem.h"
#include "game/room/Tutorial.h"
#include "support/RoomTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using testing_support::RoomTest;

// Plays the first-run tutorial by tapping and dragging at fixed points of the room, and checks
// after each step the stage, the hand, the bubble and the record. OK closes a bubble; then either
// the next bubble follows or the hand points at the one control that the touch gate lets through,
// and using it moves the stage on. The record's tutorial step stays 0 during the run, turns 1 at
// the last stage and 2 after the congratulation. The waits matter, since stages change only after
// animations and room changes have run.
const engine::Vec2 kOk(240, 597);
const engine::Vec2 kLeft(30, 347);
const engine::Vec2 kRight(450, 347);
const engine::Vec2 kBottomItem(240, 90);
const engine::Vec2 kRoomButton(69, 80);
const engine::Vec2 kOnThePet(240, 330);

class TutorialTest : public RoomTest {
protected:
    // The step is zeroed after the base set-up and before a test opens a room, so the room starts
    // the tutorial.
    void SetUp() override {
        RoomTest::SetUp();
        record()[recordSlot::tutorialStep] = 0;
    }
    Tutorial& tutorial() { return room->tutorial(); }
    int stage() { return tutorial().getStage(); }
    int roomNow() { return record()[recordSlot::currentRoom]; }
    // With no hand the result is (-1, -1), which near() rejects for both points checked below: it
    // lies 21.5 units left of (20.5, 40), just past the tolerance.
    engine::Vec2 handAt() { return tutorial().getHand() ? tutorial().getHand()->getPosition() : engine::Vec2(-1, -1); }
    /// The hand bobs up to 20 units off its point.
    static bool near(engine::Vec2 a, engine::Vec2 b) {
        // Half a unit more than the bobbing, so that rounding at its far end does not fail the
        // check.
        return std::abs(a.x - b.x) <= 20.5f && std::abs(a.y - b.y) <= 20.5f;
    }
    // Null when the bubble, its menu or the button is absent, so a caller must be sure that a
    // bubble exists.
    engine::MenuItem* okButton() {
        engine::Node* bubble = tutorial().getBubble();
        engine::Node* menu = bubble ? bubble->getChildByTag(Tutorial::kBubbleMenuTag) : nullptr;
        return menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(Tutorial::kOkTag)) : nullptr;
    }
    /// The bubble is up: OK, and wait for what follows.
    void ok(float wait = 1.0f) {
        seconds(0.4f);
        tap(kOk);
        seconds(wait);
    }
    void drinkTheMilk() {
        drag(kBottomItem, kOnThePet, 6);
        seconds(4);
    }
    /// Through the first stages to the bubble of stage 6, in the bathroom.
    void runToTheCold() {
        // Two OKs lead through stage 0 and 1 to the hand on the milk; drinking gives stage 2, the
        // bathroom stage 3, the soap stage 4, the room button's drag stage 5, and a last OK stage
        // 6.
        ok();
        ok(0.5f);
        drinkTheMilk();
        ok(0.5f);
        tap(kLeft);
        seconds(1.5f);
        drag(kBottomItem, kOnThePet, 600);
        seconds(1.5f);
        ASSERT_EQ(stage(), 4);
        // Pressed, moved and released by hand instead of with drag(), because time has to pass
        // over the pet while the finger is still down.
        down(kRoomButton);
        for (engine::Vec2 p : {engine::Vec2(100, 150), engine::Vec2(150, 250), engine::Vec2(200, 350),
                               engine::Vec2(210, 380), engine::Vec2(215, 380), engine::Vec2(220, 380)})
            move(p);
        seconds(0.5f);
        move({200, 390});
        seconds(0.3f);
        move({240, 390});
        seconds(0.3f);
        up({240, 390});
        seconds(3);
        ASSERT_EQ(stage(), 5);
        ok();
        ASSERT_EQ(stage(), 6);
    }
};

TEST_F(TutorialTest, StageZeroSetsUpAHungryPetInTheKitchenAndRefusesEveryTouch) {
    // Starts in another room with no milk, to show that stage 0 itself moves the player to the
    // kitchen and sets the milk to 5.
    record()[recordSlot::currentRoom] = HelloWorld::kBedroom;
    record()[110] = 0;
    openRoom();
    EXPECT_EQ(roomNow(), HelloWorld::kKitchen);
    EXPECT_EQ(room->roomShown, HelloWorld::kKitchen);
    EXPECT_EQ(record()[110], 5);
    EXPECT_EQ(record()[recordSlot::needFood], 10);
    EXPECT_EQ(record()[recordSlot::selectedMilk], 110);
    EXPECT_NE(stageChild(169), nullptr) << "the hunger sign";
    EXPECT_TRUE(room->popupShown);
    ASSERT_NE(stageChild(Tutorial::kDimTag), nullptr);
    seconds(0.4f);
    EXPECT_EQ(stageChild(Tutorial::kDimTag)->getOpacity(), 165);
    EXPECT_EQ(tutorial().getBubble()->getPosition(), engine::Vec2(240, 635));

    for (engine::Sprite* e : {room->leftArrow.get(), room->bottomItem.get(), room->shopButton.get()})
        EXPECT_FALSE(room->tutorialTouch(e));
    EXPECT_FALSE(room->tutorialTouch(nullptr));
    drag(kBottomItem, kOnThePet, 6);
    // The milk count is untouched, so the refused drag fed nothing to the pet.
    EXPECT_EQ(record()[110], 5);
}

TEST_F(TutorialTest, EachStageLetsThroughOnlyWhatTheHandPointsAt) {
    openRoom();
    ok();
    ASSERT_EQ(stage(), 1);
    ok(0.5f);
    EXPECT_FALSE(room->popupShown);
    EXPECT_EQ(stageChild(Tutorial::kDimTag), nullptr) << "the dimming is gone while the hand points";
    ASSERT_NE(tutorial().getHand(), nullptr);
    EXPECT_TRUE(tutorial().getHand()->isFlipX());
    // While the hand points, the bubble stays but its OK is disabled, so the stage can be left
    // only by doing what is shown.
    EXPECT_FALSE(okButton()->isEnabled());
    EXPECT_TRUE(room->tutorialTouch(room->bottomItem));
    EXPECT_FALSE(room->tutorialTouch(room->rightArrow));
    EXPECT_FALSE(room->tutorialTouch(nullptr));
    tap(kRight);
    EXPECT_EQ(roomNow(), HelloWorld::kKitchen);

    drinkTheMilk();
    ASSERT_EQ(stage(), 2);
    EXPECT_EQ(record()[recordSlot::dirtClock], 50);
    EXPECT_NE(stageChild(156), nullptr) << "dirty";
    ok(0.5f);
    tap(kRight);
    EXPECT_EQ(roomNow(), HelloWorld::kKitchen) << "the right arrow is refused";
    tap(kLeft);
    EXPECT_EQ(roomNow(), HelloWorld::kBathroom) << "one step left is the bathroom";
    seconds(1.5f);
    ASSERT_EQ(stage(), 3);
    // The stage changes first and the hand then needs time to travel, so its position is checked
    // only after a further wait.
    seconds(0.7f);
    EXPECT_TRUE(near(handAt(), {318.5f, 40})) << "the hand went to the soap";
}

TEST_F(TutorialTest, OnTheWayToTheMedicRoomTheHandWaitsInTheKitchen) {
    openRoom();
    runToTheCold();
    EXPECT_EQ(record()[recordSlot::needHealth], 0);
    EXPECT_EQ(record()[172], 5);
    ok(0.5f);
    ASSERT_NE(tutorial().getHand(), nullptr);
    EXPECT_FALSE(tutorial().getHand()->isFlipX());
    // The left arrow is refused in the bathroom, because the way to the medic room leads right,
    // through the kitchen.
    tap(kLeft);
    EXPECT_EQ(roomNow(), HelloWorld::kBathroom);
    tap(kRight);
    ASSERT_EQ(roomNow(), HelloWorld::kKitchen);
    seconds(1.5f);
    EXPECT_EQ(stage(), 6) << "the kitchen is not the medic room";
    tap(kRight);
    ASSERT_EQ(roomNow(), HelloWorld::kMedicRoom);
    seconds(1.5f);
    EXPECT_EQ(stage(), 7);
    drag(kBottomItem, kOnThePet, 6);
    // One of the five in slot 172 is used up by the drag, and that use moves the stage on.
    EXPECT_EQ(record()[172], 4);
    seconds(2);
    EXPECT_EQ(stage(), 8);
    EXPECT_EQ(record()[recordSlot::needFun], 0);
}

TEST_F(TutorialTest, TappingOkTwiceWhileTheBubbleClosesSkipsNothing) {
    openRoom();
    seconds(0.4f);
    tap(kOk);
    // The second tap lands while the bubble is still closing. It must not count as the OK of the
    // next bubble, which would hide stage 1 from the player.
    tap(kOk);
    seconds(1);
    EXPECT_EQ(stage(), 1);
    EXPECT_NE(tutorial().getBubble(), nullptr);
}

TEST_F(TutorialTest, ARoomMadeBeforeTheEndStartsAgainAtStageZero) {
    openRoom();
    runToTheCold();
    // Part of the milk is gone, so the 5 after the new room opens shows that the set-up ran again.
    record()[110] = 1;
    openRoom();
    EXPECT_EQ(stage(), 0);
    EXPECT_EQ(roomNow(), HelloWorld::kKitchen);
    EXPECT_EQ(record()[110], 5);
    EXPECT_EQ(tutorial().getHand(), nullptr);
    // Still 0 in the middle of the run: the stage reached is not kept in the record, which is why
    // a new room begins from the start.
    EXPECT_EQ(record()[recordSlot::tutorialStep], 0);
}

TEST_F(TutorialTest, TheGamesButtonEndsTheRunAndTheNextRoomCongratulatesOnce) {
    openRoom();
    runToTheCold();
    ok(0.5f);
    // From the bathroom the right arrow leads to the kitchen, the medic room, the bedroom and the
    // family room, in that order.
    tap(kRight);
    seconds(1.5f);
    tap(kRight);
    seconds(1.5f);
    drag(kBottomItem, kOnThePet, 6);
    seconds(2);
    ASSERT_EQ(stage(), 8);
    ok();
    ok(0.5f);
    ASSERT_EQ(stage(), 9);
    tap(kRight);
    seconds(1.5f);
    EXPECT_EQ(stage(), 9) << "the bedroom is not the family room";
    tap(kRight);
    seconds(1.5f);
    ASSERT_EQ(stage(), 10);
    seconds(0.7f);
    EXPECT_TRUE(near(handAt(), {20.5f, 40})) << "the hand went to the games button";
    EXPECT_FALSE(room->tutorialTouch(room->shopButton));
    tap(kRoomButton);
    seconds(1.7f);
    EXPECT_EQ(stage(), Tutorial::kLastStage);
    EXPECT_EQ(record()[recordSlot::tutorialStep], 1);
    EXPECT_EQ(tutorial().getHand(), nullptr);
    EXPECT_EQ(tutorial().getBubble()->getPosition(), engine::Vec2(240, 707));
    // A bare sprite is enough, because the gate recognises a game icon by its tag. 16965 is the
    // first tag let through and 16964, just below it, is refused; 17021 is accepted as well.
    engine::RefPtr<engine::Sprite> icon = engine::Sprite::create();
    icon->setTag(16965);
    EXPECT_TRUE(room->tutorialTouch(icon)) << "a game icon";
    icon->setTag(17021);
    EXPECT_TRUE(room->tutorialTouch(icon));
    icon->setTag(16964);
    EXPECT_FALSE(room->tutorialTouch(icon));
    EXPECT_FALSE(room->tutorialTouch(room->leftArrow));
    EXPECT_FALSE(room->tutorialTouch(nullptr));
    EXPECT_TRUE(room->tutorialTouch(room->roomButton)) << "back to the games page after the back key closed it";

    openRoom();
    EXPECT_TRUE(room->popupShown);
    EXPECT_NE(tutorial().getBubble(), nullptr) << "the congratulation";
    EXPECT_EQ(roomNow(), HelloWorld::kFamilyRoom) << "no set-up this time";
    ok();
    EXPECT_EQ(record()[recordSlot::tutorialStep], 2);
    EXPECT_FALSE(room->popupShown);
    EXPECT_EQ(tutorial().getBubble(), nullptr);
    seconds(0.6f);
    EXPECT_EQ(stageChild(Tutorial::kDimTag), nullptr);
    // Zeroed in memory, so the 2 after loading comes from the save. The third room then shows
    // neither bubble nor popup.
    record()[recordSlot::tutorialStep] = 0;
    qwerty::sharedQwerty()->loadData();
    EXPECT_EQ(record()[recordSlot::tutorialStep], 2) << "saved";

    openRoom();
    EXPECT_EQ(tutorial().getBubble(), nullptr);
    EXPECT_FALSE(room->popupShown);
}

}  // namespace
