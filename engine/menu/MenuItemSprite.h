#pragma once
// A menu item drawn by images: the normal one, the one shown while pressed and the one shown while
// disabled (both optional: the normal image stands in). The images are children placed at the
// item's origin; the item is the normal image's size. Colour and opacity go to every image.

#include "engine/menu/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* pressed, Callback callback);
    static MenuItemSprite* create(Node* normal, Node* pressed, Node* disabled, Callback callback);
    using MenuItem::init;
    bool init(Node* normal, Node* pressed, Node* disabled, Callback callback);
    std::string className() const override { return "MenuItemSprite"; }

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return pressed_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setColor(Color3B color) override;
    void setOpacity(std::uint8_t opacity) override;

protected:
    MenuItemSprite() = default;
    template <class T, class... Args>
    friend T* createObject(Args&&... args);

private:
    /// Replaces one image slot; the new image takes the item's colour and opacity.
    void replaceImage(Node*& slot, Node* image, int tag);
    void updateImagesVisibility();

    Node* normal_ = nullptr;
    Node* pressed_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace engine
