#include "engine/render/Renderer.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace engine {

namespace {
unsigned rendererGeneration = 1;

/// Where world points land in the output: x' = x * scale, y' = originY - y * scale.
struct PixelMapping {
    float scale = 1;
    float originY = 0;
};

SDL_BlendMode sdlBlendMode(BlendMode blend) {
    switch (blend) {
    case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
    case BlendMode::PremultipliedAlpha:
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                          SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::None: return SDL_BLENDMODE_NONE;
    case BlendMode::MaskAlpha:
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                          SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    }
    return SDL_BLENDMODE_BLEND;
}

bool writePng(SDL_Renderer* renderer, int width, int height, const std::string& pngPath) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0 &&
              IMG_SavePNG(surface, pngPath.c_str()) == 0;
    if (!ok) log("Renderer: cannot write '%s' (%s)", pngPath.c_str(), SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}
}  // namespace

struct Renderer::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::string driver;
    Size points;
    float ratio = 1;
    PixelMapping mapping;

    // The batch being collected: quads of one texture and blend mode.
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;  // 0,1,2, 2,1,3 per quad, for as many quads as ever queued
    Texture* batchTexture = nullptr;
    BlendMode batchBlend = BlendMode::Alpha;

    struct Target {
        Texture* texture;
        PixelMapping mapping;
    };
    std::vector<Target> targets;  // a null texture: a target that failed, whose drawing is dropped
    bool discarding = false;

    int drawCalls = 0, quads = 0;
    int lastDrawCalls = 0, lastQuads = 0;
    FrameCapture* capture = nullptr;

    void growIndices(std::size_t quadCount) {
        std::size_t have = indices.size() / 6;
        if (have >= quadCount) return;
        std::size_t want = std::max(quadCount, have * 2);
        indices.reserve(want * 6);
        for (std::size_t q = have; q < want; ++q) {
            int base = static_cast<int>(q * 4);
            indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
        }
    }

    void screenMapping() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        int pw = 0, ph = 0;
        SDL_GetWindowSize(window, &pw, &ph);
        points = Size(static_cast<float>(pw), static_cast<float>(ph));
        ratio = pw > 0 ? static_cast<float>(w) / static_cast<float>(pw) : 1.0f;
        mapping = {ratio, static_cast<float>(h)};
    }
};

Renderer::Renderer() : state_(std::make_unique<State>()) {
    state_->vertices.reserve(4 * 4096);
    state_->growIndices(4096);
}

Renderer::~Renderer() { close(); }

unsigned Renderer::generation() { return rendererGeneration; }

namespace {
/// Video and the GL library start once and stay for the process: reloading the GL driver for every
/// renderer costs time and leaks inside the driver.
bool startVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("Renderer: no video (%s)", SDL_GetError());
        return false;
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) log("Renderer: no GL library (%s)", SDL_GetError());
    return true;
}

SDL_Renderer* createRenderer(SDL_Window* window, bool vsync, std::string& driver) {
    // Batching in SDL is off by default once a driver is named; the engine never mixes in its own GL.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    for (const char* name : {"opengles2", "opengl"}) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, name);
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags)) {
            driver = name;
            return renderer;
        }
        log("Renderer: %s unavailable (%s)", name, SDL_GetError());
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE)) {
        driver = "software";
        return renderer;
    }
    return nullptr;
}
}  // namespace

bool Renderer::openWindow(const std::string& title, int widthPoints, int heightPoints) {
    return open(title, widthPoints, heightPoints, false);
}

bool Renderer::openHeadless(int widthPoints, int heightPoints) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return open("headless", widthPoints, heightPoints, true);
}

bool Renderer::open(const std::string& title, int widthPoints, int heightPoints, bool hidden) {
    close();
    State& s = *state_;
    if (!startVideo()) return false;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthPoints,
                                heightPoints, flags);
    if (!s.window) {
        log("Renderer: cannot open a window (%s)", SDL_GetError());
        close();
        return false;
    }
    s.renderer = createRenderer(s.window, !hidden, s.driver);
    if (!s.renderer) {
        log("Renderer: no renderer works (%s)", SDL_GetError());
        close();
        return false;
    }
    ++rendererGeneration;
    log("Renderer: %s on the %s video driver", s.driver.c_str(), SDL_GetCurrentVideoDriver());
    s.screenMapping();
    return true;
}

void Renderer::close() {
    State& s = *state_;
    s.vertices.clear();
    s.targets.clear();
    s.discarding = false;
    s.batchTexture = nullptr;
    if (s.renderer) {
        SDL_DestroyRenderer(s.renderer);
        s.renderer = nullptr;
        ++rendererGeneration;
    }
    if (s.window) SDL_DestroyWindow(s.window);
    s.window = nullptr;
    s.driver.clear();
}

bool Renderer::isOpen() const { return state_->renderer != nullptr; }
Size Renderer::pointSize() const { return state_->points; }
float Renderer::pixelRatio() const { return state_->ratio; }
SDL_Renderer* Renderer::sdlRenderer() const { return state_->renderer; }
SDL_Window* Renderer::sdlWindow() const { return state_->window; }
std::string Renderer::driverName() const { return state_->driver; }
int Renderer::lastFrameDrawCalls() const { return state_->lastDrawCalls; }
int Renderer::lastFrameQuads() const { return state_->lastQuads; }

void Renderer::refreshSize() {
    if (isOpen() && state_->targets.empty()) state_->screenMapping();
}

void Renderer::beginFrame(Color4B clear) {
    State& s = *state_;
    s.drawCalls = s.quads = 0;
    if (!s.renderer) return;
    SDL_SetRenderDrawColor(s.renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(s.renderer);
}

void Renderer::addQuad(Texture* texture, BlendMode blend, const QuadVertex vertices[4]) {
    State& s = *state_;
    if (s.discarding) return;
    if (texture != s.batchTexture || blend != s.batchBlend) {
        flush();
        s.batchTexture = texture;
        s.batchBlend = blend;
    }
    const PixelMapping m = s.mapping;
    std::size_t at = s.vertices.size();
    s.vertices.resize(at + 4);
    SDL_Vertex* out = s.vertices.data() + at;
    for (int i = 0; i < 4; ++i) {
        const QuadVertex& in = vertices[i];
        out[i].position = {in.position.x * m.scale, m.originY - in.position.y * m.scale};
        out[i].color = {in.color.r, in.color.g, in.color.b, in.color.a};
        out[i].tex_coord = {in.u, in.v};
    }
    ++s.quads;
}

void Renderer::flush() {
    State& s = *state_;
    if (s.vertices.empty()) return;
    if (s.renderer) {
        std::size_t quadCount = s.vertices.size() / 4;
        s.growIndices(quadCount);
        SDL_Texture* texture = s.batchTexture ? s.batchTexture->sdlTexture(s.renderer) : nullptr;
        if (texture || !s.batchTexture) {
            SDL_BlendMode mode = sdlBlendMode(s.batchBlend);
            if (texture) {
                if (SDL_SetTextureBlendMode(texture, mode) != 0) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            } else {
                SDL_SetRenderDrawBlendMode(s.renderer, mode);
            }
            SDL_RenderGeometry(s.renderer, texture, s.vertices.data(), static_cast<int>(s.vertices.size()),
                               s.indices.data(), static_cast<int>(quadCount * 6));
            ++s.drawCalls;
            if (s.capture) s.capture->batches.push_back({texture, static_cast<int>(mode), s.vertices});
        }
    }
    s.vertices.clear();
}

void Renderer::setCapture(FrameCapture* capture) { state_->capture = capture; }

void Renderer::endFrame() {
    flush();
    state_->lastDrawCalls = state_->drawCalls;
    state_->lastQuads = state_->quads;
}

void Renderer::present() {
    flush();
    if (state_->renderer) SDL_RenderPresent(state_->renderer);
}

bool Renderer::screenshot(const std::string& pngPath) {
    State& s = *state_;
    if (!s.renderer) return false;
    flush();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s.renderer, &w, &h);
    return writePng(s.renderer, w, h, pngPath);
}

void Renderer::beginTarget(Texture* target, const Color4B* clear) {
    State& s = *state_;
    if (!s.renderer) return;
    flush();
    SDL_Texture* texture = (target && target->isRenderTarget()) ? target->sdlTexture(s.renderer) : nullptr;
    s.targets.push_back({texture ? target : nullptr, s.mapping});
    s.discarding = !texture;
    if (!texture) {
        log("Renderer::beginTarget: not a render target of this renderer; drawing is dropped until endTarget");
        return;
    }
    SDL_SetRenderTarget(s.renderer, texture);
    s.mapping = {target->contentScale(), static_cast<float>(target->pixelHeight())};
    if (clear) {
        SDL_SetRenderDrawColor(s.renderer, clear->r, clear->g, clear->b, clear->a);
        SDL_RenderClear(s.renderer);
    }
}

void Renderer::endTarget() {
    State& s = *state_;
    if (s.targets.empty()) return;
    flush();
    s.mapping = s.targets.back().mapping;
    s.targets.pop_back();
    s.discarding = !s.targets.empty() && !s.targets.back().texture;
    if (s.discarding) return;
    SDL_Texture* outer = s.targets.empty() ? nullptr : s.targets.back().texture->sdlTexture(s.renderer);
    SDL_SetRenderTarget(s.renderer, outer);
}

void Renderer::setClip(const Rect* worldRect) {
    State& s = *state_;
    if (!s.renderer) return;
    flush();
    if (!worldRect) {
        SDL_RenderSetClipRect(s.renderer, nullptr);
        return;
    }
    const PixelMapping m = s.mapping;
    float left = worldRect->minX() * m.scale, top = m.originY - worldRect->maxY() * m.scale;
    SDL_Rect clip{static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                  static_cast<int>(std::lround(worldRect->size.width * m.scale)),
                  static_cast<int>(std::lround(worldRect->size.height * m.scale))};
    SDL_RenderSetClipRect(s.renderer, &clip);
}

bool Renderer::saveTexture(Texture* texture, const std::string& pngPath) {
    State& s = *state_;
    SDL_Texture* gpu = (s.renderer && texture) ? texture->sdlTexture(s.renderer) : nullptr;
    if (!gpu || !texture->isRenderTarget()) {
        log("Renderer::saveTexture: not a render target: '%s'", pngPath.c_str());
        return false;
    }
    flush();
    SDL_Texture* previous = SDL_GetRenderTarget(s.renderer);
    SDL_SetRenderTarget(s.renderer, gpu);
    bool ok = writePng(s.renderer, texture->pixelWidth(), texture->pixelHeight(), pngPath);
    SDL_SetRenderTarget(s.renderer, previous);
    return ok;
}

}  // namespace engine
