/*
 * Steps the director frame by frame against a headless 320 x 480 renderer and checks what is
 * drawn, in which order and with which transform. Probe nodes append their names to a journal
 * owned by the fixture, so a test builds a scene, steps frames and compares the drained journal.
 * The director is a singleton shared between tests, so the fixture resets it before and after each
 * one and lends it a renderer only in between.
 */
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

/// Writes its name into a shared journal whenever it is drawn.
class DrawProbe : public Node {
public:
    static DrawProbe* create(std::string name, std::vector<std::string>* journal) {
        DrawProbe* node = createObject<DrawProbe>();
        node->name_ = std::move(name);
        node->journal_ = journal;
        return node;
    }
    void draw(Renderer&, const AffineTransform& nodeToWorld) override {
        journal_->push_back(name_);
        lastToWorld = nodeToWorld;
    }
    AffineTransform lastToWorld;

private:
    std::string name_;
    // Not owned: the journal has to outlive any frame in which the probe is drawn.
    std::vector<std::string>* journal_ = nullptr;
};

class DirectorDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        director->reset();
        ASSERT_TRUE(renderer.openHeadless(320, 480));
        director->setRenderer(&renderer);
    }
    void TearDown() override {
        // The director outlives the fixture, so it lets go of the scene and of the renderer
        // pointer before the renderer closes; otherwise the pointer would dangle.
        director->reset();
        director->setRenderer(nullptr);
        renderer.close();
    }
    std::vector<std::string> take() { return std::exchange(journal, {}); }

    Director* director = Director::getInstance();
    Renderer renderer;
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(DirectorDrawingTest, TheWindowSizeComesFromTheRenderer) {
    EXPECT_EQ(director->getWinSize(), (Size{320, 480}));
    EXPECT_EQ(Scene::create()->getContentSize(), (Size{320, 480}));
}

TEST_F(DirectorDrawingTest, ChildrenBelowZeroDrawUnderTheirParentAndHiddenSubtreesNotAtAll) {
    Scene* scene = Scene::create();
    DrawProbe* parent = DrawProbe::create("parent", &journal);
    parent->addChild(DrawProbe::create("above", &journal), 1);
    parent->addChild(DrawProbe::create("below", &journal), -1);
    parent->addChild(DrawProbe::create("level", &journal), 0);
    DrawProbe* hidden = DrawProbe::create("hidden", &journal);
    hidden->addChild(DrawProbe::create("inside hidden", &journal));
    hidden->setVisible(false);
    parent->addChild(hidden);
    scene->addChild(parent);
    director->runWithScene(scene);
    director->stepFrame();
    // Z order decides, not the order of adding: "above" was added first but has z 1 and comes
    // last. The child of the hidden node is visible itself, yet is skipped with its parent.
    EXPECT_EQ(take(), (std::vector<std::string>{"below", "parent", "level", "above"}));
}

TEST_F(DirectorDrawingTest, DrawingGoesOnWhilePausedAndStopsWithTheAnimation) {
    Scene* scene = Scene::create();
    DrawProbe* probe = DrawProbe::create("probe", &journal);
    probe->setPosition(10, 20);
    scene->addChild(probe);
    director->runWithScene(scene);
    director->stepFrame();
    EXPECT_EQ(probe->lastToWorld.apply({0, 0}), (Vec2{10, 20}));
    director->pause();
    director->stepFrame();
    director->resume();
    director->stopAnimation();
    director->stepFrame();
    director->startAnimation();
    // Three frames were stepped but two entries remain: the normal and the paused frame draw, the
    // stopped one does not.
    EXPECT_EQ(take(), (std::vector<std::string>{"probe", "probe"}));
}
