#pragma once
// Runs the actions of every node, one step per frame, in the order nodes got their first action and,
// per node, in the order actions were added. Owned by the director; updated before scheduled calls.

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Retains the action and the target while the action runs; starts it at once.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    unsigned numberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    /// One frame: steps every action of every unpaused target; finished actions are stopped and
    /// removed. Actions added or removed during the step take effect safely.
    void update(float dt);

private:
    struct TargetActions;
    std::vector<TargetActions*> targets_;  // in order of first action; nullptr where one was dropped
    std::unordered_map<const Node*, TargetActions*> index_;
    std::size_t holes_ = 0;
    bool updating_ = false;
    TargetActions* find(const Node* target) const;
    void removeActionAt(TargetActions* entry, std::size_t index);
    /// Drops an entry without actions; while update() runs, entries wait for its end.
    void deleteIfUnused(TargetActions* entry);
    void drop(TargetActions* entry);
    void compact();
};

}  // namespace engine
