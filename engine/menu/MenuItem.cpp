#include "engine/menu/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(Callback callback) { return createObject<MenuItem>(std::move(callback)); }

bool MenuItem::init(Callback callback) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove this item (and the menu); keep it alive until the call returns.
    RefPtr<MenuItem> keep(this);
    Callback callback = callback_;
    callback(this);
}

Rect MenuItem::rect() const {
    const Size size = getContentSize();
    const Vec2 anchor = getAnchorPoint();
    return {getPositionX() - size.width * anchor.x, getPositionY() - size.height * anchor.y, size.width, size.height};
}

}  // namespace engine
