/*
 * Turns script lines into keyboard input for the attached text field.
 */
#include "engine/automation/TextInputCommands.h"

#include "engine/input/IMEDispatcher.h"

namespace engine::automation {
namespace {

// Looked up each time a command runs, not at registration, so the commands can be added before any
// text field exists.
IMEDispatcher& attachedKeyboard() {
    IMEDispatcher* keyboard = IMEDispatcher::getInstance();
    if (!keyboard->hasAttachedDelegate()) throw ScriptError("no text field is attached to the keyboard");
    return *keyboard;
}

}  // namespace

void addTextInputCommands(ScriptRunner& runner) {
    runner.add("type", [](const ScriptLine& line) {
        // Taken from the line as written, not from its words, so inner blanks are typed too.
        const std::string text = line.restAfter(1);
        if (text.empty()) throw ScriptError("type needs the text to type");
        attachedKeyboard().insertText(text);
    });
    runner.add("key backspace", [](const ScriptLine& line) {
        line.requireWords(2, 2);
        attachedKeyboard().deleteBackward();
    });
    runner.add("key enter", [](const ScriptLine& line) {
        line.requireWords(2, 2);
        attachedKeyboard().enter();
    });
}

}  // namespace engine::automation
