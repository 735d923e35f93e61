/*
 * Plays effects and music through SDL_mixer and keeps each loaded asset until the backend is
 * destroyed. open() must bring up the device before an object exists, and the destructor takes it
 * down again. Effects run on mixer channels; two maps tie handles to channels, one for each
 * direction, and have to change together. Music is a single stream and needs no handle.
 */
#include "engine/audio/MixerBackend.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace engine {

namespace {

// Adding 0.5 before the cast rounds to the nearest step: 0.7 gives 89.6 and ends as 90. The clamp
// also keeps out negative values, which SDL_mixer takes as a query and does not set.
int mixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

std::unique_ptr<MixerBackend> MixerBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no sound device (%s), sounds are recorded only", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: the sound device cannot be opened (%s), sounds are recorded only", Mix_GetError());
        // No object exists yet, so no destructor will undo the earlier steps; they are undone by
        // hand.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(32);
    return std::unique_ptr<MixerBackend>(new MixerBackend());
}

// Playback stops before the sounds are freed, and they are freed before the device closes. Failed
// loads left null entries, which the free calls ignore.
MixerBackend::~MixerBackend() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
    for (auto& [file, music] : musics_) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerBackend::chunk(const std::string& file) {
    auto found = chunks_.find(file);
    if (found != chunks_.end()) return found->second;
    Mix_Chunk* loaded = Mix_LoadWAV(FileUtils::fullPath(file).c_str());
    if (!loaded) log("audio: cannot load effect \"%s\": %s", file.c_str(), Mix_GetError());
    chunks_[file] = loaded;  // a file that failed is not tried again
    return loaded;
}

Mix_Music* MixerBackend::music(const std::string& file) {
    auto found = musics_.find(file);
    if (found != musics_.end()) return found->second;
    Mix_Music* loaded = Mix_LoadMUS(FileUtils::fullPath(file).c_str());
    if (!loaded) log("audio: cannot load music \"%s\": %s", file.c_str(), Mix_GetError());
    musics_[file] = loaded;
    return loaded;
}

bool MixerBackend::preloadEffect(const std::string& file) { return chunk(file) != nullptr; }

int MixerBackend::playEffect(const std::string& file, bool loop) {
    Mix_Chunk* sound = chunk(file);
    if (!sound) return 0;
    // SDL_mixer picks a free channel, and returns -1 when all 32 are busy. The last argument
    // counts extra repeats: 0 plays once, -1 loops without end.
    int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
    if (channel < 0) return 0;
    Mix_Volume(channel, effectsVolume_);
    int handle = ++lastHandle_;
    // A sound that ends by itself leaves its entries behind. If handle 5 ended on channel 2 and
    // handle 9 now starts there, 5 is forgotten here, so stopEffect(5) cannot cut off 9.
    if (auto previous = handleOnChannel_.find(channel); previous != handleOnChannel_.end()) {
        channelOfHandle_.erase(previous->second);
    }
    handleOnChannel_[channel] = handle;
    channelOfHandle_[handle] = channel;
    return handle;
}

void MixerBackend::stopEffect(int handle) {
    auto found = channelOfHandle_.find(handle);
    if (found == channelOfHandle_.end()) return;
    Mix_HaltChannel(found->second);
    handleOnChannel_.erase(found->second);
    channelOfHandle_.erase(found);
}

void MixerBackend::stopAllEffects() {
    Mix_HaltChannel(-1);
    channelOfHandle_.clear();
    handleOnChannel_.clear();
}

void MixerBackend::setEffectsVolume(float volume) {
    effectsVolume_ = mixerVolume(volume);
    Mix_Volume(-1, effectsVolume_);
}

bool MixerBackend::preloadMusic(const std::string& file) { return music(file) != nullptr; }

bool MixerBackend::playMusic(const std::string& file, bool loop) {
    Mix_Music* track = music(file);
    if (!track) return false;
    // This count is of plays, not of repeats, so playing once is 1 where an effect passes 0.
    return Mix_PlayMusic(track, loop ? -1 : 1) == 0;
}

void MixerBackend::stopMusic() { Mix_HaltMusic(); }
void MixerBackend::pauseMusic() { Mix_PauseMusic(); }
void MixerBackend::resumeMusic() { Mix_ResumeMusic(); }
bool MixerBackend::isMusicPlaying() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }
void MixerBackend::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

}  // namespace engine
