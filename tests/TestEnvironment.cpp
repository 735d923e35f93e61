// Linked into every test executable: tests never need a display or a sound device. A value set from
// outside (a developer looking at a real window) is left alone.
#include <cstdlib>

namespace {

const bool environmentReady = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
