/*
 * Wraps a recipe in a job for the asset registry that makes the signal, limits it, levels it,
 * fades it if it is an effect, and encodes it.
 */
#include "sound/SoundAsset.h"

#include "core/Registry.h"
#include "sound/Mp3Encoder.h"

#include <cstdio>

namespace sound {

void addSound(const std::string& path, Kind kind, std::function<Signal()> recipe) {
    assetgen::addFile({path, [path, kind, recipe] {
                           Signal signal = recipe();
                           if (signal.empty()) {
                               std::fprintf(stderr, "assetgen: %s: the recipe made no sound\n", path.c_str());
                               return std::vector<assetgen::FileOutput>{{path, {}}};
                           }
                           softClip(signal);
                           // Comes after softClip, whose effect depends on the incoming level, so
                           // that the peak set here is the final one.
                           normalize(signal, kind == Kind::music ? 0.8 : 0.89);
                           // Loops and music are left out because a fade would break the join
                           // between end and start.
                           if (kind == Kind::effect) fadeEdges(signal, 0.002, 0.01);
                           const int kbps = kind == Kind::music ? 80 : 64;
                           return std::vector<assetgen::FileOutput>{{path, encodeMp3(signal, kbps)}};
                       }});
}

}  // namespace sound
