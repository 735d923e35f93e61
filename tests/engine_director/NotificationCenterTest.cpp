/*
 * Registers callbacks under an owner pointer and an event name, posts events and checks who was
 * called, including when the list changes during a post or an owner is freed. The callbacks write
 * to a vector of the fixture, while the return value of a post tells how many observers it
 * reached.
 */
#include "engine/director/Director.h"
#include "engine/director/NotificationCenter.h"
#include "engine/nodes/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
class NotificationCenterTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance()->reset(); }
    void TearDown() override { Director::getInstance()->reset(); }
    NotificationCenter& center = *NotificationCenter::getInstance();
    std::vector<std::string> calls;
};
}  // namespace

TEST_F(NotificationCenterTest, PostReachesTheObserversOfThatNameInOrder) {
    // Only the addresses of these integers matter: they serve as owner identities, and their
    // values are not read.
    int a = 0, b = 0;
    center.addObserver(&a, "event_come_to_foreground", [&] { calls.push_back("a"); });
    center.addObserver(&b, "other", [&] { calls.push_back("other"); });
    center.addObserver(&b, "event_come_to_foreground", [&] { calls.push_back("b"); });
    EXPECT_EQ(center.post("event_come_to_foreground"), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    // Removing by owner and name leaves b's observer of "other" in place, which is why the last
    // post still reaches one.
    center.removeObserver(&b, "event_come_to_foreground");
    EXPECT_EQ(center.post("event_come_to_foreground"), 1);
    center.removeObserver(&a);
    EXPECT_EQ(center.post("event_come_to_foreground"), 0);
    EXPECT_EQ(center.post("other"), 1);
}

TEST_F(NotificationCenterTest, ObserversMayRemoveThemselvesAndAddOthersWhilePosted) {
    int a = 0, b = 0;
    center.addObserver(&a, "n", [&] {
        calls.push_back("a");
        // The callback removes its own registration while it runs and goes on using its captures,
        // so the center must keep the callable intact until it returns.
        center.removeObserver(&a);
        center.removeObserver(&b);                                     // later in this post: not called
        center.addObserver(&a, "n", [&] { calls.push_back("new"); });  // from the next post on
    });
    center.addObserver(&b, "n", [&] { calls.push_back("b"); });
    center.post("n");
    center.post("n");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "new"}));
}

TEST_F(NotificationCenterTest, ANodeStopsObservingWhenItIsFreed) {
    Node* node = Node::create();
    center.addObserver(node, "n", [&] { calls.push_back("node"); });
    // The center does not keep the node alive: draining the pool frees it, and its observer goes
    // with it.
    ReleasePool::drain();
    EXPECT_EQ(center.post("n"), 0);
}
