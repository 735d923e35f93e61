// Every sound of the pack decodes as MP3 through the mixer; music files are long enough to loop.

#include "support/TestPaths.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Checks the pack's MP3 files by decoding them through SDL_mixer. SetUp opens a mono 16-bit output
// for each test, and the sample and length calculations depend on that format. The tests share
// sounds for the file list, and names starting with "music" get further checks on count, length
// and streaming.
class SoundFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before SDL_Init, which picks the driver. The 0 keeps a driver already set in
        // the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // decoding needs no sound card
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_MP3);
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }
    // Closes in the reverse order of SetUp. GoogleTest also runs this after a fatal failure in
    // SetUp.
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static std::vector<fs::path> sounds() {
        std::vector<fs::path> found;
        std::error_code error;
        // With the error code a missing folder gives an empty list instead of an exception; the
        // count test then fails.
        for (const auto& entry : fs::directory_iterator(fs::path(testing_support::assetDir()) / "sound", error)) {
            if (entry.path().extension() == ".mp3") found.push_back(entry.path());
        }
        // Directory order is unspecified, so sorting keeps runs comparable.
        std::sort(found.begin(), found.end());
        return found;
    }

    // Seconds of decoded audio in a chunk at the mixer's output format.
    static double secondsOf(const Mix_Chunk* chunk) {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        // Mono 16-bit makes 2 bytes a frame, so 176400 bytes at 44100 Hz are 2 seconds.
        const int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
        return static_cast<double>(chunk->alen) / bytesPerFrame / frequency;
    }
};

TEST_F(SoundFiles, PackHoldsEffectsAndMusic) {
    const auto all = sounds();
    // rfind from position 0 can match only at the start, which makes it a prefix test.
    const auto music = std::count_if(
        all.begin(), all.end(), [](const fs::path& path) { return path.filename().string().rfind("music", 0) == 0; });
    EXPECT_GE(all.size(), 60u);
    EXPECT_GE(music, 10);
}

TEST_F(SoundFiles, EveryEffectDecodesToSound) {
    for (const fs::path& path : sounds()) {
        SCOPED_TRACE(path.filename().string());
        Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        const double seconds = secondsOf(chunk);
        EXPECT_GT(seconds, 0.02);
        // Not silence: some sample is well above the noise floor.
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        int loudest = 0;
        // alen counts bytes, hence the half. Widening to int lets abs handle -32768.
        for (Uint32 i = 0; i < chunk->alen / 2; ++i) loudest = std::max(loudest, std::abs(int{samples[i]}));
        EXPECT_GT(loudest, 8000);
        if (path.filename().string().rfind("music", 0) == 0) {
            EXPECT_GE(seconds, 20.0);
        }
        Mix_FreeChunk(chunk);
    }
}

TEST_F(SoundFiles, MusicOpensAsStreamedMusic) {
    for (const fs::path& path : sounds()) {
        if (path.filename().string().rfind("music", 0) != 0) continue;
        SCOPED_TRACE(path.filename().string());
        Mix_Music* music = Mix_LoadMUS(path.string().c_str());
        ASSERT_NE(music, nullptr) << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(music), MUS_MP3);
        Mix_FreeMusic(music);
    }
}

}  // namespace
