/*
 * Passes sound requests to a backend and can log each one as it goes. One shared engine is created
 * on first use, with a recording backend when no other is supplied. Callers get effect ids issued
 * here, which are mapped to the backend's own handles, and the log can be searched or written out
 * as JSON lines.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/MixerBackend.h"
#include "engine/audio/RecordingBackend.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

struct SharedAudio {
    std::unique_ptr<AudioEngine> engine;
    bool recordingOnly = false;
};

SharedAudio& sharedAudio() {
    static SharedAudio audio;
    return audio;
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    SharedAudio& audio = sharedAudio();
    if (!audio.engine) {
        std::unique_ptr<AudioBackend> backend;
        // The pointer stays null when recordingOnly is set, and the constructor then supplies the
        // recording backend.
        if (!audio.recordingOnly) backend = MixerBackend::open();
        audio.engine = std::make_unique<AudioEngine>(std::move(backend));
    }
    return audio.engine.get();
}

void AudioEngine::useRecordingBackend() {
    SharedAudio& audio = sharedAudio();
    audio.recordingOnly = true;
    // An engine that already records is kept, along with its log. Otherwise it is destroyed, which
    // invalidates pointers from getInstance, and the next call builds a recording one.
    if (audio.engine && !audio.engine->isRecordingOnly()) audio.engine.reset();
}

// The recordingOnly choice survives, so the next engine is of the same kind.
void AudioEngine::resetInstance() { sharedAudio().engine.reset(); }

AudioEngine::AudioEngine(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) backend_ = std::make_unique<RecordingBackend>();
    // Tests the backend's actual type, so a recording backend passed in by the caller counts as
    // well as the fallback. Logging starts on in either case.
    recordingOnly_ = dynamic_cast<RecordingBackend*>(backend_.get()) != nullptr;
    callLog_ = recordingOnly_;
}

void AudioEngine::record(const std::string& call, const std::string& file, bool loop, unsigned id, float volume) {
    if (!callLog_) return;
    // Without a clock, calls are stamped 0.
    calls_.push_back({clock_ ? clock_() : 0.0, call, file, loop, id, volume});
}

void AudioEngine::preloadEffect(const std::string& file) {
    record("preloadEffect", file);
    backend_->preloadEffect(file);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    // Played before it is recorded, unlike the other calls, because the log entry needs the
    // resulting id.
    int handle = backend_->playEffect(file, loop);
    unsigned id = 0;
    if (handle > 0) {
        // An id is the handle's position plus one, leaving 0 for failure. Entries are not removed
        // when an effect stops, since that would shift later ids: with handles 7 and 9 stored, id
        // 2 must keep meaning 9.
        handles_.push_back(handle);
        id = static_cast<unsigned>(handles_.size());
    }
    record("playEffect", file, loop, id);
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    record("stopEffect", "", false, id);
    if (id >= 1 && id <= handles_.size()) backend_->stopEffect(handles_[id - 1]);
}

void AudioEngine::stopAllEffects() {
    record("stopAllEffects");
    backend_->stopAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    record("setEffectsVolume", "", false, 0, volume);
    backend_->setEffectsVolume(volume);
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    record("preloadMusic", file);
    backend_->preloadMusic(file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    record("playMusic", file, loop);
    backend_->playMusic(file, loop);
}

void AudioEngine::stopBackgroundMusic() {
    record("stopMusic");
    backend_->stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    record("pauseMusic");
    backend_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    record("resumeMusic");
    backend_->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const { return backend_->isMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = volume;
    record("setMusicVolume", "", false, 0, volume);
    backend_->setMusicVolume(volume);
}

bool AudioEngine::wasStarted(const std::string& file) const {
    for (const AudioCall& call : calls_) {
        // Matches requests, not results: an effect that failed with id 0 still counts. With
        // logging off nothing is found.
        if ((call.call == "playEffect" || call.call == "playMusic") && call.file == file) return true;
    }
    return false;
}

std::string AudioEngine::callsAsJsonLines() const {
    std::string out;
    for (const AudioCall& call : calls_) {
        nlohmann::json line = {
            {"t", call.t}, {"call", call.call}, {"file", call.file}, {"loop", call.loop}, {"id", call.id}};
        // A negative volume marks a call that has none, so the key is left out; 0 is a real volume
        // and is written.
        if (call.volume >= 0) line["volume"] = call.volume;
        out += line.dump();
        out += '\n';
    }
    return out;
}

}  // namespace engine
