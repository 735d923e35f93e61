#pragma once
// The fish memory game under test: a running sceneGame_2 on a window where design units are window
// points, with helpers that find the dealt cards by their fish and turn them by touch.

#include "engine/nodes/Sprite.h"
#include "game/games/vavadu_zedo/sceneGame_2.h"
#include "game/record/RecordSlots.h"
#include "game_stage/StageFixture.h"

#include <cstdlib>
#include <vector>

namespace vavadu_test {

class MemoryTest : public stage_test::StageTest {
protected:
    static constexpr int kBest = recordSlot::bestScoreOf(2);
    /// Long enough for a card's whole turn (0.2 s + 0.2 s).
    static constexpr int kTurnFrames = 26;

    void SetUp() override {
        StageTest::SetUp();
        director()->setWinSize({480, 860});
        record()[recordSlot::currentGame] = kBest;
        record()[kBest] = 0;
        srand48(5);
        game = run(sceneGame_2::create());
    }

    void start() {
        frames(30);
        tapAt(*game, {240, 243});
    }

    std::vector<engine::Sprite*> cards() const {
        std::vector<engine::Sprite*> out;
        for (engine::Node* child : game->gameScreen->getChildren())
            if (auto* card = dynamic_cast<engine::Sprite*>(child)) out.push_back(card);
        return out;
    }
    std::vector<engine::Sprite*> cardsOf(int fish) const {
        std::vector<engine::Sprite*> out;
        for (engine::Sprite* card : cards())
            if (card->getTag() == fish) out.push_back(card);
        return out;
    }
    /// Two cards of different fish.
    std::pair<engine::Sprite*, engine::Sprite*> mismatch() const {
        const auto all = cards();
        for (engine::Sprite* other : all)
            if (other->getTag() != all.front()->getTag()) return {all.front(), other};
        return {nullptr, nullptr};
    }
    void tapCard(const engine::Sprite* card) { tapAt(*game, card->getPosition()); }
    /// Opens both cards of the fish, waiting out each turn.
    void matchPair(int fish) {
        for (engine::Sprite* card : cardsOf(fish)) {
            tapCard(card);
            frames(kTurnFrames);
        }
    }
    /// Clears the level pair by pair.
    void clearLevel() {
        std::vector<int> fish;
        for (engine::Sprite* card : cards())
            if (std::find(fish.begin(), fish.end(), card->getTag()) == fish.end()) fish.push_back(card->getTag());
        for (int f : fish) matchPair(f);
    }

    sceneGame_2* game = nullptr;
};

}  // namespace vavadu_test
