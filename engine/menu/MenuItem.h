#pragma once
// A tappable entry of a Menu. The menu selects it while a finger is on it, unselects it when the
// finger leaves or lifts, and activates it when the finger is lifted on it; activation calls the
// callback with the item as sender. A disabled item is never selected or activated. The item's
// touch area is its content rectangle.

#include "engine/nodes/Node.h"

#include <functional>

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(Callback callback = nullptr);
    bool init() override { return init(nullptr); }
    bool init(Callback callback);
    std::string className() const override { return "MenuItem"; }

    void setCallback(Callback callback) { callback_ = std::move(callback); }

    /// The finger is on the item.
    virtual void selected() { selected_ = true; }
    /// The finger left the item or lifted.
    virtual void unselected() { selected_ = false; }
    /// Calls the callback (only when enabled).
    virtual void activate();
    bool isSelected() const { return selected_; }

    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// The touch area in the parent's space (the content rectangle around the anchor point).
    Rect rect() const;

protected:
    MenuItem() = default;
    template <class T, class... Args>
    friend T* createObject(Args&&... args);

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace engine
