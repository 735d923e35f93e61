#pragma once
// A menu item of image files: normal, pressed and (optionally) disabled. A file that cannot be
// loaded leaves its image out (the loader logs it); without a normal image the item has no size and
// cannot be hit.

#include "engine/menu/MenuItemSprite.h"

#include <string>

namespace engine {

class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& pressed, Callback callback);
    static MenuItemImage* create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                 Callback callback);
    using MenuItemSprite::init;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled, Callback callback);
    std::string className() const override { return "MenuItemImage"; }

protected:
    MenuItemImage() = default;
    template <class T, class... Args>
    friend T* createObject(Args&&... args);
};

}  // namespace engine
