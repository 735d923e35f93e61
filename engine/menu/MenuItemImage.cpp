/*
 * Builds a sprite for each file name and hands them to MenuItemSprite::init(), which does the rest
 * of the work of showing and switching them.
 */
#include "engine/menu/MenuItemImage.h"

#include "engine/nodes/Sprite.h"

namespace engine {
namespace {

// An empty name means no image, so nothing is loaded; the create() without a disabled file relies
// on this.
Node* imageOf(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }

}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed, Callback callback) {
    return create(normal, pressed, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                     Callback callback) {
    return createObject<MenuItemImage>(normal, pressed, disabled, std::move(callback));
}

bool MenuItemImage::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                         Callback callback) {
    return MenuItemSprite::init(imageOf(normal), imageOf(pressed), imageOf(disabled), std::move(callback));
}

}  // namespace engine
