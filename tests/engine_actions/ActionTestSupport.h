#pragma once
// A fixture for action tests: running plain nodes, frames stepped on the director's action manager,
// and a check that every node is freed at the end.

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/nodes/Node.h"

#include <gtest/gtest.h>

#include <vector>

namespace action_testing {

/// What the actions change on a node.
struct NodeState {
    engine::Vec2 position;
    float scaleX = 1, scaleY = 1;
    float rotation = 0;
    int opacity = 255;
    engine::Color3B color = engine::colors::white;
    bool visible = true;
};

inline NodeState stateOf(const engine::Node* node) {
    return NodeState{node->getPosition(), node->getScaleX(), node->getScaleY(), node->getRotation(),
                     node->getOpacity(),  node->getColor(),  node->isVisible()};
}

inline void applyState(engine::Node* node, const NodeState& s) {
    node->setPosition(s.position);
    node->setScaleX(s.scaleX);
    node->setScaleY(s.scaleY);
    node->setRotation(s.rotation);
    node->setOpacity(static_cast<std::uint8_t>(s.opacity));
    node->setColor(s.color);
    node->setVisible(s.visible);
}

inline void expectState(const NodeState& expected, const engine::Node* node) {
    NodeState actual = stateOf(node);
    constexpr float kTolerance = 1e-3f;
    EXPECT_NEAR(expected.position.x, actual.position.x, kTolerance);
    EXPECT_NEAR(expected.position.y, actual.position.y, kTolerance);
    EXPECT_NEAR(expected.scaleX, actual.scaleX, kTolerance);
    EXPECT_NEAR(expected.scaleY, actual.scaleY, kTolerance);
    EXPECT_NEAR(expected.rotation, actual.rotation, kTolerance);
    EXPECT_EQ(expected.opacity, actual.opacity);
    EXPECT_EQ(expected.color.r, actual.color.r);
    EXPECT_EQ(expected.color.g, actual.color.g);
    EXPECT_EQ(expected.color.b, actual.color.b);
    EXPECT_EQ(expected.visible, actual.visible);
}

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        engine::ReleasePool::drain();
        liveAtStart_ = engine::Node::liveCount();
    }
    void TearDown() override {
        kept_.clear();
        engine::Director::getInstance()->reset();
        engine::ReleasePool::drain();
        EXPECT_EQ(liveAtStart_, engine::Node::liveCount()) << "nodes leaked";
    }

    /// A node in the running state (its actions are not paused), kept by the test.
    engine::Node* runningNode() {
        engine::Node* node = engine::Node::create();
        kept_.emplace_back(node);
        node->onEnter();
        return node;
    }
    /// One frame of dt seconds for every running action.
    static void frame(float dt) { engine::Director::getInstance()->getActionManager()->update(dt); }
    /// Frames of dt until the time is used up.
    static void frames(int count, float dt) {
        for (int i = 0; i < count; ++i) frame(dt);
    }

private:
    std::vector<engine::RefPtr<engine::Node>> kept_;
    long liveAtStart_ = 0;
};

}  // namespace action_testing
