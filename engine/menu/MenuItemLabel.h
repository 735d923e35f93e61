#pragma once
// A menu item that shows a label (any node with LabelProtocol). While pressed it zooms to 1.2 times
// its scale; disabled it shows the label in the disabled colour. Its text is the label's: setString
// and getString go to the label, and the item takes the label's new size.

#include "engine/menu/MenuItem.h"
#include "engine/nodes/LabelProtocol.h"

namespace engine {

class MenuItemLabel : public MenuItem, public LabelProtocol {
public:
    /// label must implement LabelProtocol; nullptr otherwise.
    static MenuItemLabel* create(Node* label, Callback callback = nullptr);
    using MenuItem::init;
    bool init(Node* label, Callback callback);
    std::string className() const override { return "MenuItemLabel"; }

    void setLabel(Node* label);
    Node* getLabel() const { return label_; }

    void setString(const std::string& text) override;
    const std::string& getString() const override;
    const std::string& getFontName() const override;

    void setDisabledColor(Color3B color) { disabledColor_ = color; }
    Color3B getDisabledColor() const { return disabledColor_; }

    void selected() override;
    void unselected() override;
    void activate() override;
    void setEnabled(bool enabled) override;
    void setColor(Color3B color) override;
    void setOpacity(std::uint8_t opacity) override;

protected:
    MenuItemLabel() = default;
    template <class T, class... Args>
    friend T* createObject(Args&&... args);

private:
    static constexpr int kZoomActionTag = 0x0c0c5002;
    void zoomTo(float scale);

    Node* label_ = nullptr;
    LabelProtocol* text_ = nullptr;
    Color3B colorBackup_ = colors::white;
    Color3B disabledColor_{126, 126, 126};
    float originalScale_ = 1;
};

}  // namespace engine
