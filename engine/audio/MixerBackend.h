#pragma once
// Real playback through SDL2_mixer (MP3 included). Files are decoded once and kept.

#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class MixerBackend : public AudioBackend {
public:
    /// Opens the sound device; nullptr (and a log line) when there is none.
    static std::unique_ptr<MixerBackend> open();
    ~MixerBackend() override;

    bool preloadEffect(const std::string& file) override;
    int playEffect(const std::string& file, bool loop) override;
    void stopEffect(int handle) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    bool preloadMusic(const std::string& file) override;
    bool playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

private:
    MixerBackend() = default;
    Mix_Chunk* chunk(const std::string& file);
    Mix_Music* music(const std::string& file);

    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> musics_;
    int effectsVolume_ = 128;
    // Handles count up; a channel remembers the handle it plays, so a stale handle stops nothing.
    std::map<int, int> channelOfHandle_;
    std::map<int, int> handleOnChannel_;
    int lastHandle_ = 0;
};

}  // namespace engine
