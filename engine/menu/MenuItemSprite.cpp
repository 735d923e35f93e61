/*
 * Holds up to three child nodes and shows the one that fits the item's state. The setters go
 * through replaceImage(), and state changes set the flags in MenuItem first, then adjust
 * visibility from them. Colour and opacity are passed on to all three, hidden ones included, so a
 * switch of image does not change the look.
 */
#include "engine/menu/MenuItemSprite.h"

namespace engine {
namespace {

constexpr int kNormalTag = 0x1;
constexpr int kSelectedTag = 0x2;
constexpr int kDisabledTag = 0x3;

}  // namespace

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* pressed, Callback callback) {
    return create(normal, pressed, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* pressed, Node* disabled, Callback callback) {
    return createObject<MenuItemSprite>(normal, pressed, disabled, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* pressed, Node* disabled, Callback callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    setNormalImage(normal);
    setSelectedImage(pressed);
    setDisabledImage(disabled);
    return true;
}

// The slot is a reference to the member pointer, which lets one routine serve all three images.
// Setting the node already there does nothing, as it would otherwise be removed with cleanup
// first.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int tag) {
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        addChild(image, 0, tag);
        image->setAnchorPoint({0, 0});
        // A new image takes on the item's present tint and opacity, as the item's setters reach
        // only images already in place.
        image->setColor(getColor());
        image->setOpacity(getOpacity());
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image, kNormalTag);
    // The normal image alone sets the size and so the touch area; without one the size is zero and
    // Menu skips the item.
    setContentSize(normal_ ? normal_->getContentSize() : Size());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(pressed_, image, kSelectedTag); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image, kDisabledTag); }

void MenuItemSprite::selected() {
    MenuItem::selected();
    if (!normal_) return;
    if (disabled_) disabled_->setVisible(false);
    if (pressed_) {
        normal_->setVisible(false);
        pressed_->setVisible(true);
    } else {
        // Without a pressed image the normal one stays up during a press.
        normal_->setVisible(true);
    }
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    if (enabled == isEnabled()) return;
    // Must come before the update, which reads isEnabled().
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    const bool pressedShown = isSelected() && isEnabled() && pressed_;
    const bool disabledShown = !isEnabled() && disabled_;
    // The normal image is the fallback: a disabled item without a disabled image still shows it.
    // The two flags cannot both be true, as one needs the item enabled and the other disabled.
    if (normal_) normal_->setVisible(!pressedShown && !disabledShown);
    if (pressed_) pressed_->setVisible(pressedShown);
    if (disabled_) disabled_->setVisible(disabledShown);
}

void MenuItemSprite::setColor(Color3B color) {
    MenuItem::setColor(color);
    for (Node* image : {normal_, pressed_, disabled_})
        if (image) image->setColor(color);
}

void MenuItemSprite::setOpacity(std::uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    for (Node* image : {normal_, pressed_, disabled_})
        if (image) image->setOpacity(opacity);
}

}  // namespace engine
