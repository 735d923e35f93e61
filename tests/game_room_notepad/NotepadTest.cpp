// The kitchen's notepad: opening and closing, editing through the keyboard, the 20 / 500 byte limits
// on whole UTF-8 characters, what a commit stores, and the phrase that fills the needs.

#include "engine/input/IMEDispatcher.h"
#include "engine/label/TextFieldTTF.h"
#include "engine/menu/MenuItemLabel.h"
#include "engine/storage/SettingsStore.h"
#include "game/room/Notepad.h"
#include "game/services/Kavro.h"
#include "support/RoomTest.h"

#include <gtest/gtest.h>

namespace {

using testing_support::RoomTest;

// Drives the kitchen's notepad in a real room, by taps and by text sent through the keyboard
// dispatcher. A tap on the icon opens it, a tap on the title or the content makes that label the
// editing item, and typed text then goes into one shared text field while the label shows a copy
// cut to the limit. Enter, or closing the notepad, commits the cut text to the settings, where the
// tests read it back. A room has to be open before the notepad can be, and one edit has to end
// before the other label accepts a tap.
const engine::Vec2 kIcon(400, 540);
const engine::Vec2 kClose(426, 678);

engine::IMEDispatcher& keyboard() { return *engine::IMEDispatcher::getInstance(); }

class NotepadTest : public RoomTest {
protected:
    Notepad& notepad() { return room->notepad(); }

    // A failed ASSERT here returns from this helper only, and the calling test runs on. The 0.3
    // seconds let the opening get under way before the state is checked.
    void openNotepad() {
        ASSERT_NE(room, nullptr);
        tap(kIcon);
        seconds(0.3f);
        ASSERT_TRUE(notepad().isOpen());
    }
    /// A tap on the middle of the item (the menu takes it before the room does).
    void tapItem(engine::MenuItemLabel* item) {
        ASSERT_NE(item, nullptr);
        const engine::Rect r = item->rect();
        // Half the width for a short text, but never more than 20 units from the left edge: a
        // label 30 wide is tapped at 15, one 300 wide at 20.
        const engine::Vec2 p(r.origin.x + std::min(r.size.width / 2, 20.0f), r.origin.y + r.size.height / 2);
        tap(p);
    }
    /// Tap the text, type, close the keyboard.
    void write(engine::MenuItemLabel* item, const std::string& text) {
        tapItem(item);
        // Checked before typing, because a refused tap would leave the text going to another item
        // or to none.
        ASSERT_EQ(notepad().getEditingItem(), item);
        keyboard().insertText(text);
        keyboard().enter();
    }
    static std::string stored(const char* key) { return Kavro::loadString(key); }
};

TEST(NotepadText, LimitsAndDeletingKeepWholeCharacters) {
    struct Case {
        std::string text;
        std::size_t limit;
        std::string cut;
    };
    const std::string cjk7 = "日本語の文字列";  // 7 characters of 3 bytes
    const Case cases[] = {
        {"abcdefghijklmnopqrstuvwxy", 20, "abcdefghijklmnopqrst"},  // ASCII: exactly the first 20
        {"abcdefghijklmnopqrst", 20, "abcdefghijklmnopqrst"},
        {"abcdefghijklmnopqré", 20, "abcdefghijklmnopqré"},  // 18 + 2 bytes: fits
        {"abcdefghijklmnopqré!", 20, "abcdefghijklmnopqré"},
        {"abcdefghijklmnopqrsé", 20, "abcdefghijklmnopqrs"},  // 19 + 2: the é would end at byte 21
        {"abcdefghijklmnopqrsté", 20, "abcdefghijklmnopqrst"},
        {cjk7, 20, "日本語の文字"},  // 21 bytes -> 18
        {"ab😀😀😀😀😀", 20, "ab😀😀😀😀"},   // 2 + 4 x 5 = 22 -> 18
        {"", 20, ""},
    };
    // The limit counts bytes, not characters. The result is the longest run of whole characters
    // that fits, so bytes left over at the end stay unused: seven characters of 3 bytes cut at 20
    // give 18, not 20.
    for (const Case& c : cases) EXPECT_EQ(Notepad::cutToLimit(c.text, c.limit), c.cut) << c.text;

    // The second argument is a number of bytes. "café" is 5 bytes long with a 2-byte é, so taking
    // 2 leaves "caf", and taking 1 must leave the same, since half an é is not valid UTF-8.
    EXPECT_EQ(Notepad::withoutLast("abc", 1), "ab");
    EXPECT_EQ(Notepad::withoutLast("", 1), "");
    EXPECT_EQ(Notepad::withoutLast("café", 2), "caf");
    EXPECT_EQ(Notepad::withoutLast("café", 1), "caf") << "one byte asked, the whole character goes";
    EXPECT_EQ(Notepad::withoutLast("日本", 3), "日");
    EXPECT_EQ(Notepad::withoutLast("日", 3), "");
}

TEST_F(NotepadTest, OpensWithPlaceholdersAndClosesBackToTheKitchen) {
    openRoom();
    openNotepad();
    EXPECT_TRUE(room->overlayMode);
    ASSERT_NE(notepad().getTitleItem(), nullptr);
    EXPECT_EQ(notepad().getTitleItem()->getString(), "Tap here for Title");
    EXPECT_EQ(notepad().getContentItem()->getString(), "Tap here for Subject");
    ASSERT_NE(stageChild(45), nullptr) << "the big notepad";
    EXPECT_EQ(stageChild(45)->getOpacity(), 255);
    ASSERT_NE(stageChild(999), nullptr) << "the text field";
    // The field exists only to receive the typing; the player reads the text from the labels, so
    // it stays hidden.
    EXPECT_FALSE(stageChild(999)->isVisible());
    EXPECT_EQ(room->roomDecor().getParts().notepadIcon->getOpacity(), 0);

    tap({30, 347});  // the arrows are off while the notepad is open
    EXPECT_EQ(record()[recordSlot::currentRoom], HelloWorld::kKitchen);

    tap(kClose);
    EXPECT_EQ(soundCount("sound/sfxClose.mp3"), 1);
    // The flags drop at once, while the nodes 45 and 999 are checked only after 1.2 seconds, once
    // the closing has run out.
    EXPECT_FALSE(notepad().isOpen());
    EXPECT_FALSE(room->overlayMode);
    seconds(1.2f);
    EXPECT_EQ(stageChild(45), nullptr);
    EXPECT_EQ(stageChild(999), nullptr);
    engine::Sprite* icon = room->roomDecor().getParts().notepadIcon;
    EXPECT_EQ(icon->getPosition(), engine::Vec2(420, 570));
    EXPECT_EQ(icon->getOpacity(), 255);
    // The same tap that did nothing while the notepad was open now changes the room, which also
    // proves that the point really lies on an arrow.
    tap({30, 347});
    EXPECT_EQ(record()[recordSlot::currentRoom], HelloWorld::kBathroom) << "the room's buttons are back";
}

TEST_F(NotepadTest, ATitleIsShownAndStoredAsItsFirstTwentyBytes) {
    openRoom();
    openNotepad();
    engine::MenuItemLabel* title = notepad().getTitleItem();
    tapItem(title);
    ASSERT_EQ(notepad().getEditingItem(), title);
    EXPECT_EQ(title->getString(), "") << "the placeholder makes way";
    EXPECT_TRUE(keyboard().isTextInputActive());
    // 13 and 12 letters arrive in two pieces, each below the limit. The cut has to apply to the
    // joined 25 letters, which leaves the first 20, up to "t".
    keyboard().insertText("abcdefghijklm");
    keyboard().insertText("nopqrstuvwxy");
    EXPECT_EQ(title->getString(), "abcdefghijklmnopqrst");
    keyboard().enter();
    EXPECT_EQ(notepad().getEditingItem(), nullptr);
    EXPECT_EQ(title->getString(), "abcdefghijklmnopqrst");
    EXPECT_EQ(stored("notepadTitle"), "abcdefghijklmnopqrst");
    // A commit empties the shared field, so the title's text cannot leak into the content edited
    // next.
    EXPECT_EQ(notepad().getField()->getString(), "");

    write(notepad().getContentItem(), "milk at five");
    EXPECT_EQ(stored("notepadContent"), "milk at five");

    engine::SettingsStore::resetInstance();  // a restart: the texts come back from the disk
    // The open labels already hold these texts, so the notepad is closed and opened again to make
    // it read the settings.
    tap(kClose);
    seconds(1.2f);
    openNotepad();
    EXPECT_EQ(notepad().getTitleItem()->getString(), "abcdefghijklmnopqrst");
    EXPECT_EQ(notepad().getContentItem()->getString(), "milk at five");
}

TEST_F(NotepadTest, AnEmptyOrBlankCommitShowsThePlaceholderAndKeepsTheStoredText) {
    Kavro::save("notepadTitle", "shopping");
    openRoom();
    openNotepad();
    engine::MenuItemLabel* title = notepad().getTitleItem();
    ASSERT_EQ(title->getString(), "shopping");

    // Both ways of committing nothing: no character at all, and a single space.
    for (const char* typed : {"", " "}) {
        tapItem(title);
        // The number of deletes comes from the field itself, so the loop works in both passes
        // whatever text the tap has put there.
        const std::size_t typedSoFar = notepad().getField()->getString().size();
        for (std::size_t i = 0; i < typedSoFar; ++i) keyboard().deleteBackward();
        EXPECT_EQ(title->getString(), "");
        keyboard().deleteBackward();  // on an empty text: stays empty
        EXPECT_EQ(title->getString(), "");
        if (*typed) keyboard().insertText(typed);
        keyboard().enter();
        EXPECT_EQ(title->getString(), "Tap here for Title") << "'" << typed << "'";
        // The label falls back to the placeholder, but the stored title is not overwritten, so
        // opening the notepad again brings "shopping" back.
        EXPECT_EQ(stored("notepadTitle"), "shopping");
    }
    tap(kClose);
    seconds(1.2f);
    openNotepad();
    EXPECT_EQ(notepad().getTitleItem()->getString(), "shopping");
}

TEST_F(NotepadTest, OneTextAtATime) {
    openRoom();
    openNotepad();
    tapItem(notepad().getTitleItem());
    keyboard().insertText("a");
    // The content is tapped while the title is still being edited. The tap must be refused: the
    // title stays the editing item and the content keeps its placeholder.
    tapItem(notepad().getContentItem());
    EXPECT_EQ(notepad().getEditingItem(), notepad().getTitleItem());
    EXPECT_EQ(notepad().getContentItem()->getString(), "Tap here for Subject");
}

TEST_F(NotepadTest, AccentedAndCjkTextIsCutAndDeletedOnCharacterBoundaries) {
    openRoom();
    openNotepad();
    engine::MenuItemLabel* title = notepad().getTitleItem();
    tapItem(title);
    keyboard().insertText("abcdefghijklmnopqrs");  // 19 bytes
    keyboard().insertText("é");                    // would end at byte 21
    EXPECT_EQ(title->getString(), "abcdefghijklmnopqrs");
    keyboard().enter();
    EXPECT_EQ(stored("notepadTitle"), "abcdefghijklmnopqrs");

    tapItem(title);
    // Tapping a label that has a stored text loads it into the field, so editing goes on from
    // there. All 19 characters are one byte long, hence 19 deletes.
    EXPECT_EQ(notepad().getField()->getString(), "abcdefghijklmnopqrs");
    for (int i = 0; i < 19; ++i) keyboard().deleteBackward();
    keyboard().insertText("日本語の文字列です");  // 27 bytes
    EXPECT_EQ(title->getString(), "日本語の文字");
    // The label showed 6 characters, but the delete works on the field's 9. The 8 that remain are
    // 24 bytes and are shown uncut until enter cuts them back to 6 characters, or 18 bytes.
    keyboard().deleteBackward();  // the field holds all 9; its last character goes
    EXPECT_EQ(title->getString(), "日本語の文字列で");
    keyboard().enter();
    EXPECT_EQ(stored("notepadTitle"), "日本語の文字") << "18 bytes: a 7th character would pass 20";

    std::string longText;
    for (int i = 0; i < 167; ++i) longText += "語";  // 501 bytes
    // The opening words take 17 bytes, because three of their 14 characters are accented. That
    // leaves 483 bytes of the 500, exactly 161 of the 167 characters.
    write(notepad().getContentItem(), "Crème brûlée. " + longText);
    const std::string content = stored("notepadContent");
    EXPECT_LE(content.size(), 500u);
    EXPECT_EQ(content.rfind("Crème brûlée. ", 0), 0u);
    EXPECT_EQ((content.size() - std::string("Crème brûlée. ").size()) % 3, 0u) << "no character cut in half";
    // Together with the upper bound this shows that the cut stops less than one 3-byte character
    // short of the limit.
    EXPECT_GT(content.size(), 497u);
}

TEST_F(NotepadTest, TheMagicPhraseFillsEveryNeedAndIsStoredToo) {
    // The phrase has to work from the title and from the content alike, so each pass starts from
    // low needs and a dirty pet.
    for (bool inTitle : {true, false}) {
        settle();
        record()[recordSlot::needFood] = 10;
        record()[recordSlot::needEnergy] = 20;
        record()[recordSlot::needHealth] = 5;
        record()[recordSlot::needFun] = 0;
        record()[recordSlot::dirtClock] = 40;
        openRoom();
        ASSERT_NE(stageChild(156), nullptr) << "dirty";
        ASSERT_NE(stageChild(169), nullptr) << "hungry";
        openNotepad();
        write(inTitle ? notepad().getTitleItem() : notepad().getContentItem(), "bravo lim teko");
        // Relies on the four needs lying next to each other in the record, from needFood to
        // needFun.
        for (int need = recordSlot::needFood; need <= recordSlot::needFun; ++need) EXPECT_EQ(record()[need], 100);
        EXPECT_EQ(record()[recordSlot::dirtClock], -900);
        EXPECT_EQ(stored(inTitle ? "notepadTitle" : "notepadContent"), "bravo lim teko");
        seconds(0.5f);
        EXPECT_EQ(stageChild(156), nullptr) << "clean";
        EXPECT_EQ(stageChild(169), nullptr) << "not hungry";
        // Loading replaces the record in memory with the saved one, so a 100 here comes from the
        // save and not from the commit a moment ago.
        qwerty::sharedQwerty()->loadData();
        EXPECT_EQ(record()[recordSlot::needFood], 100) << "saved";
        // Clears both texts, or the second pass would open with the phrase of the first still in
        // the title.
        Kavro::save("notepadTitle", "");
        Kavro::save("notepadContent", "");
    }
}

TEST_F(NotepadTest, ClosingWhileTypingCommitsTheText) {
    openRoom();
    openNotepad();
    tapItem(notepad().getContentItem());
    keyboard().insertText("half a thought");
    tap(kClose);
    EXPECT_FALSE(keyboard().hasAttachedDelegate());
    EXPECT_EQ(stored("notepadContent"), "half a thought");
    seconds(1.2f);
}

TEST_F(NotepadTest, TheBackKeySavesAndQuitsWithTheNotepadOpen) {
    openRoom();
    openNotepad();
    record()[recordSlot::coins] = 777;
    backKey();
    EXPECT_TRUE(director()->isEnded());
    // The coins are zeroed in memory before loading, so 777 can only come back from what the back
    // key saved.
    record()[recordSlot::coins] = 0;
    qwerty::sharedQwerty()->loadData();
    EXPECT_EQ(record()[recordSlot::coins], 777);
}

TEST_F(NotepadTest, TheTopBarOpensNothingOverTheNotepad) {
    openRoom();
    openNotepad();
    tap({50, 760});   // the coins
    tap({200, 760});  // the bars
    EXPECT_TRUE(notepad().isOpen());
    ASSERT_FALSE(room->overlayButtons.empty());
    // The notepad's close button is still the last in the list, so neither tap put another
    // overlay's button after it.
    EXPECT_EQ(room->overlayButtons.back().get(), notepad().getCloseButton()) << "its close button still works";
}

}  // namespace
