// Scene changes through the numbered transitions, and the stock actions.
#include "ServicesFixture.h"

#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/services/Kavro.h"

#include <iterator>

namespace {

// Runs real scenes under the shared director and steps it frame by frame, so that transitions and
// actions play out in simulated time. Tests first put a scene on stage with runFirstScene, then
// call a Kavro helper, step some frames and read the state back. Durations are checked from both
// sides, before and after the expected end, with a margin of a few frames.
engine::Director* director() { return engine::Director::getInstance(); }

// Steps one frame so that the scene is running before a test changes it, and returns it for
// comparison by pointer.
engine::Scene* runFirstScene() {
    engine::Scene* first = engine::Scene::create();
    director()->runWithScene(first);
    director()->stepFrame();
    return first;
}

}  // namespace

TEST_F(ServicesTest, ATransitionOutsideTheTableLeavesTheRunningSceneButStopsEffects) {
    engine::Scene* first = runFirstScene();
    // The table has 14 entries, so 14 is the first number past its end.
    for (int transition : {14, -1, 99}) {
        Kavro::playSound("sound/sfxClick.mp3");
        Kavro::changeScene(engine::Scene::create(), transition, 0.5f);
        director()->stepFrame();
        EXPECT_EQ(director()->getRunningScene(), first) << transition;
    }
    // One stop for each refused change: effects are silenced whether or not the transition number
    // is valid.
    EXPECT_EQ(callsNamed("stopAllEffects"), 3);
}

TEST_F(ServicesTest, EveryTransitionOfTheTableEndsInTheNewScene) {
    runFirstScene();
    // Indexed by transition number. Variants share a class, so the name alone does not tell 1 from
    // 4, for example.
    const char* kinds[] = {"TransitionFade",      "TransitionFadeTiles", "TransitionFadeTiles", "TransitionFadeTiles",
                           "TransitionFadeTiles", "TransitionFlip",      "TransitionFlip",      "TransitionMoveIn",
                           "TransitionMoveIn",    "TransitionMoveIn",    "TransitionMoveIn",    "TransitionShrinkGrow",
                           "TransitionPageTurn",  "TransitionPageTurn"};
    // A transition added without a name here stops the build, before the loop could read past the
    // array.
    static_assert(std::size(kinds) == Kavro::kTransitionCount);
    for (int transition = 0; transition < Kavro::kTransitionCount; ++transition) {
        engine::Scene* next = engine::Scene::create();
        Kavro::changeScene(next, transition, 0.5f);
        director()->stepFrame();
        // During the change the running scene is the transition itself; the new scene takes its
        // place when that ends. The 0.6 s below are 36 frames, beyond the 30 of a 0.5 s
        // transition.
        EXPECT_TRUE(director()->getRunningScene()->isTransition()) << transition;
        EXPECT_EQ(director()->getRunningScene()->className(), kinds[transition]) << transition;
        stepSeconds(0.6f);
        EXPECT_EQ(director()->getRunningScene(), next) << transition;
    }
}

TEST_F(ServicesTest, APlainChangeReplacesAtTheNextFrameAndTheShortFormLastsTwoSeconds) {
    runFirstScene();
    engine::Scene* next = engine::Scene::create();
    Kavro::changeScene(next);
    director()->stepFrame();
    EXPECT_EQ(director()->getRunningScene(), next);

    engine::Scene* third = engine::Scene::create();
    Kavro::changeScene(third, Kavro::transitionFade);
    // 90 frames fall short of two seconds; the 36 after them make 126, or 2.1 s, just past the
    // end.
    stepSeconds(1.5f);
    EXPECT_NE(director()->getRunningScene(), third);
    stepSeconds(0.6f);
    EXPECT_EQ(director()->getRunningScene(), third);
}

TEST_F(ServicesTest, BounceSpriteGrowsAndSettlesForEver) {
    engine::Scene* scene = runFirstScene();
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    Kavro::bounceSprite(node);
    // A null node has to be tolerated; the test merely needs to survive the call.
    Kavro::bounceSprite(nullptr);
    // 18 frames reach the peak and 36 more lead back to normal size, so a round takes about 0.9 s.
    // The last 18 frames reach the peak again, which proves the repeat.
    stepSeconds(0.3f);
    EXPECT_NEAR(node->getScaleX(), 1.2f, 0.02f);
    stepSeconds(0.6f);
    EXPECT_NEAR(node->getScaleX(), 1.0f, 0.02f);  // within a frame of the end
    stepSeconds(0.3f);
    EXPECT_NEAR(node->getScaleX(), 1.2f, 0.02f);  // the second round
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(ServicesTest, ActionFadeInStartsTransparent) {
    engine::Scene* scene = runFirstScene();
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    Kavro::actionFadeIn(node, 0.5f);
    // Checked before any frame is stepped: the call itself makes the node transparent, so it is
    // not drawn opaque first.
    EXPECT_EQ(node->getOpacity(), 0);
    stepSeconds(0.55f);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ServicesTest, StateTextAndCasts) {
    EXPECT_EQ(Kavro::eState(), nullptr);
    std::string text = "playing";
    Kavro::eState(text.c_str());
    // Overwrites the caller's string to prove that the state text was copied. A kept pointer would
    // follow the change or dangle.
    text = "changed";
    EXPECT_STREQ(Kavro::eState(), "playing");
    // Passes the null that the first check relies on, because the fixture does not reset this
    // text.
    Kavro::eState(nullptr);

    engine::Sprite* sprite = engine::Sprite::create();
    engine::Node* node = engine::Node::create();
    EXPECT_EQ(Kavro::toSprite(sprite), sprite);
    // A plain node gives null, so the cast checks the real type.
    EXPECT_EQ(Kavro::toSprite(node), nullptr);
    EXPECT_EQ(Kavro::toNode(sprite), sprite);
    EXPECT_EQ(Kavro::getSceneCurrent(), 0);

    Kavro::allPause();
    EXPECT_TRUE(director()->isPaused());
    Kavro::allResume();
    EXPECT_FALSE(director()->isPaused());
}
