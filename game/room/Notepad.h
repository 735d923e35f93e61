#pragma once
// The kitchen's notepad: tapping the small notepad on the wall opens a large one with two texts, a
// title of at most 20 bytes and a content of at most 500 bytes, kept in the settings store under
// "notepadTitle" and "notepadContent". The texts are menu items showing bitmap-font labels; tapping
// one hands it to an invisible text field attached to the keyboard, and each keystroke updates the
// item. Closing the keyboard commits the text (an empty or blank one shows the placeholder again and
// keeps what was stored). The phrase "bravo lim teko" fills the pet's needs.
//
// Limits and deleting work on whole UTF-8 characters: a text is cut to the longest run of whole
// characters that fits the limit, and backspace removes the last character, so no stored or shown
// text ever holds part of a character. Plain ASCII is cut at exactly the limit.

#include "engine/base/Ref.h"

#include <cstddef>
#include <string>

namespace engine {
class Menu;
class MenuItemLabel;
class Ref;
class Sprite;
class TextFieldTTF;
}  // namespace engine

class HelloWorld;

class Notepad {
public:
    static constexpr std::size_t kTitleLimit = 20;
    static constexpr std::size_t kContentLimit = 500;
    static constexpr const char* kTitleKey = "notepadTitle";
    static constexpr const char* kContentKey = "notepadContent";
    static constexpr const char* kTitlePlaceholder = "Tap here for Title";
    static constexpr const char* kContentPlaceholder = "Tap here for Subject";
    static constexpr const char* kMagicPhrase = "bravo lim teko";

    explicit Notepad(HelloWorld& owner);
    ~Notepad();
    Notepad(const Notepad&) = delete;
    Notepad& operator=(const Notepad&) = delete;

    /// Opens the large notepad over the kitchen (the room's buttons are off until it closes).
    void show();
    /// The two text items, from the stored texts or their placeholders.
    void refresh();
    void hide();
    /// A text item was tapped: it is edited unless another one is.
    void edit(engine::Ref* sender);

    // The text field's hooks; each lets the field go on (returns false).
    bool insertText(engine::TextFieldTTF* field, const char* text, std::size_t length);
    bool deleteBackward(engine::TextFieldTTF* field, const char* deletedText, std::size_t length);
    bool detach(engine::TextFieldTTF* field);

    bool isOpen() const { return closeButton != nullptr; }
    engine::Sprite* getCloseButton() const { return closeButton.get(); }
    engine::MenuItemLabel* getTitleItem() const { return titleItem.get(); }
    engine::MenuItemLabel* getContentItem() const { return contentItem.get(); }
    engine::MenuItemLabel* getEditingItem() const { return editingItem.get(); }
    engine::TextFieldTTF* getField() const { return field.get(); }

    /// The longest prefix of text that is at most limit bytes and ends on a character boundary.
    static std::string cutToLimit(const std::string& text, std::size_t limit);
    /// text without its last `length` bytes (the character the field deletes), never splitting a
    /// character; an empty text stays empty.
    static std::string withoutLast(const std::string& text, std::size_t length);

private:
    std::size_t limitOf(const engine::MenuItemLabel* item) const;
    const char* placeholderOf(const engine::MenuItemLabel* item) const;
    /// The magic phrase: every need full, the pet clean and at rest.
    void fillNeeds();

    HelloWorld& room;
    engine::RefPtr<engine::TextFieldTTF> field;
    engine::RefPtr<engine::Menu> menu;
    engine::RefPtr<engine::MenuItemLabel> titleItem;
    engine::RefPtr<engine::MenuItemLabel> contentItem;
    engine::RefPtr<engine::MenuItemLabel> editingItem;
    engine::RefPtr<engine::Sprite> bigNotepad;
    engine::RefPtr<engine::Sprite> closeButton;
};
