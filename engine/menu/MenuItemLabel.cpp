/*
 * Wraps a label node as a menu item and animates its scale on touch. label_ and text_ point to the
 * same object, once as a node and once as LabelProtocol, and setLabel() changes them together. A
 * press zooms up from originalScale_, a release zooms back, and activation jumps straight to it
 * before the callback runs.
 */
#include "engine/menu/MenuItemLabel.h"

#include "engine/actions/ScaleActions.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// The getters return references, so the empty answer needs a string that outlives the call.
const std::string& noText() {
    static const std::string empty;
    return empty;
}

}  // namespace

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback) {
    return createObject<MenuItemLabel>(label, std::move(callback));
}

bool MenuItemLabel::init(Node* label, Callback callback) {
    if (!MenuItem::init(std::move(callback))) return false;
    // A null label is accepted and leaves the item without size; a node that is no label makes
    // init fail.
    if (label && !dynamic_cast<LabelProtocol*>(label)) {
        log("MenuItemLabel: a %s is not a label", label->className().c_str());
        return false;
    }
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == label_) return;
    if (label_) removeChild(label_, true);
    label_ = label;
    text_ = label ? dynamic_cast<LabelProtocol*>(label) : nullptr;
    if (label_) {
        addChild(label_);
        // Lower left corner on the item's origin, so the label covers exactly the item's content
        // rectangle.
        label_->setAnchorPoint({0, 0});
        label_->setPosition(0, 0);
        colorBackup_ = label_->getColor();
        // The base versions are called so that the values just read from the label are not written
        // back to it.
        MenuItem::setColor(colorBackup_);
        MenuItem::setOpacity(label_->getOpacity());
    }
    setContentSize(label_ ? label_->getContentSize() : Size());
}

void MenuItemLabel::setString(const std::string& text) {
    if (!text_) return;
    text_->setString(text);
    // The touch area follows the content size, so it must be taken again after each text change.
    setContentSize(label_->getContentSize());
}

const std::string& MenuItemLabel::getString() const { return text_ ? text_->getString() : noText(); }

const std::string& MenuItemLabel::getFontName() const { return text_ ? text_->getFontName() : noText(); }

void MenuItemLabel::zoomTo(float scale) {
    // Stops a running zoom first, so two of them do not pull the scale in different ways.
    stopActionByTag(kZoomActionTag);
    Action* zoom = ScaleTo::create(0.1f, scale);
    zoom->setTag(kZoomActionTag);
    runAction(zoom);
}

void MenuItemLabel::selected() {
    if (!isEnabled()) return;
    MenuItem::selected();
    // While a zoom runs the scale is in between and must not be saved. Pressed again at 1.15, the
    // item would otherwise take that as its normal scale and grow to 1.38.
    if (getActionByTag(kZoomActionTag))
        stopActionByTag(kZoomActionTag);
    else
        originalScale_ = getScale();
    zoomTo(originalScale_ * 1.2f);
}

void MenuItemLabel::unselected() {
    if (!isEnabled()) return;
    MenuItem::unselected();
    zoomTo(originalScale_);
}

void MenuItemLabel::activate() {
    if (!isEnabled()) return;
    // Menu calls unselected() just before this, so the zoom back has only begun; the callback
    // finds the item at its normal scale.
    stopActionByTag(kZoomActionTag);
    setScale(originalScale_);
    MenuItem::activate();
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Needed for the colour backup too: disabling twice would save the disabled colour as the
    // normal one.
    if (enabled == isEnabled()) return;
    if (label_) {
        if (!enabled) {
            colorBackup_ = label_->getColor();
            label_->setColor(disabledColor_);
        } else {
            label_->setColor(colorBackup_);
        }
    }
    MenuItem::setEnabled(enabled);
}

void MenuItemLabel::setColor(Color3B color) {
    MenuItem::setColor(color);
    if (label_) label_->setColor(color);
}

void MenuItemLabel::setOpacity(std::uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    if (label_) label_->setOpacity(opacity);
}

}  // namespace engine
