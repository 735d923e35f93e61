/*
 * Tracks one finger over a set of items and turns its path into selected(), unselected() and
 * activate() calls. onTouchBegan() claims a touch that hits an item, onTouchMoved() shifts the
 * selection, and the end, a cancel or leaving the scene clears it. tracking_ says a touch is
 * claimed and selected_ which item it is on; selected_ may be null while tracking_ is true, when
 * the finger has slid off.
 */
#include "engine/menu/Menu.h"

#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace engine {

Menu* Menu::create() { return createObject<Menu>(); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return createWithArray(std::vector<MenuItem*>(items)); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    Menu* menu = new Menu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    setTouchMode(true, TouchDispatcher::kMenuPriority, true);
    setTouchEnabled(true);
    const Size window = Director::getInstance()->getWinSize();
    setPosition(window.width / 2, window.height / 2);
    int z = 0;
    for (MenuItem* item : items)
        if (item) addChild(item, z++);
    return true;
}

void Menu::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, TouchDispatcher::kMenuPriority, true);
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
    const Vec2 location = touch->getLocation();
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // Tested in the item's own space, so its scale and position are already accounted for.
        const Vec2 local = item->convertToNodeSpace(location);
        const Size size = item->getContentSize();
        if (size.width <= 0 || size.height <= 0) continue;  // nothing to hit (an image failed to load)
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

// Only answers and changes nothing. The RefPtr keeps a removed item alive, so the comparison is
// valid, but such an item gets no more calls from the menu.
bool Menu::selectionStillHere() const {
    if (!selected_) return false;
    const auto& children = getChildren();
    return std::find(children.begin(), children.end(), selected_.get()) != children.end();
}

bool Menu::onTouchBegan(Touch* touch) {
    // A second finger is refused while the first is tracked.
    if (tracking_ || !isVisible() || !enabled_) return false;
    // A hidden ancestor hides the menu too, though the menu's own flag is still set.
    for (Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent())
        if (!ancestor->isVisible()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    selected_ = item;
    tracking_ = true;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!tracking_) return;
    MenuItem* current = itemForTouch(touch);
    if (current == selected_.get()) return;
    if (selectionStillHere()) selected_->unselected();
    selected_ = current;
    if (current) current->selected();
}

void Menu::onTouchEnded(Touch* touch) {
    (void)touch;
    if (!tracking_) return;
    tracking_ = false;
    // The state is cleared before activate(), whose callback may remove the menu or start
    // something new; no member is used after that call. The touch is not tested again, so the item
    // from the last began or moved event counts.
    RefPtr<MenuItem> item = std::move(selected_);
    if (item && std::find(getChildren().begin(), getChildren().end(), item.get()) != getChildren().end()) {
        item->unselected();
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch* touch) {
    (void)touch;
    if (!tracking_) return;
    tracking_ = false;
    if (selectionStillHere()) selected_->unselected();
    selected_.reset();
}

void Menu::onExit() {
    // Left set, tracking_ would make onTouchBegan() refuse touches when the menu is shown again.
    if (tracking_) {
        if (selectionStillHere()) selected_->unselected();
        selected_.reset();
        tracking_ = false;
    }
    Layer::onExit();
}

void Menu::alignItemsVertically(float padding) {
    // Starts at minus one padding because each child adds one, leaving gaps only between
    // neighbours. Heights 40 and 20 with padding 5 give 65, so the centres land at 12.5 and -22.5.
    float height = -padding;
    for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    // Runs from the left edge: widths 100 and 50 with padding 10 give 160, so x starts at -80 and
    // the centres are -30 and 55.
    float x = -width / 2;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

void Menu::setOpacity(std::uint8_t opacity) {
    Layer::setOpacity(opacity);
    // Reaches the present children only; an item added later keeps its own opacity.
    for (Node* child : getChildren()) child->setOpacity(opacity);
}

}  // namespace engine
