// Durations computed by game code can reach zero or go below it (a step that gets faster every
// round). Such an action takes no time: it ends at its end state, never at its start.
#include "ActionTestSupport.h"

using namespace engine;
using namespace action_testing;

namespace {

// A duration to test and its label. The label becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct Case {
    const char* name;
    float duration;
};

// Adds the parameter to the shared fixture, so the reset and the leak check run anew for each
// duration.
class NonPositiveDuration : public ActionTest, public ::testing::WithParamInterface<Case> {};

}  // namespace

// The arc needs three moves to land in order, ending at (110, 300), and the repeat needs all three
// runs for x = 3. The callback behind the fade has to fire once, not once per frame.
TEST_P(NonPositiveDuration, EveryKindOfActionEndsAtItsEndState) {
    const float d = GetParam().duration;
    Node* straight = runningNode();
    Node* arc = runningNode();
    Node* faded = runningNode();
    Node* repeated = runningNode();
    int called = 0;
    straight->runAction(MoveTo::create(d, Vec2(110, 520)));
    arc->runAction(Sequence::create(MoveTo::create(d, Vec2(210, 0)), MoveTo::create(d, Vec2(210, 300)),
                                    MoveTo::create(d, Vec2(110, 300)), nullptr));
    faded->runAction(
        Sequence::create(Spawn::create(FadeOut::create(d), EaseIn::create(ScaleTo::create(d, 2), 2), nullptr),
                         DelayTime::create(d), CallFunc::create([&called] { ++called; }), nullptr));
    repeated->runAction(Repeat::create(MoveBy::create(d, Vec2(1, 0)), 3));
    frames(3, 1.0f / 60);

    EXPECT_EQ(Vec2(110, 520), straight->getPosition());
    EXPECT_EQ(Vec2(110, 300), arc->getPosition());
    EXPECT_EQ(0, faded->getOpacity());
    EXPECT_FLOAT_EQ(2, faded->getScale());
    EXPECT_EQ(1, called);
    EXPECT_FLOAT_EQ(3, repeated->getPositionX());
    for (Node* node : {straight, arc, faded, repeated}) EXPECT_EQ(0u, node->numberOfRunningActions());
}

INSTANTIATE_TEST_SUITE_P(Durations, NonPositiveDuration,
                         ::testing::Values(Case{"zero", 0.0f}, Case{"tiny_negative", -1e-9f}, Case{"negative", -0.005f},
                                           Case{"very_negative", -3.0f}),
                         [](const ::testing::TestParamInfo<Case>& tested) { return std::string(tested.param.name); });

// The negative length must not shift the next step: after 0.25 s the second move is at exactly
// half, y = 5. Had the -0.01 s been counted, it would be at 5.2.
TEST_F(ActionTest, ANonPositiveMoveInsideATimedSequenceStillLandsBeforeTheNextStep) {
    Node* node = runningNode();
    node->runAction(Sequence::create(MoveBy::create(-0.01f, Vec2(100, 0)), MoveBy::create(0.5f, Vec2(0, 10)), nullptr));
    frame(0);
    frame(0.25f);
    EXPECT_NEAR(100, node->getPositionX(), 1e-4);
    EXPECT_NEAR(5, node->getPositionY(), 1e-4);
}
