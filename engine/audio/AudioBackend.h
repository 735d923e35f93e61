#pragma once
// What plays sounds. The mixer backend plays through SDL2_mixer; the recording backend plays nothing
// (headless runs, machines without a sound device). Effect handles are the backend's own.

#include <string>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool preloadEffect(const std::string& file) = 0;
    /// A handle > 0 for the started effect, or 0 when it cannot play.
    virtual int playEffect(const std::string& file, bool loop) = 0;
    virtual void stopEffect(int handle) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual bool preloadMusic(const std::string& file) = 0;
    virtual bool playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;
};

}  // namespace engine
