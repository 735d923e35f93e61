/*
 * Registers the script commands that act on the running game and check what it shows. Each handler
 * reads its arguments from the script line, turns design coordinates into window points and calls
 * the functions of the context. A bad argument or an unmet expectation is thrown as a ScriptError,
 * which the runner turns into a failed result. Time moves only in the commands that step frames:
 * frames, wait and drag. The handlers keep a reference to the context, so it must outlive the
 * runner's use of them.
 */
#include "engine/automation/SceneCommands.h"

#include "engine/automation/DesignSpace.h"
#include "engine/automation/SceneDump.h"
#include "engine/automation/SceneQuery.h"
#include "engine/automation/ServiceCommands.h"
#include "engine/nodes/LabelProtocol.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <cmath>

namespace engine::automation {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
/// The longest stretch of game time one command may play: a day. More is a typing mistake that
/// would keep the run busy for hours.
constexpr double kMaxWaitSeconds = 24 * 60 * 60;
// 24 hours at 60 frames a second are 5,184,000 frames, which fits an int.
constexpr int kMaxFrames = static_cast<int>(kMaxWaitSeconds * 60);
/// Touches are in design units; far outside the screen is still allowed, absurd values are not.
constexpr float kMaxCoordinate = 100000;
/// A phone's accelerometer reads a few g at most.
constexpr float kMaxTilt = 16;
constexpr int kMaxDragMoves = 100000;

// Reads two words, x at firstIndex and y right after it. The limits apply to the design units,
// before the conversion to window points. A missing or malformed word throws, so callers read
// their points before they send a touch.
Vec2 designPoint(const ScriptLine& line, std::size_t firstIndex) {
    return designSpace().toWindow(Vec2(line.floatArg(firstIndex, -kMaxCoordinate, kMaxCoordinate),
                                       line.floatArg(firstIndex + 1, -kMaxCoordinate, kMaxCoordinate)));
}

void stepFrames(CommandContext& context, long frames) {
    for (long i = 0; i < frames; ++i) context.stepFrame();
}

/// "\n" in a script's text stands for a line break.
std::string unescapeLineBreaks(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The script's two characters backslash and n become one line break, so the four
        // characters a\nb become three. A backslash before any other character, or at the end of
        // the text, stays as written.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The way back for messages: a label with several lines is printed on one line, in the form a
// script would use to expect it.
std::string escapeLineBreaks(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

// The texts come in drawing order and keep duplicates. Without a running scene the list is empty.
std::vector<std::string> shownLabels(CommandContext& context) {
    std::vector<std::string> texts;
    forEachShownNode(context.runningScene(), [&](const Node& node) {
        if (auto* label = dynamic_cast<const LabelProtocol*>(&node)) texts.push_back(label->getString());
    });
    return texts;
}

std::vector<std::string> shownImages(CommandContext& context) {
    std::vector<std::string> images;
    forEachShownNode(context.runningScene(), [&](const Node& node) {
        if (auto* sprite = dynamic_cast<const Sprite*>(&node)) images.push_back(sprite->imagePath());
    });
    return images;
}

std::string listed(const std::vector<std::string>& items) {
    if (items.empty()) return "none";
    std::string out;
    for (const std::string& item : items) out += (out.empty() ? "'" : ", '") + escapeLineBreaks(item) + "'";
    return out;
}

bool contains(const std::vector<std::string>& items, const std::string& wanted) {
    for (const std::string& item : items) {
        if (item == wanted) return true;
    }
    return false;
}

// Serves all four label and image expectations: wanted says whether the item must be shown or must
// be absent, labels says which kind is compared. The match is on the whole text, so 'Play' does
// not match a label 'Play again'. With no scene running nothing is shown, so the negative forms
// pass.
void expectShown(const ScriptLine& line, CommandContext& context, bool wanted, bool labels) {
    // Everything after the two command words counts, blanks included. Only label texts have their
    // line breaks unescaped; an image path is compared as written.
    const std::string what = labels ? unescapeLineBreaks(line.restAfter(2)) : line.restAfter(2);
    if (what.empty()) throw ScriptError("missing argument in '" + line.text + "'");
    const auto shown = labels ? shownLabels(context) : shownImages(context);
    if (contains(shown, what) == wanted) return;
    const std::string kind = labels ? "label" : "image";
    if (wanted) {
        throw ScriptError("expected a visible " + kind + " '" + escapeLineBreaks(what) + "'; visible " + kind +
                          "s: " + listed(shown));
    }
    throw ScriptError("expected no visible " + kind + " '" + escapeLineBreaks(what) + "', but one is shown");
}

// Moves one finger along a straight line in equal steps. With 4 moves from x = 0 to x = 100, the
// moves go to 25, 50, 75 and 100. Each comes after a frame and one more frame precedes the
// release, so the drag takes 5 frames, always one more than its moves.
void drag(const ScriptLine& line, CommandContext& context) {
    line.requireWords(6, 6);
    const Vec2 from = designPoint(line, 1);
    const Vec2 to = designPoint(line, 3);
    // The count is checked before the first touch, so a bad one does not leave a finger down. At
    // least 1 is needed because the loop divides by it.
    const int moves = line.intArg(5);
    if (moves < 1 || moves > kMaxDragMoves) {
        throw ScriptError("bad argument '" + line.words[5] + "': expected 1 to " + std::to_string(kMaxDragMoves) +
                          " moves");
    }
    context.touch(TouchPhase::Began, from);
    for (int i = 1; i <= moves; ++i) {
        context.stepFrame();
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        context.touch(TouchPhase::Moved, from + (to - from) * t);
    }
    context.stepFrame();
    context.touch(TouchPhase::Ended, to);
}

}  // namespace

// Keys may be one or two words. The runner tries the two-word key first, so "touch down" and
// "expect label" are found as commands of their own.
void addSceneCommands(ScriptRunner& runner, CommandContext& context) {
    runner.add("frames", [&context](const ScriptLine& line) {
        line.requireWords(2, 2);
        const int frames = line.intArg(1);
        if (frames < 0 || frames > kMaxFrames) {
            throw ScriptError("bad argument '" + line.words[1] + "': expected 0 to " + std::to_string(kMaxFrames) +
                              " frames");
        }
        stepFrames(context, frames);
    });
    // Rounds up to whole frames: "wait 0.01" is 0.6 of a frame and plays 1, while "wait 0" plays
    // none.
    runner.add("wait", [&context](const ScriptLine& line) {
        line.requireWords(2, 2);
        const double seconds = line.floatArg(1, 0, static_cast<float>(kMaxWaitSeconds));
        // A tiny tolerance keeps "wait 0.5" at exactly 30 frames despite float rounding.
        stepFrames(context, static_cast<long>(std::ceil(seconds / kFrameSeconds - 1e-4)));
    });
    const std::pair<const char*, TouchPhase> phases[] = {
        {"touch down", TouchPhase::Began}, {"touch move", TouchPhase::Moved}, {"touch up", TouchPhase::Ended}};
    for (const auto& [key, phase] : phases) {
        // The phase is copied into the handler, because the handler runs after this loop and its
        // variables are gone.
        runner.add(key, [&context, phase = phase](const ScriptLine& line) {
            line.requireWords(4, 4);
            context.touch(phase, designPoint(line, 2));
        });
    }
    // Press and release are sent with no frame between them. The point is read once, so both land
    // on the same spot.
    runner.add("tap", [&context](const ScriptLine& line) {
        line.requireWords(3, 3);
        const Vec2 point = designPoint(line, 1);
        context.touch(TouchPhase::Began, point);
        context.touch(TouchPhase::Ended, point);
    });
    runner.add("drag", [&context](const ScriptLine& line) { drag(line, context); });
    runner.add("key back", [&context](const ScriptLine& line) {
        line.requireWords(2, 2);
        context.backKey();
    });
    runner.add("tilt", [&context](const ScriptLine& line) {
        line.requireWords(4, 4);
        context.tilt(line.floatArg(1, -kMaxTilt, kMaxTilt), line.floatArg(2, -kMaxTilt, kMaxTilt),
                     line.floatArg(3, -kMaxTilt, kMaxTilt));
    });
    // The path is a single word, so one with blanks is refused by the word count.
    runner.add("screenshot", [&context](const ScriptLine& line) {
        line.requireWords(2, 2);
        createParentFolders(line.words[1]);
        if (!context.screenshot(line.words[1])) throw ScriptError("cannot write the screenshot " + line.words[1]);
    });
    runner.add("dump", [&context](const ScriptLine& line) {
        line.requireWords(2, 2);
        Node* scene = context.runningScene();
        // dumpScene() takes a reference, so a missing scene has to be caught before the call.
        if (!scene) throw ScriptError("no scene is running");
        writeScriptOutput(line.words[1], dumpScene(*scene, context.sceneName(), context.frameCount()).dump(1) + "\n");
    });
    runner.add("expect label", [&context](const ScriptLine& line) { expectShown(line, context, true, true); });
    runner.add("expect nolabel", [&context](const ScriptLine& line) { expectShown(line, context, false, true); });
    runner.add("expect image", [&context](const ScriptLine& line) { expectShown(line, context, true, false); });
    runner.add("expect noimage", [&context](const ScriptLine& line) { expectShown(line, context, false, false); });
    runner.add("expect scene", [&context](const ScriptLine& line) {
        // The rest of the line is used because a scene name may hold a blank, such as "game 3".
        const std::string wanted = line.restAfter(2);
        const std::string running = context.sceneName();
        if (running != wanted) throw ScriptError("expected the scene '" + wanted + "', running: '" + running + "'");
    });
}

}  // namespace engine::automation
