/*
 * Keeps observers in one list in registration order and calls those whose name matches a post.
 * Removal only marks entries; compact() erases them once no post is running, so the index a
 * running post holds stays valid while its callbacks post, add or remove.
 */
#include "engine/director/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    // Allocated once and never deleted, so it stays usable while other static objects are
    // destroyed at exit.
    static NotificationCenter* instance = new NotificationCenter();
    return instance;
}

void NotificationCenter::addObserver(const void* owner, const std::string& name, Callback callback) {
    observers_.push_back({owner, name, std::move(callback)});
}

void NotificationCenter::removeObserver(const void* owner) {
    for (Observer& o : observers_)
        if (o.owner == owner) o.removed = true;
    compact();
}

void NotificationCenter::removeObserver(const void* owner, const std::string& name) {
    for (Observer& o : observers_)
        if (o.owner == owner && o.name == name) o.removed = true;
    compact();
}

void NotificationCenter::removeAllObservers() {
    for (Observer& o : observers_) o.removed = true;
    compact();
}

void NotificationCenter::compact() {
    if (posting_ == 0) std::erase_if(observers_, [](const Observer& o) { return o.removed; });
}

int NotificationCenter::post(const std::string& name) {
    ++posting_;
    int called = 0;
    std::size_t count = observers_.size();  // observers added meanwhile wait for the next post
    for (std::size_t i = 0; i < count; ++i) {
        // The removed flag is read just before each call, so an observer removed by an earlier
        // callback is skipped in this same post.
        if (observers_[i].removed || observers_[i].name != name) continue;
        Callback callback = observers_[i].callback;  // the entry may move while it runs
        callback();
        ++called;
    }
    --posting_;
    compact();
    return called;
}

}  // namespace engine
