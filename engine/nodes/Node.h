#pragma once
// The scene-graph node, with the classic engine's semantics:
// - position is where the anchor point sits in the parent; rotation is in degrees, clockwise;
//   scale x and y multiply the content size; layers and scenes ignore the anchor for positioning
//   (their position is their bottom-left corner) but still scale and rotate about it.
// - children are drawn in order of (z, arrival): negative z below the node, the rest above it;
//   equal z keeps the order in which children were added (or last reordered).
// - colour and opacity are the node's own and do not cascade to children.
// - a node owns its children (retained); removing a child with clean-up stops its actions and
//   scheduled calls, recursively.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Action;
class Renderer;

class Node : public Ref {
public:
    static Node* create();
    virtual bool init();

    /// The class name the scene dump shows ("Node", "Sprite", "HelloWorld", ...).
    virtual std::string className() const { return "Node"; }

    // Geometry
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

    virtual void setScale(float scale);
    void setScaleX(float scale);
    void setScaleY(float scale);
    /// The x scale; the classic getScale() also reads x.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize_; }

    /// The content rectangle in the parent's space (rotation and scale included).
    Rect boundingBox() const;

    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    /// Like convertToNodeSpace, but relative to the anchor point.
    Vec2 convertToNodeSpaceAR(Vec2 world) const { return convertToNodeSpace(world) - getAnchorPointInPoints(); }
    Vec2 convertToWorldSpaceAR(Vec2 local) const { return convertToWorldSpace(local + getAnchorPointInPoints()); }

    // Appearance
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }

    // Tree
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    void removeFromParent();  // with clean-up
    void removeFromParentAndCleanup(bool cleanup);
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren();  // with clean-up
    void removeAllChildrenWithCleanup(bool cleanup);
    /// Changes a child's z; it goes after its new equals, as if just added.
    void reorderChild(Node* child, int zOrder);
    /// The first child with the tag, or nullptr.
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    int getZOrder() const { return zOrder_; }
    void setZOrder(int zOrder);  // reorders within the parent
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    bool isRunning() const { return running_; }

    // Life cycle, called by the tree as the node enters and leaves the running scene.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops all actions and scheduled calls of this node and its children.
    virtual void cleanup();

    // Actions (run by the director's action manager off the director's clock)
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    /// Running actions of this node, the classic numberOfRunningActions.
    unsigned numberOfRunningActions() const;

    // Scheduled calls (by the director's scheduler). A key names a call so it can be unscheduled;
    // scheduling an existing key updates its interval instead of adding a second call.
    using Callback = std::function<void(float dt)>;
    /// update(dt) every frame, after the updates of lower priorities (scheduleUpdate: priority 0).
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    /// Every interval seconds (0: every frame), repeat+1 times in all (kRepeatForever: forever);
    /// with a delay the first call comes after the delay, then every interval. The callback gets the
    /// time since its previous call. The first frame that sees a new call only starts its clock.
    static constexpr unsigned kRepeatForever = 0xfffffffe;
    void schedule(const std::string& key, Callback callback, float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0);
    void scheduleOnce(const std::string& key, Callback callback, float delay);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllSelectors();
    /// Pauses or resumes this node's scheduled calls and actions (not its children's).
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Drawing
    /// Draws this node's subtree: negative-z children, itself, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    /// Draws this node alone (the base node draws nothing).
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    /// Live nodes in the process, for leak checks.
    static long liveCount();

protected:
    template <class T, class... Args>
    friend T* createObject(Args&&... args);
    Node();
    ~Node() override;
    /// Sorts children by (z, arrival) if an addition or reorder made them unsorted.
    void sortChildren();

private:
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, std::size_t index, bool cleanup);

    Vec2 position_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    Vec2 anchor_;
    bool ignoreAnchor_ = false;
    Size contentSize_;
    bool visible_ = true;
    Color3B color_ = colors::white;
    std::uint8_t opacity_ = 255;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool childrenSorted_ = true;
    int zOrder_ = 0;
    unsigned arrival_ = 0;
    int tag_ = -1;
    bool running_ = false;
    bool enteredFully_ = false;  // onEnterTransitionDidFinish done since the last exit
};

}  // namespace engine
