#pragma once
// Sound effects and background music, by asset path. Calls are also written to a call log with the
// director's time, which scripts and tests read ("sounds", "expect sound"); plain play keeps none.

#include "engine/audio/AudioBackend.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioCall {
    double t = 0;      // seconds on the audio clock (the director's time)
    std::string call;  // "playEffect", "stopEffect", "playMusic", ...
    std::string file;
    bool loop = false;
    unsigned id = 0;    // the effect id, where there is one
    float volume = -1;  // for the volume calls
};

class AudioEngine {
public:
    /// The process-wide engine. On first use it opens the sound device, or falls back quietly to the
    /// recording backend when there is none (or when useRecordingBackend was called first).
    static AudioEngine* getInstance();
    /// Plays nothing from now on; used by headless runs and tests.
    static void useRecordingBackend();
    /// Drops the process-wide engine (tests); the next getInstance() starts again.
    static void resetInstance();

    explicit AudioEngine(std::unique_ptr<AudioBackend> backend);

    void preloadEffect(const std::string& file);
    /// The id of the started effect (> 0), or 0 when it cannot play.
    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
    /// Whether calls go to the call log: from the start with the recording backend (headless runs,
    /// tests), when asked for a script playing in a window, never in plain play, where the log
    /// would only grow for as long as the game runs.
    void setCallLog(bool on) { callLog_ = on; }
    bool hasCallLog() const { return callLog_; }
    const std::vector<AudioCall>& calls() const { return calls_; }
    /// True when the file was started as an effect or as music since the log began.
    bool wasStarted(const std::string& file) const;
    /// The log as JSON lines: {"t": .., "call": .., "file": .., "loop": .., "id": ..}.
    std::string callsAsJsonLines() const;
    bool isRecordingOnly() const { return recordingOnly_; }

private:
    void record(const std::string& call, const std::string& file = "", bool loop = false, unsigned id = 0,
                float volume = -1);

    std::unique_ptr<AudioBackend> backend_;
    bool recordingOnly_ = false;
    bool callLog_ = false;
    std::function<double()> clock_;
    std::vector<AudioCall> calls_;
    std::vector<int> handles_;  // backend handle of effect id n at index n - 1
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace engine
