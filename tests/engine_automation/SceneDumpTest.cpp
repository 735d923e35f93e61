/*
 * Builds small node trees by hand and checks two views of them: the JSON that dumpScene writes,
 * and the visibility rule behind isShown and forEachShownNode. The root is held by a RefPtr, while
 * the other nodes are raw pointers kept alive by their parent and the release pool, which the
 * fixture drains after the test body.
 */
#include "engine/automation/SceneDump.h"
#include "engine/automation/SceneQuery.h"
#include "engine/nodes/Node.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::automation;

namespace {

// Overrides className so that the dump's "class" value can be told from a plain Node's.
class Named : public Node {
public:
    std::string className() const override { return "Named"; }
};

/// The nodes a test creates are freed when it ends, as the next frame would.
struct DrainPool : ::testing::Test {
    void TearDown() override { ReleasePool::drain(); }
};

}  // namespace

// Children are sorted by z, and equal z by arrival. The -1 node (tag 2) comes first; reordering
// moves tag 1 behind tag 3 although both have z 5.
TEST_F(DrainPool, DumpListsChildrenInDrawingOrderWithTheirGeometry) {
    RefPtr<Node> root(Node::create());
    Node* late = Node::create();
    Node* below = createObject<Named>();
    Node* early = Node::create();
    root->addChild(late, 5, 1);
    root->addChild(below, -1, 2);
    root->addChild(early, 5, 3);
    root->reorderChild(late, 5);  // goes after its equals, as if just added
    late->setPosition(10, 20);
    late->setScaleX(2);
    late->setRotation(90);
    late->setContentSize({4, 6});
    late->setAnchorPoint({0.5f, 0.5f});

    nlohmann::json dump = dumpScene(*root, "room", 7);
    EXPECT_EQ(dump["scene"], "room");
    EXPECT_EQ(dump["frame"], 7);
    const auto& children = dump["root"]["children"];
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]["tag"], 2);
    EXPECT_EQ(children[0]["class"], "Named");
    EXPECT_EQ(children[1]["tag"], 3);
    EXPECT_EQ(children[2]["tag"], 1);
    EXPECT_EQ(children[2]["z"], 5);
    EXPECT_EQ(children[2]["world"], (nlohmann::json{10.0, 20.0})) << "the anchor point lands on the position";
    EXPECT_EQ(children[2]["scaleX"], 2.0);
    // Width is the node's own content size: 4, not the 8 that scaleX would make of it.
    EXPECT_EQ(children[2]["width"], 4.0);
}

TEST_F(DrainPool, ShownMeansVisibleUpTheTreeAndNotFullyTransparent) {
    RefPtr<Node> root(Node::create());
    Node* hiddenParent = Node::create();
    Node* childOfHidden = Node::create();
    Node* transparent = Node::create();
    Node* childOfTransparent = Node::create();
    root->addChild(hiddenParent);
    hiddenParent->addChild(childOfHidden);
    root->addChild(transparent);
    transparent->addChild(childOfTransparent);
    hiddenParent->setVisible(false);
    transparent->setOpacity(0);

    EXPECT_FALSE(isShown(childOfHidden));
    EXPECT_FALSE(isShown(transparent));
    EXPECT_TRUE(isShown(childOfTransparent)) << "opacity does not cascade";
    std::vector<const Node*> shown;
    // The walk starts with the root itself. It skips the whole subtree of an invisible node, but
    // goes on below a fully transparent one, so childOfTransparent is still reported.
    forEachShownNode(root.get(), [&](const Node& node) { shown.push_back(&node); });
    EXPECT_EQ(shown, (std::vector<const Node*>{root.get(), childOfTransparent}));
}
