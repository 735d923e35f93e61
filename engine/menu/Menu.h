#pragma once
// A layer of menu items that takes its own touches: it is a targeted, swallowing touch delegate at
// the menu priority, so a touch that lands on one of its enabled, visible items goes to the menu
// before any layer sees it; a touch that hits no item is left to the others. The item under the
// finger is selected (shows its pressed look) while the finger stays on it; lifting the finger on it
// activates it. Like every layer it ignores its anchor for positioning; by default it sits at the
// window centre, so items placed at (0, 0) are centred. Its opacity cascades to its items.

#include "engine/menu/MenuItem.h"
#include "engine/nodes/Layer.h"

#include <initializer_list>
#include <vector>

namespace engine {

class Menu : public Layer {
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item) { return create({item}); }
    bool init() override { return initWithArray({}); }
    bool initWithArray(const std::vector<MenuItem*>& items);
    std::string className() const override { return "Menu"; }

    void addItem(MenuItem* item) { addChild(item); }
    void addItem(MenuItem* item, int zOrder) { addChild(item, zOrder); }
    void addItem(MenuItem* item, int zOrder, int tag) { addChild(item, zOrder, tag); }

    /// A disabled menu takes no touches.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// Stacks the items top to bottom (left to right), centred on the menu's origin, with padding
    /// between neighbours.
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

    /// The item being pressed, or nullptr.
    MenuItem* selectedItem() const { return selected_; }

    void setOpacity(std::uint8_t opacity) override;

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

protected:
    Menu() = default;
    template <class T, class... Args>
    friend T* createObject(Args&&... args);

    /// The first enabled, visible item of some size (in drawing order) whose area contains the touch.
    MenuItem* itemForTouch(Touch* touch) const;

private:
    /// Drops the selection when the selected item is no longer a child.
    bool selectionStillHere() const;

    RefPtr<MenuItem> selected_;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace engine
