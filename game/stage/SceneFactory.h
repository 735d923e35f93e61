#pragma once
// Where the stage gets the scenes it changes to: a new room scene (back and quit buttons) and a new
// scene of a mini-game (again and restart buttons). The room and each game register their maker at
// start-up, so the stage needs none of their headers.

#include "game/record/RecordSlots.h"

namespace engine {
class Scene;
}

namespace stageScenes {

/// The best-score entry of game 1; game N keeps its best score in entry kFirstBestScore + N - 1.
constexpr int kFirstBestScore = recordSlot::bestScore;
/// Makes a new scene (autoreleased), or nullptr.
using SceneMaker = engine::Scene* (*)();

/// The number of mini-games (sceneGame_1 ... sceneGame_12).
constexpr int kGameCount = 12;

void setRoomScene(SceneMaker maker);
/// game: 1 .. kGameCount; other numbers are ignored.
void setGameScene(int game, SceneMaker maker);

/// A new room scene, or nullptr when none is registered.
engine::Scene* newRoomScene();
/// A new scene of game 1 .. kGameCount, or nullptr when none is registered.
engine::Scene* newGameScene(int game);
/// The game number whose best score lives in entry bestScoreId (1 .. kGameCount), or 0.
int gameForBestScore(int bestScoreId);

}  // namespace stageScenes
