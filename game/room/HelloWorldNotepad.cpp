// The kitchen's notepad: the room's named operations and the text field's hooks forward to Notepad.

#include "game/room/HelloWorld.h"

void HelloWorld::showNotepad() { notepad_.show(); }
void HelloWorld::refreshNotepad(float) { notepad_.refresh(); }
void HelloWorld::hideNotepad() { notepad_.hide(); }
void HelloWorld::editNotepad(engine::Ref* sender) { notepad_.edit(sender); }
bool HelloWorld::onTextFieldDetachWithIME(engine::TextFieldTTF* sender) { return notepad_.detach(sender); }
bool HelloWorld::onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, std::size_t length) {
    return notepad_.insertText(sender, text, length);
}
bool HelloWorld::onTextFieldDeleteBackward(engine::TextFieldTTF* sender, const char* deletedText, std::size_t length) {
    return notepad_.deleteBackward(sender, deletedText, length);
}
