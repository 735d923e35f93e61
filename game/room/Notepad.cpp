/*
 * Lets the player edit two stored texts on an enlarged notepad laid over the room. show puts up
 * the picture, the close button and a hidden text field, and refresh adds the two tappable texts.
 * A tap reaches edit, which marks one text as the edited item and opens the keyboard. The insert
 * and delete hooks run before the field changes its own text, so each works out the coming text
 * and shows it on the item. detach stores the result, and hide takes everything down.
 */
#include "game/room/Notepad.h"

#include "engine/actions/Actions.h"
#include "engine/label/LabelBMFont.h"
#include "engine/label/TextFieldTTF.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/nodes/Sprite.h"
#include "engine/storage/SettingsStore.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/room/HelloWorld.h"
#include "game/services/Kavro.h"

#include <algorithm>

namespace {

constexpr float kFade = 0.1f;
constexpr int kBigNotepadTag = 45;
constexpr int kFieldTag = 999;

// In UTF-8 the second and later bytes of a character have the form 10xxxxxx.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Running actions are stopped first so that an unfinished fade-in cannot fight the fade-out. The
// node removes itself at the end, so callers may drop their own pointer at once.
void fadeAway(engine::Node* node, float delay = 0) {
    if (!node) return;
    node->stopAllActions();
    node->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeOut::create(kFade),
                                             engine::RemoveSelf::create(), nullptr));
}

}  // namespace

// When the first byte past the limit continues a character, the cut steps back to that character's
// first byte. With "ab" plus a two-byte character and a limit of 3, byte 3 is a continuation, so
// the cut moves to 2 and leaves "ab".
std::string Notepad::cutToLimit(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    while (end > 0 && isContinuationByte(text[end])) --end;
    return text.substr(0, end);
}

// A length of 0 counts as 1 and one beyond the text as the whole text, so the subtraction cannot
// wrap and the cut lies inside the text. For "a" plus a two-byte character and length 1, the cut
// moves from 2 to 1 and leaves "a".
std::string Notepad::withoutLast(const std::string& text, std::size_t length) {
    if (text.empty()) return text;
    std::size_t end = text.size() - std::min(std::max<std::size_t>(length, 1), text.size());
    while (end > 0 && isContinuationByte(text[end])) --end;
    return text.substr(0, end);
}

Notepad::Notepad(HelloWorld& owner) : room(owner) {}
Notepad::~Notepad() = default;

void Notepad::show() {
    room.overlayMode = true;

    if (engine::Sprite* icon = room.roomDecor().getParts().notepadIcon) {
        icon->stopAllActions();
        icon->runAction(engine::Spawn::create(engine::ScaleTo::create(kFade, 5.7f), engine::FadeOut::create(kFade),
                                              engine::MoveTo::create(kFade, engine::Vec2(240, 400)), nullptr));
    }

    // The wait equals the icon's zoom time, so the large notepad appears just as the icon has
    // faded out.
    auto fadeInLater = [](engine::Node* node) {
        if (!node) return;
        node->setOpacity(0);
        node->runAction(
            engine::Sequence::create(engine::DelayTime::create(kFade), engine::FadeIn::create(kFade), nullptr));
    };
    if (bigNotepad) bigNotepad->removeFromParent();
    bigNotepad = room.addSprite("misc/notepadBig.png", 240, 356.5f, 400);
    if (bigNotepad) bigNotepad->setTag(kBigNotepadTag);
    fadeInLater(bigNotepad);
    if (closeButton) closeButton->removeFromParent();
    closeButton = room.addSprite("ui/menuClose.png", 426, 678, 406);
    if (closeButton) room.overlayButtons.push_back(closeButton);
    fadeInLater(closeButton);

    if (field) field->removeFromParent();
    // The field only takes the keyboard input; what the player sees is the menu item's label.
    field = engine::TextFieldTTF::textFieldWithPlaceHolder("Insert Text", "Rockwell Condensed", 25);
    field->setVisible(false);
    field->setDelegate(&room);
    room.stage->addChild(field, kFieldTag, kFieldTag);

    room.refreshNotepad(0);
}

void Notepad::refresh() {
    menu = engine::Menu::create();
    menu->setPosition(engine::Vec2(0, 0));
    room.stage->addChild(menu, 420);

    auto makeItem = [this](const char* key, const char* placeholder, const char* font, float width) {
        std::string text = Kavro::loadString(key);
        if (text.empty()) text = placeholder;
        engine::LabelBMFont* label = engine::LabelBMFont::create(text, font, width, engine::TextAlignment::Left);
        engine::MenuItemLabel* item =
            engine::MenuItemLabel::create(label, [this](engine::Ref* sender) { room.editNotepad(sender); });
        menu->addItem(item, 10);
        return item;
    };

    titleItem = makeItem(kTitleKey, kTitlePlaceholder, "fonts/fntXX_30_light.fnt", 0);
    titleItem->setAnchorPoint(engine::Vec2(0, 0.5f));
    titleItem->setPosition(engine::Vec2(46, 608));
    Kavro::actionFadeIn(titleItem, kFade);

    contentItem = makeItem(kContentKey, kContentPlaceholder, "fonts/fntXX_25_light.fnt", 380);
    contentItem->setColor(engine::Color3B{74, 44, 10});
    contentItem->setAnchorPoint(engine::Vec2(0, 1));
    contentItem->setPosition(engine::Vec2(46, 548.5f));
    Kavro::actionFadeIn(contentItem, kFade);
}

// A tap is ignored while another text is being edited, because the hooks write to the single
// editingItem.
void Notepad::edit(engine::Ref* sender) {
    if (editingItem || !field) return;
    auto* item = dynamic_cast<engine::MenuItemLabel*>(sender);
    if (!item || (item != titleItem.get() && item != contentItem.get())) return;
    editingItem = item;
    // A placeholder is not text of the player's, so editing starts from an empty string instead.
    if (item->getString() == placeholderOf(item)) item->setString("");
    field->setString(item->getString());
    field->attachWithIME();
}

bool Notepad::insertText(engine::TextFieldTTF* sender, const char* text, std::size_t length) {
    if (!editingItem || !sender || !text) return false;
    const std::string inserted(text, length);
    if (inserted == "\n") return false;  // the return key: the field closes the keyboard
    // Only the label is cut here. The field goes on to add the whole input to its own text, which
    // is why detach cuts again before saving.
    editingItem->setString(cutToLimit(sender->getString() + inserted, limitOf(editingItem)));
    return false;
}

bool Notepad::deleteBackward(engine::TextFieldTTF* sender, const char*, std::size_t length) {
    if (!editingItem || !sender) return false;
    editingItem->setString(withoutLast(sender->getString(), length));
    return false;
}

bool Notepad::detach(engine::TextFieldTTF* sender) {
    if (!editingItem || !sender) return false;
    const std::string typed = sender->getString();
    if (!typed.empty() && typed != " ") {
        const std::string kept = cutToLimit(typed, limitOf(editingItem));
        editingItem->setString(kept);
        Kavro::save(editingItem == titleItem ? kTitleKey : kContentKey, kept);
        engine::SettingsStore::getInstance()->flush();
    } else {
        editingItem->setString(placeholderOf(editingItem));
    }
    // The phrase is compared with the text as typed, after that text has been saved like any
    // other.
    if (typed == kMagicPhrase) fillNeeds();
    sender->setString("");
    editingItem = nullptr;
    return false;
}

void Notepad::hide() {
    room.overlayMode = false;
    room.overlayButtons.clear();

    fadeAway(bigNotepad);
    bigNotepad = nullptr;
    if (engine::Sprite* icon = room.roomDecor().getParts().notepadIcon) {
        icon->stopAllActions();
        icon->runAction(engine::Sequence::create(
            engine::DelayTime::create(kFade),
            engine::Spawn::create(engine::ScaleTo::create(kFade, 1.0f), engine::FadeIn::create(kFade),
                                  engine::MoveTo::create(kFade, engine::Vec2(420, 570)), nullptr),
            nullptr));
    }

    // The items fade and remove themselves within 0.1 s; their menu stays for a full second, so it
    // does not vanish from under them.
    fadeAway(titleItem);
    fadeAway(contentItem);
    fadeAway(closeButton);
    closeButton = nullptr;
    if (menu)
        menu->runAction(
            engine::Sequence::create(engine::DelayTime::create(1.0f), engine::RemoveSelf::create(), nullptr));

    if (field) {
        // The keyboard is detached while the delegate, editingItem and titleItem are still set, so
        // that an edit in progress can still be committed by detach. Clearing them earlier would
        // lose that text.
        field->detachWithIME();
        field->setDelegate(nullptr);
        field->removeFromParent();
        field = nullptr;
    }
    editingItem = nullptr;
    titleItem = nullptr;
    contentItem = nullptr;
    menu = nullptr;
}

std::size_t Notepad::limitOf(const engine::MenuItemLabel* item) const {
    return item == titleItem.get() ? kTitleLimit : kContentLimit;
}

const char* Notepad::placeholderOf(const engine::MenuItemLabel* item) const {
    return item == titleItem.get() ? kTitlePlaceholder : kContentPlaceholder;
}

// The record is changed first because the bars and the resting face drawn afterwards are worked
// out from it.
void Notepad::fillNeeds() {
    qwerty* pet = qwerty::sharedQwerty();
    int* record = pet->record;
    for (int need = recordSlot::needFood; need <= recordSlot::needFun; ++need) record[need] = 100;
    record[recordSlot::dirtClock] = -900;
    room.petFace().forgetEyeState();
    room.isDirty();
    room.isSick();
    room.isHungry();
    room.editUI();
    room.expressPomel(0);
    pet->saveData();
}
