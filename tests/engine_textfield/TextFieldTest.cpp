/*
 * Drives a text field through the shared input dispatcher and checks what the field holds, who is
 * attached and what its delegate was asked. Input arrives as direct dispatcher calls, as SDL
 * events or as script lines, and passes to the attached field, which asks its delegate before
 * changing anything. The delegate here records each question and can refuse it, so a test compares
 * both the order of calls and the outcome. Dispatcher and director are singletons, so the fixture
 * resets them before and after each test.
 */
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/TextInputCommands.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "engine/input/IMEDispatcher.h"
#include "engine/input/TextFieldDelegate.h"
#include "engine/label/TextFieldTTF.h"
#include "engine/nodes/Scene.h"
#include "support/TestPaths.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace engine;

namespace {

/// Notes every hook as "attach", "detach", "insert <text>", "delete <text>" and refuses those asked.
class Owner : public TextFieldDelegate {
public:
    // In these hooks a return value of true means refusal, so note() simply hands back the
    // matching flag.
    bool onTextFieldAttachWithIME(TextFieldTTF*) override { return note("attach", refuseAttach); }
    bool onTextFieldDetachWithIME(TextFieldTTF* field) override {
        // The callback may remove the field from its parent and so destroy it; nothing after this
        // line touches the field.
        if (onDetach) onDetach(field);
        return note("detach", refuseDetach);
    }
    bool onTextFieldInsertText(TextFieldTTF*, const char* text, std::size_t length) override {
        std::string typed(text, length);
        // The return key arrives as the text "\n" and has its own flag, so a test can refuse Enter
        // while still accepting ordinary text, or the reverse.
        return note("insert " + typed, typed == "\n" ? refuseEnter : refuseInsert);
    }
    bool onTextFieldDeleteBackward(TextFieldTTF*, const char* text, std::size_t length) override {
        return note("delete " + std::string(text, length), refuseDelete);
    }
    // Hands over the recorded calls and leaves the list empty, so each check sees just the calls
    // since the last take().
    std::vector<std::string> take() { return std::exchange(calls, {}); }

    bool refuseAttach = false, refuseDetach = false, refuseInsert = false, refuseEnter = false, refuseDelete = false;
    std::function<void(TextFieldTTF*)> onDetach;
    std::vector<std::string> calls;

private:
    // The call is recorded even when it is refused, which lets tests see that the question was
    // asked.
    bool note(const std::string& call, bool refuse) {
        calls.push_back(call);
        return refuse;
    }
};

using Calls = std::vector<std::string>;

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::setAssetRoot(testing_support::assetDir());
        Director::getInstance()->reset();
        ime->reset();
        field = TextFieldTTF::textFieldWithPlaceHolder("Insert Text", "Rockwell Condensed", 25);
        field->setDelegate(&owner);
    }
    void TearDown() override {
        ime->reset();
        Director::getInstance()->reset();
    }
    // Discards the "attach" record so that tests can compare only what follows. The ASSERT leaves
    // this helper, not the calling test.
    void attach() {
        ASSERT_TRUE(field->attachWithIME());
        owner.take();
    }

    IMEDispatcher* ime = IMEDispatcher::getInstance();
    // Declared before the field, and so destroyed after it: the field is given this object's
    // address as its delegate.
    Owner owner;
    RefPtr<TextFieldTTF> field;
};

}  // namespace

TEST_F(TextFieldTest, AttachingMakesTheFieldTheKeyboardsTargetUnlessRefused) {
    owner.refuseAttach = true;
    EXPECT_FALSE(field->attachWithIME());
    EXPECT_FALSE(ime->hasAttachedDelegate());
    EXPECT_FALSE(ime->isTextInputActive());
    owner.refuseAttach = false;
    EXPECT_TRUE(field->attachWithIME());
    // Two entries: the refused attempt asked the owner as well.
    EXPECT_EQ(owner.take(), (Calls{"attach", "attach"}));
    EXPECT_TRUE(field->isAttachedWithIME());
    EXPECT_TRUE(ime->isTextInputActive());

    // Refusal works in this direction too, and the field has to remain the target until the owner
    // agrees.
    owner.refuseDetach = true;
    EXPECT_FALSE(field->detachWithIME());
    EXPECT_TRUE(field->isAttachedWithIME());
    owner.refuseDetach = false;
    EXPECT_TRUE(field->detachWithIME());
    EXPECT_FALSE(ime->hasAttachedDelegate());
    EXPECT_FALSE(ime->isTextInputActive());
}

TEST_F(TextFieldTest, TypedTextIsAppendedUnlessTheOwnerRefusesIt) {
    attach();
    ime->insertText("ab");
    ime->insertText("c");
    EXPECT_EQ(field->getString(), "abc");
    owner.refuseInsert = true;
    ime->insertText("zz");
    EXPECT_EQ(field->getString(), "abc");
    // "insert zz" is in the list although the text did not change, because the owner is asked
    // before the text is appended.
    EXPECT_EQ(owner.take(), (Calls{"insert ab", "insert c", "insert zz"}));
    EXPECT_EQ(field->getCharCount(), 3u);
}

TEST_F(TextFieldTest, EnterIsOfferedAsTextAndThenDetaches) {
    attach();
    // A refused Enter ends there: only the insert is recorded, and the owner is not asked about
    // detaching.
    owner.refuseEnter = true;
    ime->enter();
    EXPECT_TRUE(field->isAttachedWithIME());
    EXPECT_EQ(owner.take(), (Calls{"insert \n"}));

    owner.refuseEnter = false;
    ime->insertText("ok\nlost");  // the text before the return key is typed, the rest is dropped
    EXPECT_EQ(owner.take(), (Calls{"insert ok", "insert \n", "detach"}));
    EXPECT_EQ(field->getString(), "ok");
    EXPECT_FALSE(field->isAttachedWithIME());
    EXPECT_FALSE(ime->insertText("x"));  // nothing attached: nothing typed

    attach();
    // Here the owner accepts Enter but refuses the detach that follows, so the field keeps the
    // keyboard.
    owner.refuseDetach = true;
    ime->enter();
    EXPECT_TRUE(field->isAttachedWithIME());
}

TEST_F(TextFieldTest, BackspaceDeletesTheLastUtf8CharacterUnlessRefused) {
    attach();
    // Three bytes but two characters. The first backspace must take both bytes of the "é" and
    // report them together, or the text would end in half a character.
    field->setString("a\xC3\xA9");  // "aé"
    ime->deleteBackward();
    EXPECT_EQ(owner.take(), (Calls{"delete \xC3\xA9"}));
    EXPECT_EQ(field->getString(), "a");
    owner.refuseDelete = true;
    ime->deleteBackward();
    EXPECT_EQ(field->getString(), "a");
    owner.refuseDelete = false;
    ime->deleteBackward();
    EXPECT_EQ(field->getString(), "");
    // Drops the two "delete a" records, one refused and one accepted, so the next check starts
    // from an empty list.
    owner.take();
    ime->deleteBackward();  // nothing left: the owner is not asked
    EXPECT_TRUE(owner.take().empty());
    // Each sign has three bytes, so one backspace shortens the text from six bytes to three.
    field->setString("\xE2\x82\xAC\xE2\x82\xAC");  // two euro signs
    ime->deleteBackward();
    EXPECT_EQ(field->getString(), "\xE2\x82\xAC");
}

TEST_F(TextFieldTest, ThePlaceholderShowsWhileTheTextIsEmpty) {
    EXPECT_EQ(field->getString(), "");
    EXPECT_EQ(field->getPlaceHolder(), "Insert Text");
    // getString() stays empty while the placeholder is shown, so the content width is what reveals
    // which text is drawn. It must return to exactly this value once the field is emptied.
    const float placeholderWidth = field->getContentSize().width;
    EXPECT_GT(placeholderWidth, 40);
    field->setString("x");
    EXPECT_LT(field->getContentSize().width, placeholderWidth);
    field->setString("");
    EXPECT_EQ(field->getContentSize().width, placeholderWidth);
}

TEST_F(TextFieldTest, AttachingAnotherFieldDetachesTheFirst) {
    attach();
    Owner second;
    RefPtr<TextFieldTTF> other = TextFieldTTF::textFieldWithPlaceHolder("", "Arial", 20);
    other->setDelegate(&second);
    // The field that has the keyboard can veto the change: its refusal makes the other field's
    // attach fail, and the first one stays the target.
    owner.refuseDetach = true;
    EXPECT_FALSE(other->attachWithIME());
    EXPECT_TRUE(field->isAttachedWithIME());
    owner.refuseDetach = false;
    EXPECT_TRUE(other->attachWithIME());
    EXPECT_FALSE(field->isAttachedWithIME());
    EXPECT_TRUE(other->isAttachedWithIME());
}

TEST_F(TextFieldTest, AFieldThatGoesAwayIsForgotten) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->stepFrame();
    TextFieldTTF* shown = TextFieldTTF::textFieldWithPlaceHolder("", "Arial", 20);
    scene->addChild(shown);
    Owner removing;
    // Removing the field from the scene may release its last reference while the detach is still
    // under way. The dispatcher must come out of that with no delegate left.
    removing.onDetach = [](TextFieldTTF* sender) { sender->removeFromParent(); };
    shown->setDelegate(&removing);
    ASSERT_TRUE(shown->attachWithIME());
    ime->insertText("done\n");  // the owner removes the field while it detaches
    EXPECT_FALSE(ime->hasAttachedDelegate());

    // The second way to vanish: no detach is requested, and the field's destruction alone has to
    // clear the dispatcher and end text input.
    field->attachWithIME();
    field = nullptr;  // destroyed while attached
    EXPECT_FALSE(ime->hasAttachedDelegate());
    EXPECT_FALSE(ime->isTextInputActive());
}

TEST_F(TextFieldTest, TheWindowLoopFeedsSdlTextAndKeys) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "hi");
    // The result says whether the event was consumed; false leaves it to the caller.
    EXPECT_FALSE(ime->handleEvent(text));  // no field attached
    attach();
    EXPECT_TRUE(ime->handleEvent(text));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_BACKSPACE;
    EXPECT_TRUE(ime->handleEvent(key));
    EXPECT_EQ(field->getString(), "h");
    key.key.keysym.sym = SDLK_ESCAPE;
    EXPECT_FALSE(ime->handleEvent(key));  // the back key stays the window loop's
    // Return follows the same path as enter(): the owner does not refuse it, so the field
    // detaches.
    key.key.keysym.sym = SDLK_RETURN;
    EXPECT_TRUE(ime->handleEvent(key));
    EXPECT_FALSE(field->isAttachedWithIME());
}

TEST_F(TextFieldTest, ScriptsTypeDeleteAndCloseTheKeyboard) {
    automation::ScriptRunner runner;
    automation::addTextInputCommands(runner);
    // The error must name the script and the line as "typing.pomelin:1:", along with the reason.
    automation::ScriptResult none = runner.runText("type hello\n", "typing.pomelin");
    EXPECT_FALSE(none.ok);
    EXPECT_NE(none.error.find("typing.pomelin:1:"), std::string::npos) << none.error;
    EXPECT_NE(none.error.find("no text field"), std::string::npos) << none.error;

    attach();
    // The first line types "bravo  lím" with both blanks kept. Two backspaces remove "m" and then
    // the two-byte "í", leaving "bravo  l", and the last line adds "im teko".
    automation::ScriptResult typed =
        runner.runText("type bravo  l\xC3\xADm\nkey backspace\nkey backspace\ntype im teko\n", "typing.pomelin");
    ASSERT_TRUE(typed.ok) << typed.error;
    EXPECT_EQ(field->getString(), "bravo  lim teko");
    ASSERT_TRUE(runner.runText("key enter\n", "typing.pomelin").ok);
    EXPECT_FALSE(field->isAttachedWithIME());

    attach();
    field->setString("");
    // The first blank separates the command from its text and the second is the text, so one blank
    // is typed. A bare "type" has no text and fails.
    ASSERT_TRUE(runner.runText("type  \n", "blank.pomelin").ok);  // one blank after the command
    EXPECT_EQ(field->getString(), " ");
    EXPECT_FALSE(runner.runText("type\n", "blank.pomelin").ok);
}
