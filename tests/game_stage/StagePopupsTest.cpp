// Experience with chained level-ups and the achievement popups, one at a time, each paid once.

#include "StageFixture.h"

#include "engine/menu/Menu.h"

using namespace stage_test;

namespace {

// Checks how experience, level-ups and achievements share a single popup. getExp adds experience
// and opens a level popup once enough has gathered; setGameAchievement marks an achievement as
// earned and showAchievement announces and pays it. While a popup is up both wait, and closing it
// adds one experience and opens what is due next. The tests set up and read the record directly:
// slot 0 holds the level, 1 the experience and 3 the coins.
class PopupsTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        s = runBare();
        record()[0] = 10;
        record()[1] = 0;
        record()[3] = 0;
    }
    /// Taps the popup's continue button where the player sees it.
    void tapContinue() {
        ASSERT_TRUE(s->popup);
        frames(2);  // the continue button takes touches from the frame after the popup opens
        const engine::Vec2 button = s->landscape ? engine::Vec2(93, 400) : engine::Vec2(240, 252);
        tapAt(*s, button);
    }
    BareStage* s = nullptr;
};

}  // namespace

TEST_F(PopupsTest, ExperienceGainShrinksAtHighLevelsButIsNeverBelowOne) {
    struct Case {
        int level, amount, gain;
    };
    // The cases fit a loss of one point from level 50 and two from level 100, with a floor of one:
    // 5 - 1 = 4 at level 50, 3 - 2 = 1 at level 100, and -7 still gives 1.
    const Case cases[] = {{10, 5, 5},  {49, 5, 5},  {50, 5, 4}, {60, 1, 1}, {99, 3, 2},
                          {100, 3, 1}, {100, 5, 3}, {10, 0, 1}, {10, -7, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 1000 + c.amount);
        record()[0] = c.level;
        // Ten points plus the gain stay short of a level in these cases, so no popup disturbs the
        // sums.
        record()[1] = 10;
        s->getExp(c.amount);
        EXPECT_EQ(record()[1], 10 + c.gain);
        EXPECT_EQ(record()[0], c.level);
        EXPECT_FALSE(s->popupShown);
    }
}

TEST_F(PopupsTest, LevelUpsChainOnePerPopup) {
    record()[1] = 99;
    // 99 + 250 = 349, and level 10 costs 100, leaving 249. That would pay for another level, but
    // one is taken per popup. The reward is 50 times the new level: 11 x 50 = 550.
    s->getExp(250);
    EXPECT_EQ(record()[0], 11);
    EXPECT_EQ(record()[1], 249);
    EXPECT_TRUE(s->popupShown);
    EXPECT_EQ(record()[3], 550);
    EXPECT_NE(labelWithText(s->popup, "Level 11"), nullptr);
    EXPECT_NE(labelWithText(s->popup, "550"), nullptr);
    EXPECT_EQ(s->editUICalls, 1);
    EXPECT_EQ(soundCount("sound/sfxLevelup.mp3"), 1);

    // Further experience waits while the popup is up.
    s->getExp(5);
    EXPECT_EQ(record()[0], 11);
    EXPECT_EQ(record()[1], 254);

    // Closing adds a point and pays for the next level: 254 + 1 - 100 = 155.
    tapContinue();
    EXPECT_EQ(record()[0], 12);
    EXPECT_EQ(record()[1], 155);
    EXPECT_EQ(record()[3], 550 + 600);
    tapContinue();
    EXPECT_EQ(record()[0], 13);
    EXPECT_EQ(record()[1], 56);
    tapContinue();
    EXPECT_FALSE(s->popupShown);
    EXPECT_FALSE(s->popup);
    EXPECT_EQ(record()[0], 13);
    EXPECT_EQ(record()[1], 57);
    EXPECT_EQ(record()[3], 550 + 600 + 650);
    EXPECT_EQ(soundCount("sound/sfxClick.mp3"), 3);
}

TEST_F(PopupsTest, TheExactChainFromTheLevelTable) {
    record()[1] = 99;
    s->getExp(250);
    EXPECT_EQ(record()[1], 249);
    // Calling the handler directly gives the same chain without the 5 extra points: 249 + 1 - 100
    // = 150, then 150 + 1 - 100 = 51.
    s->hideAchievement(nullptr);
    EXPECT_EQ(record()[0], 12);
    EXPECT_EQ(record()[1], 150);
    s->hideAchievement(nullptr);
    EXPECT_EQ(record()[0], 13);
    EXPECT_EQ(record()[1], 51);
}

TEST_F(PopupsTest, AchievementsComeOneAtATimeEachPaidOnce) {
    // A record slot goes from 0 to 1 when its achievement is earned and to 2 when the popup has
    // announced and paid it; earning it again must not lower a 2.
    s->setGameAchievement(16664);
    s->setGameAchievement(16665);
    s->setGameAchievement(16664);  // earned once
    EXPECT_EQ(record()[16664], 1);
    record()[16666] = 2;  // already announced
    s->setGameAchievement(16666);
    EXPECT_EQ(record()[16666], 2);
    s->setGameAchievement(17000);  // not an achievement
    EXPECT_EQ(record()[17000], 0);

    const int first = qwerty::getAchieveReward(16664);
    const int second = qwerty::getAchieveReward(16665);
    s->showAchievement();
    EXPECT_TRUE(s->popupShown);
    EXPECT_EQ(record()[16664], 2);
    EXPECT_EQ(record()[16665], 1);
    EXPECT_EQ(record()[3], first);
    EXPECT_NE(labelWithText(s->popup, qwerty::getAchieveInfo(16664)), nullptr);
    EXPECT_NE(spriteWithImage(s->popup, qwerty::getAchieveImage(16664)), nullptr);
    s->showAchievement();  // one popup at a time
    EXPECT_EQ(record()[3], first);

    tapContinue();  // the continue button takes its touch although the stage's hit test is blocked
    EXPECT_TRUE(s->popupShown);
    EXPECT_EQ(record()[16665], 2);
    EXPECT_EQ(record()[3], first + second);
    EXPECT_EQ(record()[1], 1);  // closing a popup gives the least experience

    tapContinue();
    EXPECT_FALSE(s->popupShown);
    EXPECT_EQ(record()[3], first + second);
    s->showAchievement();
    EXPECT_FALSE(s->popupShown);
    EXPECT_EQ(soundCount("sound/sfxAchievement.mp3"), 2);
    EXPECT_GE(s->editUICalls, 2);
}

TEST_F(PopupsTest, ALevelUpBehindAnAchievementComesWhenItCloses) {
    s->setGameAchievement(16664);
    s->showAchievement();
    record()[1] = 99;
    s->getExp(10);  // the level waits for the popup
    EXPECT_EQ(record()[0], 10);
    EXPECT_EQ(record()[1], 109);
    // The close itself runs the level check again, so the 109 points gathered earlier now count.
    tapContinue();
    EXPECT_EQ(record()[0], 11);
    EXPECT_TRUE(s->popupShown);
    EXPECT_NE(labelWithText(s->popup, "Level 11"), nullptr);
}

TEST_F(PopupsTest, SidewaysPopupsTurnAsAWhole) {
    s->landscape = true;
    s->setGameAchievement(16664);
    s->showAchievement();
    engine::Sprite* background = spriteWithImage(s->popup, "bg/achieve_popup_landscape.png");
    ASSERT_NE(background, nullptr);
    EXPECT_FLOAT_EQ(background->getRotation(), 90);
    tapContinue();
    EXPECT_FALSE(s->popupShown);

    // This overwrites the point gained from the close, so the next one makes exactly 100, which is
    // already enough for a level.
    record()[1] = 99;
    s->getExp(1);
    engine::LabelBMFont* shadow = labelWithText(s->popup, "Level 11");  // drawn first, below the title
    ASSERT_NE(shadow, nullptr);
    EXPECT_FLOAT_EQ(shadow->getRotation(), 90);
    EXPECT_EQ(shadow->getPosition(), engine::Vec2(201, 402));
    tapContinue();
    EXPECT_FALSE(s->popupShown);
}

TEST_F(PopupsTest, TheEndScreenShowsPendingAchievementsASecondLater) {
    s->higherIsBetter = true;
    s->setGameAchievement(16664);
    s->endGame("done");
    seconds(0.9f);
    EXPECT_FALSE(s->popupShown);
    seconds(0.2f);
    EXPECT_TRUE(s->popupShown);
    EXPECT_EQ(record()[16664], 2);
}

TEST_F(PopupsTest, TheDefaultHooksOnlyLog) {
    kavro_stage* base = s;
    // The qualified name bypasses virtual dispatch, so the base hook itself runs although the
    // object is a BareStage.
    base->kavro_stage::editUI();
    base->gameSubmitAchievement();
    EXPECT_TRUE(logged("editUI, should not shown"));
    EXPECT_TRUE(logged("gameSubmitAchievement kavro_stage"));
}
