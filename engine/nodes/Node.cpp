/*
 * Implements the tree that scenes are built from: placement, ownership of children, life-cycle
 * calls and the link to the director's scheduler and action manager. Insertion keeps children_ in
 * order of z, and visit() relies on this to draw the node between its children. running_ decides
 * much of the rest: a child added to a running node enters at once, while actions and calls
 * started on a node that is not running begin paused until onEnter() resumes them.
 */
#include "engine/nodes/Node.h"

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/NotificationCenter.h"
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
long liveNodes = 0;
unsigned nextArrival = 0;

Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }
ActionManager& actionManager() { return *Director::getInstance()->getActionManager(); }

/// The children held for the length of a walk that may change the tree.
struct ChildrenSnapshot {
    // A copy, because a hook that adds or removes a child changes the vector being walked; the
    // retain keeps a child removed in mid-walk alive until the walk ends.
    std::vector<Node*> nodes;
    explicit ChildrenSnapshot(const std::vector<Node*>& children) : nodes(children) {
        for (Node* child : nodes) child->retain();
    }
    ~ChildrenSnapshot() {
        for (Node* child : nodes) child->release();
    }
    ChildrenSnapshot(const ChildrenSnapshot&) = delete;
    ChildrenSnapshot& operator=(const ChildrenSnapshot&) = delete;
};
}  // namespace

Node::Node() { ++liveNodes; }

Node::~Node() {
    // A child that someone else retains outlives this node, so its parent pointer is cleared
    // before the release.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // A node removed without clean-up may still have calls scheduled; they must not outlive it,
    // nor may the notifications it observes.
    scheduler().unscheduleAllForTarget(this);
    NotificationCenter::getInstance()->removeObserver(this);
    --liveNodes;
}

long Node::liveCount() { return liveNodes; }

Node* Node::create() { return createObject<Node>(); }

bool Node::init() { return true; }

// Geometry

void Node::setPosition(Vec2 position) { position_ = position; }

void Node::setScale(float scale) { scaleX_ = scaleY_ = scale; }
void Node::setScaleX(float scale) { scaleX_ = scale; }
void Node::setScaleY(float scale) { scaleY_ = scale; }

void Node::setRotation(float degrees) { rotation_ = degrees; }

void Node::setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }

Vec2 Node::getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }

void Node::ignoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }

void Node::setContentSize(Size size) { contentSize_ = size; }

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

AffineTransform Node::nodeToParentTransform() const {
    // translate(position) * rotate(clockwise) * scale * translate(-anchor), with the anchor added
    // back into the position for nodes that ignore it.
    Vec2 anchor = getAnchorPointInPoints();
    float x = position_.x, y = position_.y;
    // With content 100 by 50, anchor (0.5, 0.5) and position (200, 100), the translation ends as
    // (150, 75). A node that ignores the anchor starts from (250, 125) instead and ends at (200,
    // 100), its corner on the position. At scale 2 it ends at (150, 75), as it still grows about
    // its centre.
    if (ignoreAnchor_) {
        x += anchor.x;
        y += anchor.y;
    }
    float cosine = 1, sine = 0;
    if (rotation_ != 0) {
        // The matrix turns anticlockwise for a positive angle, hence the minus: at 90 degrees the
        // point (1, 0) goes to (0, -1).
        float radians = -rotation_ * std::numbers::pi_v<float> / 180.0f;
        cosine = std::cos(radians);
        sine = std::sin(radians);
    }
    AffineTransform t{cosine * scaleX_, sine * scaleX_, -sine * scaleY_, cosine * scaleY_, x, y};
    if (anchor.x != 0 || anchor.y != 0) {
        t.tx += t.a * -anchor.x + t.c * -anchor.y;
        t.ty += t.b * -anchor.x + t.d * -anchor.y;
    }
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Ancestors multiply on the left, so the node's own transform is applied first and the root's
    // last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

// Tree

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : -1); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : -1); }

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        log("Node::addChild: null child");
        return;
    }
    ENGINE_ASSERT(!child->parent_, "Node::addChild: the child already has a parent");
    ENGINE_ASSERT(child != this, "Node::addChild: a node cannot be its own child");
    if (child->parent_) {
        log("Node::addChild: the child already has a parent");
        return;
    }
    if (child == this) {
        log("Node::addChild: a node cannot be its own child");
        return;
    }
    child->tag_ = tag;
    insertChild(child, zOrder);
    // The child is linked and tagged by now, so its hooks can use its parent and tag. If this node
    // is not running, the child waits for this node's onEnter().
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->retain();
    child->zOrder_ = zOrder;
    child->arrival_ = ++nextArrival;
    child->parent_ = this;
    // After every child of the same or lower z: equals keep their order of arrival.
    auto at = std::upper_bound(children_.begin(), children_.end(), zOrder,
                               [](int z, const Node* other) { return z < other->zOrder_; });
    // With z values -1, 0, 0, 2, a new 0 goes in at index 3, before the 2.
    children_.insert(at, child);
}

void Node::sortChildren() {
    if (childrenSorted_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->zOrder_ != b->zOrder_ ? a->zOrder_ < b->zOrder_ : a->arrival_ < b->arrival_;
    });
    childrenSorted_ = true;
}

void Node::reorderChild(Node* child, int zOrder) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) {
        log("Node::reorderChild: not a child of this node");
        return;
    }
    // Taken out first so that the search runs over the others only. A (0), B (0), C (1) become B,
    // A, C when A is reordered to 0.
    children_.erase(it);
    child->zOrder_ = zOrder;
    child->arrival_ = ++nextArrival;
    auto at = std::upper_bound(children_.begin(), children_.end(), zOrder,
                               [](int z, const Node* other) { return z < other->zOrder_; });
    children_.insert(at, child);
}

void Node::setZOrder(int zOrder) {
    // A child's z may change only through its parent, which moves it to keep the list in order.
    // Without a parent the value waits for addChild(child), which reads it.
    if (parent_)
        parent_->reorderChild(this, zOrder);
    else
        zOrder_ = zOrder;
}

// The search follows the list order, so among equal tags the lowest z wins. Children without a tag
// carry -1, and asking for -1 finds the first of them.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, static_cast<std::size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
    else
        log("Node::removeChildByTag: child not found");
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
    if (running_) {
        // The exit hooks may change the tree; the child's place is looked up again after them.
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The index dates from before the hooks. If one of them removed the child at index 0, a child
    // that was at 2 is now at 1.
    if (index >= children_.size() || children_[index] != child) {
        auto it = std::find(children_.begin(), children_.end(), child);
        if (it == children_.end()) return;
        index = static_cast<std::size_t>(it - children_.begin());
    }
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    // Comes last because it may destroy the child.
    child->release();
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> children;
    // The swap leaves children_ empty while the hooks run: a child that tries to remove itself is
    // not found, and one added by a hook lands in the fresh list and stays.
    children.swap(children_);
    for (Node* child : children) {
        if (running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
    }
    // Released only after the loop above, so a later child's hook can still reach a sibling
    // already dealt with.
    for (Node* child : children) child->release();
}

// Life cycle

void Node::onEnter() {
    // Running before the children enter: a child added meanwhile enters at once, exactly once.
    running_ = true;
    {
        ChildrenSnapshot children(children_);
        for (Node* child : children.nodes) child->onEnter();
    }
    resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
    enteredFully_ = true;
    ChildrenSnapshot children(children_);
    // A child added while running has had its call already.
    for (Node* child : children.nodes)
        if (!child->enteredFully_) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    // Cleared on the way out, or the parent would skip this node's finish call the next time it
    // enters.
    enteredFully_ = false;
    ChildrenSnapshot children(children_);
    for (Node* child : children.nodes) child->onExitTransitionDidStart();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    // Cleared before the children exit, so detachChild() does not send exit calls again to a child
    // that an exit hook removes, and a child added then does not enter.
    running_ = false;
    enteredFully_ = false;
    ChildrenSnapshot children(children_);
    for (Node* child : children.nodes) child->onExit();
}

void Node::cleanup() {
    // Clean-up drops the actions and calls for good, where onExit() only pauses them; a node meant
    // to come back with its actions must be removed without clean-up.
    stopAllActions();
    unscheduleAllSelectors();
    ChildrenSnapshot children(children_);
    for (Node* child : children.nodes) child->cleanup();
}

// Actions

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: null action");
        return nullptr;
    }
    actionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actionManager().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { actionManager().removeAction(action); }

void Node::stopActionByTag(int tag) { actionManager().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actionManager().getActionByTag(tag, this); }

unsigned Node::numberOfRunningActions() const { return actionManager().numberOfRunningActionsInTarget(this); }

// Scheduled calls

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // The callback holds a bare pointer to the node, so it must not outlast it; the destructor's
    // unscheduling sees to that.
    scheduler().scheduleUpdate(
        this, [this](float dt) { update(dt); }, priority, !running_);
}

void Node::unscheduleUpdate() { scheduler().unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(const std::string& key, Callback callback, float interval, unsigned repeat, float delay) {
    scheduler().schedule(this, key, std::move(callback), interval, repeat, delay, !running_);
}

void Node::scheduleOnce(const std::string& key, Callback callback, float delay) {
    scheduler().scheduleOnce(this, key, std::move(callback), delay, !running_);
}

void Node::unschedule(const std::string& key) { scheduler().unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(this, key); }

void Node::unscheduleAllSelectors() { scheduler().unscheduleAllForTarget(this); }

void Node::pauseSchedulerAndActions() {
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
}

// Drawing

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    sortChildren();
    AffineTransform toWorld = parentToWorld * nodeToParentTransform();
    std::size_t i = 0;
    // The index carries over to the second loop. With z values -2, -1, 0, 3 this one stops at 2,
    // the node draws itself, and the other two children follow.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, toWorld);
}

void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace engine
