/*
 * Registers the script commands that act on the game, as lambdas the runner calls with a parsed
 * line. Each checks its words first, then reads or changes state shared with the game: the host's
 * clock and callbacks, the director's running scene, or the record. A refusal is thrown as a
 * ScriptError. The scene and record commands meet in one slot: starting a game writes the current
 * game there, and runningSceneName reads it back to name the scene.
 */
#include "GameCommands.h"

#include "GameApplication.h"

#include "engine/automation/TextInputCommands.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/room/HelloWorld.h"
#include "game/services/NativeCallbacks.h"
#include "game/stage/SceneFactory.h"
#include "host/DesktopHost.h"

#include <string>

using engine::automation::CommandContext;
using engine::automation::ScriptError;
using engine::automation::ScriptLine;
using engine::automation::ScriptRunner;

namespace {

// Reads the given word as a record slot and throws outside 0 to kRecordSize - 1, so the callers
// below can index the record without a check of their own.
int recordIndex(const ScriptLine& line, std::size_t word) {
    int k = line.intArg(word);
    if (k < 0 || k >= qwerty::kRecordSize)
        throw ScriptError("record index " + std::to_string(k) + " outside 0.." +
                          std::to_string(qwerty::kRecordSize - 1));
    return k;
}

void addHostCommands(ScriptRunner& runner) {
    runner.add("clock minute", [](const ScriptLine& line) {
        line.requireWords(3, 3);
        host::DesktopHost::getInstance()->clock().pinMinute(line.intArg(2));
    });
    runner.add("clock time", [](const ScriptLine& line) {
        line.requireWords(4, 4);
        int hour = line.intArg(2);
        int minute = line.intArg(3);
        // Hours run 0 to 23 and minutes 0 to 59, so 23 59 passes and 24 0 is refused before the
        // clock is touched.
        if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
            throw ScriptError("no such time of day in '" + line.text + "'");
        host::DesktopHost::getInstance()->clock().pinTime(hour, minute);
    });
    runner.add("host buy", [](const ScriptLine& line) {
        line.requireWords(3, 3);
        // Calls the same entry point a finished purchase uses, passing the word as text; the two
        // null arguments stand where the Java environment and object would be.
        Java_com_kavro_pomelin_Pomelin_doneBuy(nullptr, nullptr, line.words[2].c_str());
    });
    runner.add("host image", [](const ScriptLine& line) {
        // A path may contain spaces and so arrive as several words; the high limit lets them
        // through and restAfter takes everything behind the first two.
        line.requireWords(3, 1000);
        Java_com_kavro_pomelin_Pomelin_doneChangeImage(nullptr, nullptr, line.restAfter(2).c_str());
    });
}

/// "scene room" and "scene game N": the running scene is replaced at once (no transition).
void addSceneCommand(ScriptRunner& runner) {
    runner.add("scene", [](const ScriptLine& line) {
        line.requireWords(2, 3);
        engine::Scene* scene = nullptr;
        if (line.words[1] == "room" && line.words.size() == 2) {
            scene = HelloWorld::scene();
        } else if (line.words[1] == "game" && line.words.size() == 3) {
            const int game = line.intArg(2);
            if (game < 1 || game > stageScenes::kGameCount)
                throw ScriptError("no game " + line.words[2] + ": games are 1.." +
                                  std::to_string(stageScenes::kGameCount));
            // The game runs as the games page starts it: as the current game, returning to the room.
            qwerty::dataSet(recordSlot::currentGame, recordSlot::bestScore + game - 1);
            // For game 3 the slot now holds bestScore + 2, which gameForBestScore maps back to a
            // game number. It is written before the scene is made, so code run while building the
            // scene already finds the right game.
            scene = stageScenes::newGameScene(game);
            if (!scene) throw ScriptError("game " + line.words[2] + " is not in this build yet");
        } else {
            throw ScriptError("expected 'scene room' or 'scene game N', got '" + line.text + "'");
        }
        engine::Director* director = engine::Director::getInstance();
        // Replacing needs a scene to replace; with none running, this one becomes the first.
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        // Makes the change take effect now rather than at a later frame, so the script's next
        // command already meets the new scene.
        director->applyPendingScene();
    });
}

void addRecordCommands(ScriptRunner& runner, CommandContext& context) {
    // The context is captured by reference because its output stream is looked up at each call; it
    // has to outlive the runner's commands.
    runner.add("record", [&context](const ScriptLine& line) {
        // Two words print the slot; the longer form below needs exactly four, with spaces around
        // the equals sign.
        if (line.words.size() == 2) {
            int k = recordIndex(line, 1);
            *context.out << "record[" << k << "] = " << qwerty::dataGet(k) << std::endl;
            return;
        }
        line.requireWords(4, 4);
        if (line.words[2] != "=") throw ScriptError("expected 'record K' or 'record K = V', got '" + line.text + "'");
        int k = recordIndex(line, 1);
        int v = line.intArg(3);
        qwerty::dataSet(k, v);
        // The value is set before the save, so a refused write fails the script without undoing
        // the change.
        if (!qwerty::sharedQwerty()->saveData())
            throw ScriptError("record[" + std::to_string(k) + "] = " + std::to_string(v) +
                              " was set but not saved: the settings store refused the write");
    });
    runner.add("expect record", [](const ScriptLine& line) {
        line.requireWords(4, 4);
        int k = recordIndex(line, 2);
        int expected = line.intArg(3);
        int actual = qwerty::dataGet(k);
        if (actual != expected)
            throw ScriptError("expected record[" + std::to_string(k) + "] = " + std::to_string(expected) + ", got " +
                              std::to_string(actual));
    });
}

}  // namespace

void addGameCommands(ScriptRunner& runner, CommandContext& context) {
    context.sceneName = [] { return runningSceneName(); };
    addSceneCommand(runner);
    addHostCommands(runner);
    addRecordCommands(runner, context);
    engine::automation::addTextInputCommands(runner);
}
