#pragma once
// The rules of the pillow-stack game as plain functions of the state: which press is right for the
// item at the front, what it scores, the countdown text, where stacks and shadows stand, and the
// achievement tiers and experience a final score earns. The scene (sceneGame_11) owns the nodes.

#include <string>
#include <vector>

namespace pillowRules {

constexpr int kRoundSeconds = 60;
constexpr int kMaxPillows = 10;
/// A pillow of a stack is tagged kPillowTagBase + its index in the stack (the bottom one first).
constexpr int kPillowTagBase = 100;
constexpr int kPetTag = 999;
constexpr int kPillowPoints = 10;
constexpr int kPetPoints = 30;

/// Any tag above 200 counts as the pet.
constexpr bool isPet(int tag) { return tag > 200; }

enum class pressedButton { pillow, baby };

struct pressVerdict {
    bool right;
    int points;             // added to the score when right
    const char* wrongText;  // the end text when wrong
};

/// The press judged by the tag of the first item of the stack list.
pressVerdict judgePress(pressedButton button, int firstTag);

/// "00 : %d" above 9 seconds, "00 : 0%d" otherwise; below 0 it reads "00 : 00".
std::string countdownText(int secondsLeft);

/// x of a stack column: 235 the front place, 495 the waiting place, 755 off screen to the right.
constexpr float stackX(int column) { return column * 260.0f + 235.0f; }
constexpr float pillowY(int index) { return 161.5f + 71.0f * index; }
/// The pet sits on the top pillow; with none it sits on the floor.
constexpr float petY(int pillows) { return 103.0f + 71.0f * pillows; }
/// One pillow's height: how far a stack drops when its bottom pillow is pulled.
constexpr float kPillowStep = 71.0f;

/// The floor shadow for a stack whose bottom item has this tag.
const char* shadowImage(int bottomTag);
float shadowY(int bottomTag);

/// The achievement flags a final score reaches, lowest first.
std::vector<int> reachedTiers(int score);
/// The experience a final score earns: int(score / 3350 * 6).
int expForScore(int score);

}  // namespace pillowRules
