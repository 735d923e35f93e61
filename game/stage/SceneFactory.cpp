/*
 * Keeps one table of scene makers, filled by the setters and read when a new scene is wanted.
 */
#include "game/stage/SceneFactory.h"

namespace stageScenes {

namespace {

struct Makers {
    SceneMaker room = nullptr;
    SceneMaker games[kGameCount] = {};
};

// Built on the first call, so a maker can be registered even during static initialisation.
Makers& makers() {
    static Makers registry;
    return registry;
}

}  // namespace

void setRoomScene(SceneMaker maker) { makers().room = maker; }

void setGameScene(int game, SceneMaker maker) {
    if (game < 1 || game > kGameCount) return;
    makers().games[game - 1] = maker;
}

engine::Scene* newRoomScene() { return makers().room ? makers().room() : nullptr; }

engine::Scene* newGameScene(int game) {
    if (game < 1 || game > kGameCount) return nullptr;
    SceneMaker maker = makers().games[game - 1];
    return maker ? maker() : nullptr;
}

// Entry kFirstBestScore gives 1 and kFirstBestScore + 11 gives 12; one further gives 13, hence 0.
int gameForBestScore(int bestScoreId) {
    const int game = bestScoreId - kFirstBestScore + 1;
    return (game >= 1 && game <= kGameCount) ? game : 0;
}

}  // namespace stageScenes
