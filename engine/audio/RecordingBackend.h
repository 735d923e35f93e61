#pragma once
// Plays nothing and answers like a device that plays everything: music "plays" from its start until
// it is stopped or paused. The audio engine's call log records what was asked.

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingBackend : public AudioBackend {
public:
    bool preloadEffect(const std::string&) override { return true; }
    int playEffect(const std::string&, bool) override { return ++lastHandle_; }
    void stopEffect(int) override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float) override {}

    bool preloadMusic(const std::string&) override { return true; }
    bool playMusic(const std::string&, bool) override { return musicPlaying_ = true; }
    void stopMusic() override { musicPlaying_ = false; }
    void pauseMusic() override { musicPlaying_ = false; }
    void resumeMusic() override { musicPlaying_ = true; }
    bool isMusicPlaying() const override { return musicPlaying_; }
    void setMusicVolume(float) override {}

private:
    int lastHandle_ = 0;
    bool musicPlaying_ = false;
};

}  // namespace engine
