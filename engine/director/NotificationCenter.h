#pragma once
// Named notifications, posted and observed on the main thread ("event_come_to_foreground" is posted
// by the application when it returns to the foreground). Observers run in order of registration;
// observers added or removed by a callback take effect for the next post.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class NotificationCenter {
public:
    using Callback = std::function<void()>;

    static NotificationCenter* getInstance();

    /// owner identifies the observer for removal (usually `this`); one owner may observe several names.
    void addObserver(const void* owner, const std::string& name, Callback callback);
    void removeObserver(const void* owner);
    void removeObserver(const void* owner, const std::string& name);
    void removeAllObservers();
    /// The number of observers called.
    int post(const std::string& name);

private:
    struct Observer {
        const void* owner;
        std::string name;
        Callback callback;
        bool removed = false;
    };
    std::vector<Observer> observers_;
    int posting_ = 0;
    void compact();
};

}  // namespace engine
