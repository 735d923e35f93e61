// The kitchen's notepad. Not built yet: tapping the small notepad plays its sound and opens nothing.

#include "game/room/HelloWorld.h"

void HelloWorld::showNotepad() {}
void HelloWorld::refreshNotepad(float) {}
void HelloWorld::hideNotepad() {}
void HelloWorld::editNotepad(engine::Ref*) {}
bool HelloWorld::onTextFieldDetachWithIME(engine::TextFieldTTF*) { return false; }
bool HelloWorld::onTextFieldInsertText(engine::TextFieldTTF*, const char*, std::size_t) { return false; }
bool HelloWorld::onTextFieldDeleteBackward(engine::TextFieldTTF*, const char*, std::size_t) { return false; }
