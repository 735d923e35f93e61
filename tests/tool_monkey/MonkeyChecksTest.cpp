// The monkey's own parts: its checks see a broken record, an unreachable button and piling nodes,
// and its stream is repeatable and stays inside what it promises (points just outside the screen
// at most, drags of 1 to 40 moves, the clock within its drift).

#include "Invariants.h"
#include "MonkeyEvents.h"
#include "SceneButtons.h"

#include "engine/actions/MoveActions.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "support/RoomTest.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using testing_support::RoomTest;

// Adds nothing to RoomTest; it gives these tests their own suite name on top of the settled pet
// and room.
class MonkeyChecks : public RoomTest {};

TEST_F(MonkeyChecks, HoldInASettledRoomAndNameEachBrokenRecordEntry) {
    openRoom();
    monkey::Invariants invariants;
    // An empty result means that no rule is broken; otherwise check() returns a text naming the
    // fault. This first call shows that the settled room is a clean starting point for the cases.
    EXPECT_EQ(invariants.check(), std::nullopt);
    EXPECT_FALSE(monkey::sceneButtons(director()->getRunningScene()).empty()) << "the room shows buttons";

    struct Case {
        int slot;
        int value;
        const char* expected;
    };
    const Case cases[] = {
        {recordSlot::needFood, 101, "the need food is 101"},
        {recordSlot::needFun, -1, "the need fun is -1"},
        {recordSlot::coins, -5, "the coins are -5"},
        {recordSlot::currentRoom, 42, "the current room is 42"},
        {recordSlot::currentRoom, 48, "the current room is 48"},
    };
    for (const Case& c : cases) {
        const int kept = qwerty::dataGet(c.slot);
        qwerty::dataSet(c.slot, c.value);
        EXPECT_EQ(invariants.check(), std::optional<std::string>(c.expected));
        // Restored at once, so each case has a single wrong entry and its message cannot come from
        // the one before.
        qwerty::dataSet(c.slot, kept);
    }
    EXPECT_EQ(invariants.check(), std::nullopt);
}

TEST_F(MonkeyChecks, AButtonRestingOffTheScreenIsUnreachableOneSlidingIsNot) {
    openRoom();
    monkey::Invariants invariants;
    auto* item = engine::MenuItemSprite::create(engine::Sprite::create("hair/hair_7_ext.png"), nullptr, nullptr);
    ASSERT_NE(item, nullptr);
    // A fixed size makes the button's place certain whatever the picture measures: 60 wide at x
    // -300 lies wholly left of the screen.
    item->setContentSize(engine::Size(60, 60));
    auto* menu = engine::Menu::create({item});
    menu->setPosition(0, 0);
    item->setPosition(-300, 400);
    director()->getRunningScene()->addChild(menu);
    ASSERT_TRUE(invariants.check());
    EXPECT_NE(invariants.check()->find("off the screen"), std::string::npos) << *invariants.check();
    // No frame is stepped after this, so the button is still at -300 when it is checked. The
    // running move alone is what excuses it.
    item->runAction(engine::MoveBy::create(1, engine::Vec2(400, 0)));
    EXPECT_EQ(invariants.check(), std::nullopt);
}

TEST_F(MonkeyChecks, NodesPilingUpInOneSceneAreReported) {
    openRoom();
    monkey::Invariants invariants;
    ASSERT_EQ(invariants.check(), std::nullopt);
    const long first = engine::Node::liveCount();
    engine::Node* heap = engine::Node::create();
    director()->getRunningScene()->addChild(heap);
    // The limit grows with the number of nodes alive at first. The loop adds one node more than
    // that limit, and the room's own nodes come on top, so the total is surely past it.
    for (long i = 0; i <= first * monkey::kLiveNodeFactor + monkey::kLiveNodeSlack; ++i)
        heap->addChild(engine::Node::create());
    ASSERT_TRUE(invariants.check()) << first << " then " << engine::Node::liveCount();
    EXPECT_NE(invariants.check()->find("live nodes"), std::string::npos);
}

// Writes the kind and line of each step as text, so two streams can be compared as strings. The
// buttons are fixed, which leaves the seed as the only difference between calls.
std::string played(std::uint64_t seed, int events) {
    monkey::EventStream stream(seed);
    std::ostringstream out;
    const std::vector<engine::Vec2> buttons = {{100, 100}, {400, 700}};
    for (int i = 0; i < events; ++i) {
        for (const monkey::Step& step : stream.next(buttons).steps)
            out << static_cast<int>(step.kind) << step.line << "\n";
    }
    return out.str();
}

TEST(MonkeyStream, TheSameSeedPlaysTheSameStreamAndStaysInItsBounds) {
    EXPECT_EQ(played(5, 2000), played(5, 2000));
    // Guards against a stream that ignores its seed, which would pass the line above.
    EXPECT_NE(played(5, 2000), played(6, 2000));

    monkey::EventStream stream(11);
    int backgrounds = 0, foregrounds = 0;
    for (int i = 0; i < 20000; ++i) {
        // No buttons are offered here, so the stream must find its points without them.
        const monkey::Event event = stream.next({});
        // Counted over all steps of one event, since a drag is spread over several lines.
        int moves = 0;
        for (const monkey::Step& step : event.steps) {
            backgrounds += step.kind == monkey::Step::Kind::Background;
            foregrounds += step.kind == monkey::Step::Kind::Foreground;
            std::istringstream words(step.line);
            std::string first, second;
            words >> first >> second;
            // The two lines differ in shape: a touch has its phase as second word and then x and
            // y, while a tap has x there already, so only y is left to read.
            if (first == "touch" || first == "tap") {
                float x = 0, y = 0;
                if (first == "touch")
                    words >> x >> y;
                else
                    x = std::stof(second), words >> y;
                EXPECT_GE(x, -monkey::kOutsideMargin) << step.line;
                EXPECT_LE(x, monkey::kScreenWidth + monkey::kOutsideMargin) << step.line;
                EXPECT_GE(y, -monkey::kOutsideMargin) << step.line;
                EXPECT_LE(y, monkey::kScreenHeight + monkey::kOutsideMargin) << step.line;
                moves += second == "move";
            }
            if (first == "clock") {
                // The number is taken from after the first 13 characters, so a change to the
                // wording in front of it must change this offset too.
                const long long minute = std::stoll(step.line.substr(13));
                // The absolute value limits the drift both before and after the start minute.
                EXPECT_LE(std::llabs(minute - monkey::kStartMinute), monkey::kMaxClockDrift);
            }
        }
        if (event.name.starts_with("drag")) {
            EXPECT_GE(moves, 1);
            EXPECT_LE(moves, 40);
        }
    }
    // Without this, a stream with no background trips would pass the next check as 0 equals 0.
    EXPECT_GT(backgrounds, 0);
    EXPECT_EQ(backgrounds, foregrounds) << "every trip to the background comes back";
}

}  // namespace
