#pragma once
// The rules of the choir game as plain functions: which singer a point picks, how a tap of the
// player's turn is judged against the sequence, where each singer's note rises, the score text, and
// the achievement tiers and experience a final score earns. The scene (sceneGame_12) owns the nodes.

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace choirRules {

/// Singers by number; 0 is no singer.
enum singer { noSinger = 0, petSinger = 1, pigSinger = 2, dogSinger = 3, chickenSinger = 4 };
constexpr int kSingerCount = 4;

/// Seconds between two singers of the playback, and how long a singer's pose lasts.
constexpr float kPlaybackSeconds = 0.8f;
constexpr float kPoseSeconds = 0.5f;

/// The singer whose region holds the design point (bounds inclusive, tested pet, pig, dog,
/// chicken), or noSinger.
int singerAt(engine::Vec2 point);
/// The log name of a singer: "pomelin", "babi", "anjing", "ayam"; "" for others.
const char* singerName(int singerNumber);
/// Where the singer's note rises.
engine::Vec2 notePlace(int singerNumber);

enum class tapVerdict { wrong, roundComplete, next };
/// A tap of the player's turn: sequence[1..length] holds the singers, inputIndex the position the
/// player must tap now. A position outside 1..length counts as wrong.
tapVerdict judgeTap(const std::vector<int>& sequence, int inputIndex, int length, int singerNumber);

/// "Score : %d".
std::string scoreText(int score);

/// The achievement flags a final score reaches, lowest first.
std::vector<int> reachedTiers(int score);
/// The experience a final score earns: int(score / 18 * 6).
int expForScore(int score);

}  // namespace choirRules
