#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <algorithm>

namespace engine {

struct ActionManager::TargetActions {
    Node* target = nullptr;        // retained while the entry exists
    std::vector<Action*> actions;  // each retained
    bool paused = false;
    std::size_t index = 0;  // the action being stepped
    Action* currentAction = nullptr;
    bool currentActionSalvaged = false;
    std::size_t slot = 0;  // its place in targets_
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::TargetActions* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager::addAction: null action or target");
        return;
    }
    TargetActions* entry = find(target);
    if (!entry) {
        entry = new TargetActions;
        entry->target = target;
        entry->paused = paused;
        target->retain();
        entry->slot = targets_.size();
        targets_.push_back(entry);
        index_[target] = entry;
    }
    if (std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end()) {
        log("ActionManager::addAction: the action already runs on this target");
        return;
    }
    action->retain();
    entry->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeActionAt(TargetActions* entry, std::size_t index) {
    Action* action = entry->actions[index];
    // The action being stepped stays alive until its step returns.
    if (action == entry->currentAction && !entry->currentActionSalvaged) {
        action->retain();
        entry->currentActionSalvaged = true;
    }
    entry->actions.erase(entry->actions.begin() + static_cast<std::ptrdiff_t>(index));
    // The stepping loop then moves on to what follows the removed action (wrapping is intended).
    if (index <= entry->index) --entry->index;
    action->release();
    deleteIfUnused(entry);
}

void ActionManager::deleteIfUnused(TargetActions* entry) {
    if (!entry->actions.empty() || updating_) return;
    targets_[entry->slot] = nullptr;
    ++holes_;
    drop(entry);
    compact();
}

void ActionManager::drop(TargetActions* entry) {
    // Out of every list before the target goes: releasing it may free nodes that call back here.
    index_.erase(entry->target);
    Node* target = entry->target;
    delete entry;
    target->release();
}

void ActionManager::compact() {
    if (updating_ || holes_ == 0) return;
    if (holes_ * 4 < targets_.size() && holes_ < 256) return;
    std::erase(targets_, nullptr);
    for (std::size_t i = 0; i < targets_.size(); ++i) targets_[i]->slot = i;
    holes_ = 0;
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (TargetActions* entry : targets_)
        if (entry) targets.push_back(entry->target);
    for (Node* target : targets) removeAllActionsFromTarget(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetActions* entry = find(target);
    if (!entry) return;
    if (entry->currentAction && !entry->currentActionSalvaged &&
        std::find(entry->actions.begin(), entry->actions.end(), entry->currentAction) != entry->actions.end()) {
        entry->currentAction->retain();
        entry->currentActionSalvaged = true;
    }
    std::vector<Action*> actions;
    actions.swap(entry->actions);
    entry->index = static_cast<std::size_t>(-1);  // the stepping loop restarts at the front
    for (Action* action : actions) action->release();
    deleteIfUnused(entry);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    TargetActions* entry = find(action->getOriginalTarget());
    if (!entry) return;
    auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
    if (it != entry->actions.end()) removeActionAt(entry, static_cast<std::size_t>(it - entry->actions.begin()));
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    TargetActions* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i]->getTag() == tag) {
            removeActionAt(entry, i);
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (TargetActions* entry = find(target))
        for (Action* action : entry->actions)
            if (action->getTag() == tag) return action;
    return nullptr;
}

unsigned ActionManager::numberOfRunningActionsInTarget(const Node* target) const {
    TargetActions* entry = find(target);
    return entry ? static_cast<unsigned>(entry->actions.size()) : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetActions* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetActions* entry = find(target)) entry->paused = false;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Targets that get their first action during the step are appended and stepped this frame too.
    for (std::size_t t = 0; t < targets_.size(); ++t) {
        TargetActions* entry = targets_[t];
        if (!entry || entry->paused) continue;
        for (entry->index = 0; entry->index < entry->actions.size(); ++entry->index) {
            Action* action = entry->actions[entry->index];
            entry->currentAction = action;
            entry->currentActionSalvaged = false;
            action->step(dt);
            if (entry->currentActionSalvaged) {
                // Removed while stepping: it is already out of the list and the index adjusted.
                entry->currentAction = nullptr;
                action->release();
                continue;
            }
            if (action->isDone()) {
                action->stop();
                entry->currentAction = nullptr;
                auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
                if (it != entry->actions.end()) {
                    std::size_t index = static_cast<std::size_t>(it - entry->actions.begin());
                    entry->actions.erase(it);
                    if (index <= entry->index) --entry->index;
                    action->release();
                }
            }
            entry->currentAction = nullptr;
        }
    }
    updating_ = false;

    // Drop the entries left without actions; releasing a target may free it (and its subtree).
    std::vector<TargetActions*> unused;
    for (TargetActions*& entry : targets_) {
        if (entry && entry->actions.empty()) {
            unused.push_back(entry);
            entry = nullptr;
            ++holes_;
        }
    }
    compact();
    for (TargetActions* entry : unused) drop(entry);
}

}  // namespace engine
