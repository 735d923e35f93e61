#pragma once
// The room's top bar: the four need bars (food, energy, health, fun) with the covers that hide what
// is missing of each, the coin count, and the level badge whose cover shows the experience. It owns
// the covers and labels; the numbers come from the record every time it is refreshed.

#include "engine/base/Ref.h"
#include "engine/label/LabelBMFont.h"
#include "engine/nodes/Sprite.h"

class kavro_stage;

class TopBar {
public:
    /// Puts the bar on the layer's stage, at the top of the design space.
    void build(kavro_stage& layer);
    /// Covers and labels from the record: needs, experience, coins, level.
    void refresh();
    /// One cover for a value 0..100 (values beyond are held at the ends): it hides the top of its
    /// bar in proportion to what is missing. Nothing for a missing cover.
    void showValue(engine::Sprite* cover, int value) const;

    /// Cover of need 0 food, 1 energy, 2 health, 3 fun.
    engine::Sprite* getBarCover(int need) const { return barCovers[need].get(); }
    engine::Sprite* getLevelCover() const { return levelCover.get(); }
    engine::LabelBMFont* getCoinLabel() const { return coinLabel.get(); }
    engine::LabelBMFont* getLevelLabel() const { return levelLabel.get(); }

private:
    engine::RefPtr<engine::Sprite> barCovers[4];
    engine::RefPtr<engine::Sprite> levelCover;
    engine::RefPtr<engine::LabelBMFont> coinLabel;
    engine::RefPtr<engine::LabelBMFont> levelLabel;
};
