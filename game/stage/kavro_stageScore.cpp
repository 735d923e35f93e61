// The score panel, the coin reward and the end of a game.

#include "game/stage/kavro_stage.h"

#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "game/record/RecordSlots.h"
#include "game/record/qwerty.h"
#include "game/services/Kavro.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kTagBestValue = 92;
constexpr int kTagScoreValue = 93;

constexpr engine::Color3B kPanelBox{187, 173, 160};
constexpr engine::Color3B kPanelTitle{238, 228, 218};
constexpr engine::Color3B kPanelShadow{127, 127, 116};

void tint(engine::Node* node, engine::Color3B color) {
    if (node) node->setColor(color);
}

void fadeIn(engine::Node* node) {
    if (node) Kavro::actionFadeIn(node, 1.0f);
}

// Coin rates are decimals such as 0.01 or 1.32 that a float cannot hold exactly (0.01f is a hair
// below 0.01), so a float product of a whole number of coins could truncate one coin short. The rate
// and the base are taken as whole millionths instead and the product is exact.
constexpr long long kMillionths = 1'000'000;
// Rates and bases beyond this many coins per point would overflow the product; no game comes near.
constexpr double kLargestRate = 4000;

long long toMillionths(float value) {
    const double clamped = std::fmax(-kLargestRate, std::fmin(kLargestRate, static_cast<double>(value)));
    return std::llround(clamped * kMillionths);
}

/// score x rate (or base - score x rate), truncated toward zero; 0 when negative; at most INT_MAX.
int coinsForScore(bool higherIsBetter, float base, float rate, int score) {
    const std::int64_t product = static_cast<std::int64_t>(score) * toMillionths(rate);
    const std::int64_t x = higherIsBetter ? product : toMillionths(base) - product;
    if (x <= 0) return 0;
    const std::int64_t coins = x / kMillionths;
    return coins >= INT_MAX ? INT_MAX : static_cast<int>(coins);
}

void setNumber(engine::Node* stage, int tag, int value) {
    if (auto* label = dynamic_cast<engine::LabelBMFont*>(stage->getChildByTag(tag)))
        label->setString(Kavro::eChar("%d", value));
}

}  // namespace

void kavro_stage::showScore() {
    tint(addSprite("game_asset/_boxGame.png", 300, 753, 110), kPanelBox);
    tint(addSprite("game_asset/_boxGame.png", 412, 753, 110), kPanelBox);
    tint(addBMfont("BEST", "fonts/fntHobo_15.fnt", 300, 767, 113, staCenter), kPanelTitle);
    tint(addBMfont("SCORE", "fonts/fntHobo_15.fnt", 412, 767, 113, staCenter), kPanelTitle);
    tint(addBMfont("BEST", "fonts/fntHobo_15.fnt", 299, 766, 112, staCenter), kPanelShadow);
    tint(addBMfont("SCORE", "fonts/fntHobo_15.fnt", 411, 766, 112, staCenter), kPanelShadow);
    if (engine::Node* best = addBMfont("9999", "fonts/fntHobo_25.fnt", 300, 743, 114, staCenter))
        best->setTag(kTagBestValue);
    if (engine::Node* current = addBMfont("9999", "fonts/fntHobo_25.fnt", 412, 743, 114, staCenter))
        current->setTag(kTagScoreValue);
}

void kavro_stage::editScore() {
    const int* best = bestScoreEntry();
    setNumber(stage, kTagBestValue, best ? *best : 0);
    setNumber(stage, kTagScoreValue, score);
}

int kavro_stage::getCoinsGame() {
    const int coins = coinsForScore(higherIsBetter, coinBase, coinRate, score);
    qwerty::creditCoins(coins);
    return coins;
}

void kavro_stage::endGame(const char* text) {
    if (gameEnded) return;
    gameRunning = false;
    overlayMode = true;
    gameEnded = true;
    Kavro::stopMusic();
    if (pauseScreenShown_) {
        // The game ended under the pause screen: take it down and let the end screen run.
        removePauseScreen();
        resumeAll();
        thawAfterPause();
    }

    if (int* best = bestScoreEntry()) {
        if (higherIsBetter) {
            if (score > *best) *best = score;
        } else if (score < *best || *best <= 1) {
            *best = score;  // 0 and 1 stand for no best score yet
        }
    }
    const int best = bestScoreEntry() ? *bestScoreEntry() : score;

    engine::Sprite* background = addSprite("bg/bgEndgame.png", 240, 400, 1000);
    if (background) background->setTag(1000);
    backButton = addSprite("ui/menuBack.png", 126, 672, 1001);
    againButton = addSprite("game_asset/0_buttAgain.png", 240, 249, 1002);
    for (engine::Sprite* b : {backButton.get(), againButton.get()}) {
        if (!b) continue;
        overlayButtons.push_back(b);
        fadeIn(b);
    }

    engine::LabelBMFont* message = addBMfont(text, "fonts/fntXX_border_30.fnt", 240, 620, 1006, staCenter);
    if (message) {
        message->setAlignment(engine::TextAlignment::Center);
        message->setWidth(294);
        message->setAnchorPoint({0.5f, 1.0f});
    }
    engine::LabelBMFont* scoreLabel =
        addBMfont(Kavro::eChar("%d%s", score, scoreSuffix.c_str()), "fonts/fntXX_22.fnt", 281, 493, 1006, staLeft);
    engine::LabelBMFont* bestLabel =
        addBMfont(Kavro::eChar("%d%s", best, scoreSuffix.c_str()), "fonts/fntXX_22.fnt", 281, 460, 1006, staLeft);
    const int coins = getCoinsGame();
    engine::LabelBMFont* coinLabel =
        addBMfont(Kavro::eChar("+%d", coins), "fonts/fntXX_32.fnt", 234, 374, 1006, staLeft);
    for (engine::Node* label : {static_cast<engine::Node*>(message), static_cast<engine::Node*>(scoreLabel),
                                static_cast<engine::Node*>(bestLabel), static_cast<engine::Node*>(coinLabel)})
        fadeIn(label);

    qwerty::sharedQwerty()->record[recordSlot::needFun] = 100;  // playing fills the fun need
    qwerty::sharedQwerty()->saveData();

    scheduleOnce(
        "timerShowAchievement", [this](float dt) { timerShowAchievement(dt); }, 1.0f);

    if (landscape) {
        if (background) {
            background->initWithFile("bg/bgEndgame2.png");
            background->setRotation(90);
        }
        if (message) {
            message->setPosition(385, 394);
            message->setWidth(500);
        }
        if (backButton) backButton->setPosition(420, 647);
        if (againButton) againButton->setPosition(72, 388);
        if (scoreLabel) scoreLabel->setPosition(258.5f, 355);
        if (bestLabel) bestLabel->setPosition(224, 355);
        if (coinLabel) coinLabel->setPosition(154, 402);
    }
    fadeIn(background);
}
