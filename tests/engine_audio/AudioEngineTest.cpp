/*
 * Checks AudioEngine over two backends: a recording one that plays nothing, and the SDL mixer fed
 * with a WAV file generated here. With the recording backend the calls are kept and can be read
 * back as JSON lines; with the mixer the call log stays empty until it is switched on. The last
 * test goes through the shared instance and drops it afterwards.
 */
#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerBackend.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <sstream>

using engine::AudioEngine;

namespace {

// Writes the value in the machine's own byte order. WAV fields are little-endian, so this relies
// on a little-endian host.
void put32(std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); }
void put16(std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); }

/// A short mono 16-bit beep as a WAV file.
void writeBeep(const std::string& path) {
    // At 22050 samples per second this is a tenth of a second.
    const std::uint32_t samples = 2205;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes plus 4410 of data, minus 8,
    // is 4446.
    put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, 22050);
    // Bytes per second: 22050 samples of 2 bytes on one channel. It must agree with the rate above
    // and the block size below.
    put32(out, 44100);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, samples * 2);
    // A square wave: the sign flips every 25 samples, so a period is 50 samples, or 441 Hz. The
    // cast keeps the bit pattern of the negative 16-bit value.
    for (std::uint32_t i = 0; i < samples; ++i) put16(out, static_cast<std::uint16_t>((i / 25) % 2 ? 8000 : -8000));
}

}  // namespace

TEST(AudioEngine, RecordsEveryCallWithTheClockAsJsonLines) {
    AudioEngine audio(std::make_unique<engine::RecordingBackend>());
    double now = 0;
    // The clock reads now by reference, so changing the variable stamps the calls that follow: the
    // second effect gets 1.5.
    audio.setClock([&] { return now; });
    EXPECT_TRUE(audio.isRecordingOnly());
    unsigned first = audio.playEffect("sound/sfxClick.mp3");
    now = 1.5;
    unsigned second = audio.playEffect("sound/sfxWater.mp3", true);
    audio.stopEffect(second);
    audio.playBackgroundMusic("sound/musicMontauk.mp3");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.setBackgroundMusicVolume(0.4f);

    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    EXPECT_TRUE(audio.wasStarted("sound/sfxWater.mp3"));
    EXPECT_TRUE(audio.wasStarted("sound/musicMontauk.mp3"));
    EXPECT_FALSE(audio.wasStarted("sound/sfxCoin.mp3"));

    std::istringstream lines(audio.callsAsJsonLines());
    std::vector<nlohmann::json> parsed;
    for (std::string line; std::getline(lines, line);) parsed.push_back(nlohmann::json::parse(line));
    // Two effects, a stop, the music, its pause, its resume and the volume make seven. The queries
    // in between, such as isBackgroundMusicPlaying, leave no line.
    ASSERT_EQ(parsed.size(), 7u);
    EXPECT_EQ(parsed[1],
              (nlohmann::json{
                  {"t", 1.5}, {"call", "playEffect"}, {"file", "sound/sfxWater.mp3"}, {"loop", true}, {"id", 2}}));
    EXPECT_EQ(parsed[2]["call"], "stopEffect");
    EXPECT_EQ(parsed[2]["id"], 2);
    EXPECT_EQ(parsed[3]["call"], "playMusic");
    // The music was started without a loop argument, so looping is its default.
    EXPECT_EQ(parsed[3]["loop"], true);
    EXPECT_FLOAT_EQ(parsed[6]["volume"].get<float>(), 0.4f);
}

// SDL's dummy audio driver plays into nothing but runs the real decoder and mixer.
TEST(AudioEngine, MixerPlaysRealFilesAndAMissingFileGivesIdZeroAndOneLogLine) {
    const std::string dir = testing_support::freshTempDir("audio_mixer");
    writeBeep(dir + "/beep.wav");
    // Sound names are relative to the asset root, so it must point at the folder before beep.wav
    // is played.
    engine::FileUtils::setAssetRoot(dir);
    auto backend = engine::MixerBackend::open();
    if (!backend) GTEST_SKIP() << "no audio driver at all";
    AudioEngine audio(std::move(backend));
    EXPECT_FALSE(audio.isRecordingOnly());

    unsigned id = audio.playEffect("beep.wav", true);
    // Zero is the id of a failed start, so a real sound must get a higher one.
    EXPECT_GT(id, 0u);
    audio.stopEffect(id);
    audio.stopEffect(id);     // stale: harmless
    audio.stopEffect(12345);  // unknown: harmless
    EXPECT_TRUE(audio.calls().empty()) << "plain play keeps no call log";

    audio.setCallLog(true);  // as for a script playing in a window
    // Cleared so that the count below covers just the two failed plays. Both return 0, but the
    // second adds no further line about the same file.
    engine::Log::clear();
    EXPECT_EQ(audio.playEffect("sound/missing.mp3"), 0u);
    EXPECT_EQ(audio.playEffect("sound/missing.mp3"), 0u);
    int mentions = 0;
    for (const auto& line : engine::Log::lines()) mentions += line.find("sound/missing.mp3") != std::string::npos;
    EXPECT_EQ(mentions, 1);
    EXPECT_TRUE(audio.wasStarted("sound/missing.mp3")) << "the log records what the game asked for";

    audio.playBackgroundMusic("sound/missing.mp3");
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

// The backend is chosen before getInstance() is called, and the instance is dropped at the end so
// that a later test in the process does not inherit it.
TEST(AudioEngine, SharedEngineFallsBackToRecordingWhenAskedTo) {
    AudioEngine::useRecordingBackend();
    EXPECT_TRUE(AudioEngine::getInstance()->isRecordingOnly());
    AudioEngine::resetInstance();
}
