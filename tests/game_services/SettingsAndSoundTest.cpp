// The settings wrappers with their array layout, and the sound rules: blank names, "isMuted",
// music that is not restarted and plays at 0.4.
#include "ServicesFixture.h"

#include "game/services/Kavro.h"

// Writes through Kavro's settings and sound wrappers and checks what reaches the store or the
// recording audio engine. The two halves meet in the "isMuted" setting, which is saved like any
// other value and then changes what the play calls do. Array tests also write the length entry
// directly, to see how loading copes with bad data.
TEST_F(ServicesTest, AnArrayIsStoredAsLengthAndNumberedEntries) {
    const int values[] = {7, 8};
    Kavro::save("k", values, 2);
    // Reads the store directly, past the wrappers, so that the key layout itself is fixed by the
    // test.
    auto& store = *engine::SettingsStore::getInstance();
    EXPECT_EQ(store.getIntegerForKey("k_length"), 2);
    EXPECT_EQ(store.getIntegerForKey("k_0"), 7);
    EXPECT_EQ(store.getIntegerForKey("k_1"), 8);
    EXPECT_FALSE(store.get("k_2").has_value());

    int back[2] = {};
    EXPECT_EQ(Kavro::loadArrInt("k", back), 2);
    EXPECT_EQ(back[0], 7);
    EXPECT_EQ(back[1], 8);

    const bool flags[] = {true, false, true};
    Kavro::save("b", flags, 3);
    bool flagsBack[3] = {};
    EXPECT_EQ(Kavro::loadArrBool("b", flagsBack), 3);
    EXPECT_TRUE(flagsBack[0]);
    EXPECT_FALSE(flagsBack[1]);
    EXPECT_TRUE(flagsBack[2]);
}

TEST_F(ServicesTest, ABoundedArrayLoadIgnoresADamagedLength) {
    const int values[] = {1, 2, 3};
    Kavro::save("k", values, 3);
    // The length is an ordinary integer entry, so it can be overwritten. The limit of 2 has to win
    // over 100000, or the load would run past the two-element buffer.
    Kavro::save("k_length", 100000);
    int back[2] = {-1, -1};
    EXPECT_EQ(Kavro::loadArrInt("k", back, 2), 2);
    EXPECT_EQ(back[1], 2);

    // A negative length counts as an empty array, just as a missing one does.
    Kavro::save("k_length", -5);
    EXPECT_EQ(Kavro::loadArrInt("k", back), 0);
    EXPECT_EQ(Kavro::loadArrInt("missing", back), 0);
}

TEST_F(ServicesTest, TypedValuesAndMissingKeys) {
    Kavro::save("flag", true);
    Kavro::save("count", 42);
    Kavro::save("ratio", 0.25f);
    // In C++ a literal converts to bool more readily than to std::string, so without a suitable
    // overload this would be stored as a flag.
    Kavro::save("text", "a literal stays text");
    EXPECT_TRUE(Kavro::loadBool("flag"));
    EXPECT_EQ(Kavro::loadInt("count"), 42);
    EXPECT_FLOAT_EQ(Kavro::loadFloat("ratio"), 0.25f);
    EXPECT_EQ(Kavro::loadString("text"), "a literal stays text");
    EXPECT_FALSE(Kavro::loadBool("none"));
    EXPECT_EQ(Kavro::loadInt("none"), 0);
    EXPECT_EQ(Kavro::loadString("none"), "");
}

TEST_F(ServicesTest, BlankNamesAndMutingPlayNothing) {
    EXPECT_EQ(Kavro::playSound(" "), 0u);
    EXPECT_EQ(Kavro::playSound(""), 0u);
    Kavro::playMusic("");
    Kavro::playMusic(" ");
    Kavro::cacheSound(" ");
    // The empty list covers effects, music and preloading alike: nothing reached the engine.
    EXPECT_TRUE(audio().calls().empty());

    EXPECT_GT(Kavro::playSound("sound/sfxClick.mp3", true), 0u);
    EXPECT_TRUE(audio().calls().back().loop);

    Kavro::save("isMuted", true);
    // Zero means that nothing was started; the count below stays at 1 from the looping call above.
    EXPECT_EQ(Kavro::playSound("sound/sfxClick.mp3"), 0u);
    EXPECT_EQ(callsNamed("playEffect"), 1);
}

TEST_F(ServicesTest, MusicIsNotRestartedWhilePlaying) {
    Kavro::playMusic("sound/musicGoCart.mp3");
    EXPECT_TRUE(logged("no music playing"));
    EXPECT_TRUE(Kavro::isMusicPlaying());
    EXPECT_FLOAT_EQ(Kavro::getMusicVolume(), 0.4f);

    // Even a different file is ignored while music plays.
    Kavro::playMusic("sound/musicHappyBee.mp3");
    EXPECT_EQ(callsNamed("playMusic"), 1);
    EXPECT_FALSE(audio().wasStarted("sound/musicHappyBee.mp3"));

    // Stopping comes first, as the next request would otherwise be ignored. Unlike effects, muted
    // music does start, but at volume 0.
    Kavro::stopMusic();
    Kavro::save("isMuted", true);
    Kavro::playMusic("sound/musicHappyBee.mp3");
    EXPECT_TRUE(audio().wasStarted("sound/musicHappyBee.mp3"));
    EXPECT_FLOAT_EQ(Kavro::getMusicVolume(), 0.0f);
}

TEST_F(ServicesTest, WithoutFoldersTheCachesKeepOnlyTheFileName) {
    Kavro::cacheSound("sound/sfxClick.mp3");
    Kavro::setFolder(false);
    Kavro::cacheSound("sound/sfxClick.mp3");
    Kavro::cacheMusic("sound/music/musicGoCart.mp3");
    Kavro::cacheMusic("plain.mp3");
    // Restores the folder setting, which the fixture does not reset.
    Kavro::setFolder(true);
    const auto& calls = audio().calls();
    // An assertion that ends the test, because the lines below index four entries.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].file, "sound/sfxClick.mp3");
    EXPECT_EQ(calls[1].file, "sfxClick.mp3");
    EXPECT_EQ(calls[2].file, "musicGoCart.mp3");
    EXPECT_EQ(calls[3].file, "plain.mp3");
}
