/*
 * Collects quads into batches and draws them through SDL, either to the window or into render
 * targets. addQuad maps points to pixels and adds to the current batch; flush closes the batch,
 * recording it for the screen or sending it at once when a target is open. A recorded screen frame
 * reaches SDL in sendFrame, called by present and screenshot. Changes of texture, blend mode, clip
 * or target flush first, since queued quads belong to the state they were added under. A frame
 * runs beginFrame, drawing, endFrame and then present, after one of the open calls has succeeded.
 */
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
// Shared by all Renderer objects. Opening a renderer and closing an open one each raise it (1,
// then 2 once open, then 3 once closed), so a number noted earlier no longer matches after either.
unsigned rendererGeneration = 1;

/// Where world points land in the output: x' = x * scale, y' = originY - y * scale.
struct PixelMapping {
    // Pixels per point. World y grows upwards and pixel y downwards: with scale 2 and originY 600,
    // the point (10, 100) lands at (20, 400).
    float scale = 1;
    float originY = 0;
};

SDL_BlendMode sdlBlendMode(BlendMode blend) {
    switch (blend) {
    case BlendMode::Alpha: return SDL_BLENDMODE_BLEND;
    case BlendMode::PremultipliedAlpha:
        // The source colour has already been multiplied by its alpha, so its factor is one;
        // multiplying again would darken half-transparent edges. A value of 128 at alpha 128 over
        // 200 gives about 128 + 200 * 127 / 255 = 228.
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                          SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                          SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::None: return SDL_BLENDMODE_NONE;
    case BlendMode::MaskAlpha:
        // The source's colour is ignored and its alpha scales what is already there, colour and
        // alpha alike: 255 keeps the pixel, 0 clears it and 128 leaves about half.
        return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                          SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    }
    return SDL_BLENDMODE_BLEND;
}

/// The pixels of the current target as an RGBA32 surface the caller frees, or nullptr.
SDL_Surface* readPixels(SDL_Renderer* renderer, int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

// Reads whichever target is current, so the caller sets it first. A failed read leaves surface
// null, which skips the save; SDL_FreeSurface accepts null.
bool writePng(SDL_Renderer* renderer, int width, int height, const std::string& pngPath) {
    SDL_Surface* surface = readPixels(renderer, width, height);
    bool ok = surface && IMG_SavePNG(surface, pngPath.c_str()) == 0;
    if (!ok) log("Renderer: cannot write '%s' (%s)", pngPath.c_str(), SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}
}  // namespace

// Holds what lasts across calls. It is made once with the Renderer and outlives close, so the same
// object can be opened again.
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
    // Not retained while the batch is collected: the texture must live until the flush, which
    // takes a reference when it records a screen draw.
    Texture* batchTexture = nullptr;
    BlendMode batchBlend = BlendMode::Alpha;

    struct Target {
        Texture* texture;
        // The mapping in use before this target was opened, which endTarget puts back.
        PixelMapping mapping;
    };
    std::vector<Target> targets;  // a null texture: a target that failed, whose drawing is dropped
    // True while the innermost open target is one that failed; addQuad then drops its quads.
    bool discarding = false;

    // The screen's frame: kept here until present or screenshot sends it, and dropped unsent at the
    // next beginFrame, so frames nobody looks at are never rasterized nor piled up inside SDL.
    struct ScreenDraw {
        RefPtr<Texture> texture;  // null: untextured geometry
        BlendMode blend = BlendMode::Alpha;
        bool clipChange = false;  // instead of drawing: the clip becomes `clip` (or none)
        bool clipped = false;
        SDL_Rect clip{};
        // Offsets into screenVertices rather than pointers, because that vector can move as the
        // frame grows.
        std::size_t firstVertex = 0, vertexCount = 0;
    };
    std::vector<ScreenDraw> screenDraws;
    std::vector<SDL_Vertex> screenVertices;
    Color4B clearColor{0, 0, 0, 255};
    // Set by sendFrame and reset by beginFrame. While it is set, flush and setClip also pass
    // screen work straight to SDL.
    bool frameSent = false;
    bool screenClipped = false;  // the screen's clip as the last frame left it
    SDL_Rect screenClip{};

    bool opaqueShortcuts = true;
    // Running totals of what was really sent to SDL; beginFrame does not reset them, unlike the
    // per-frame counts below.
    SentCounts sent;

    int drawCalls = 0, quads = 0;
    int lastDrawCalls = 0, lastQuads = 0;
    FrameCapture* capture = nullptr;

    // Makes the shared index list long enough and never shrinks it. Corners come as bottom-left,
    // bottom-right, top-left, top-right, so the two triangles share the diagonal between 1 and 2;
    // the second quad has 4,5,6 and 6,5,7. Growing at least twofold keeps repeated calls cheap.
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

    bool onScreen() const { return targets.empty(); }

    /// The opaque, unclipped, unblended axis-aligned quads the frame starts with cover the whole
    /// output together (a wall and a floor, say): nothing under them shows.
    bool leadingPicturesCoverScreen() const {
        // A true result makes sendFrame skip the clear, so doubtful cases must answer false: a gap
        // wrongly taken as covered would show old pixels.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        struct Box {
            float left, top, right, bottom;
        };
        std::vector<Box> boxes;
        // Bounds the work: 16 boxes give at most 34 edges per axis, hence 33 by 33 cells, each
        // checked against at most 16 boxes.
        constexpr std::size_t kMostBoxes = 16;
        for (const ScreenDraw& draw : screenDraws) {
            // Stops at the first draw that does not qualify. A clip could cut a picture short, and
            // blending lets what lies below show, while BlendMode::None overwrites it whatever the
            // alpha. Boxes found before the stop still count.
            if (draw.clipChange || draw.blend != BlendMode::None || !draw.texture) break;
            const SDL_Vertex* quad = screenVertices.data() + draw.firstVertex;
            bool aligned = true;
            for (std::size_t q = 0; aligned && q + 4 <= draw.vertexCount && boxes.size() < kMostBoxes;
                 q += 4, quad += 4) {
                // Bottom-left, bottom-right, top-left, top-right.
                const float left = quad[0].position.x, right = quad[1].position.x;
                const float bottom = quad[0].position.y, top = quad[2].position.y;
                // Exact comparison is enough: a rotated or skewed quad fails it and merely costs a
                // clear. Mirrored quads pass, which is why the box takes the smaller and larger of
                // each pair.
                aligned = quad[2].position.x == left && quad[3].position.x == right && quad[1].position.y == bottom &&
                          quad[3].position.y == top;
                if (aligned)
                    boxes.push_back(
                        {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)});
            }
            if (!aligned || boxes.size() >= kMostBoxes) break;
        }
        if (boxes.empty()) return false;
        // Every cell between the boxes' edges must lie inside one of them.
        std::vector<float> xs{0, static_cast<float>(w)}, ys{0, static_cast<float>(h)};
        for (const Box& b : boxes) {
            // Edges on or beyond the output's border are left out, so the cells span exactly the
            // output.
            for (float x : {b.left, b.right})
                if (x > 0 && x < static_cast<float>(w)) xs.push_back(x);
            for (float y : {b.top, b.bottom})
                if (y > 0 && y < static_cast<float>(h)) ys.push_back(y);
        }
        std::sort(xs.begin(), xs.end());
        std::sort(ys.begin(), ys.end());
        // No box edge runs through a cell, so its midpoint speaks for all of it. In a 100x100
        // output with one box from y 0 to 60 and another from 60 to 100, both full width, ys sorts
        // to 0, 60, 60, 100. The empty cell between the equal edges is skipped, the midpoints (50,
        // 30) and (50, 80) each lie in a box, and the answer is true.
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
                if (xs[i] == xs[i + 1] || ys[j] == ys[j + 1]) continue;
                const float x = (xs[i] + xs[i + 1]) / 2, y = (ys[j] + ys[j + 1]) / 2;
                const bool inside = std::any_of(boxes.begin(), boxes.end(), [x, y](const Box& b) {
                    return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
                });
                if (!inside) return false;
            }
        }
        return true;
    }

    // count is in vertices, four per quad, so 8 vertices draw with the first 12 indices. The
    // indices count from data, which lets one list serve batches at any offset.
    void send(SDL_Texture* texture, BlendMode blend, const SDL_Vertex* data, std::size_t count) {
        growIndices(count / 4);
        SDL_BlendMode mode = sdlBlendMode(blend);
        if (texture) {
            // A driver may refuse a composed blend mode; plain alpha blending is then used
            // instead.
            if (SDL_SetTextureBlendMode(texture, mode) != 0) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, mode);
        }
        SDL_RenderGeometry(renderer, texture, data, static_cast<int>(count), indices.data(),
                           static_cast<int>(count / 4 * 6));
        ++sent.drawCalls;
        if (blend == BlendMode::None) ++sent.unblendedDrawCalls;
    }

    /// Sends the screen's frame to SDL once: the clear (unless the first pictures hide it), then the
    /// draws in order.
    void sendFrame() {
        // After a screenshot, present must not draw the frame a second time. With a target open
        // nothing is sent either, since the frame would land in that target.
        if (frameSent || !renderer || !onScreen()) return;
        frameSent = true;
        if (!opaqueShortcuts || !leadingPicturesCoverScreen()) {
            SDL_SetRenderDrawColor(renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
            SDL_RenderClear(renderer);
            ++sent.clears;
        }
        bool clipped = false;
        for (const ScreenDraw& draw : screenDraws) {
            if (draw.clipChange) {
                SDL_RenderSetClipRect(renderer, draw.clipped ? &draw.clip : nullptr);
                clipped = draw.clipped;
                continue;
            }
            // Asked for again at sending time, because flush recorded only the engine's texture.
            // If the SDL texture can no longer be had, the draw is skipped; a draw recorded
            // without a texture still goes out.
            SDL_Texture* texture = draw.texture ? draw.texture->sdlTexture(renderer) : nullptr;
            if (texture || !draw.texture)
                send(texture, draw.blend, screenVertices.data() + draw.firstVertex, draw.vertexCount);
        }
        // Takes the last clip off in SDL. When it should carry over, beginFrame records it again
        // as the next frame's first entry.
        if (clipped) SDL_RenderSetClipRect(renderer, nullptr);
    }

    // Must run with no target set, since SDL would then report the target's size. A 400x300 point
    // window with an 800x600 output gives ratio 2 and originY 600, so world y 300 lands on pixel
    // row 0. The ratio comes from the width alone and is 1 for a window of zero width.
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

// Room for 4096 quads up front, so that batches up to that size cause no allocation.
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
    // Not fatal: createRenderer can still fall back to the software driver.
    if (SDL_GL_LoadLibrary(nullptr) != 0) log("Renderer: no GL library (%s)", SDL_GetError());
    return true;
}

SDL_Renderer* createRenderer(SDL_Window* window, bool vsync, std::string& driver) {
    // Batching in SDL is off by default once a driver is named; the engine never mixes in its own GL.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    for (const char* name : {"opengles2", "opengl"}) {
        // SDL reads this hint while creating the renderer, so it has to be set before each
        // attempt.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, name);
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags)) {
            driver = name;
            return renderer;
        }
        log("Renderer: %s unavailable (%s)", name, SDL_GetError());
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // Has no vsync flag, so presenting with this driver is not asked to wait for the display, even
    // for a visible window.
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
    // The final 0 keeps a value already in the environment. The setting matters only before
    // startVideo first runs, as video is not started again afterwards.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    return open("headless", widthPoints, heightPoints, true);
}

bool Renderer::open(const std::string& title, int widthPoints, int heightPoints, bool hidden) {
    // Opening again replaces the window and renderer. The failure paths below call close too, so a
    // false result leaves nothing half open.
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
    // Only a visible window waits for the display; headless presents run as fast as they can.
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

// Can be called repeatedly, also when nothing is open. The recorded draws go first, giving up
// their texture references while the SDL renderer still exists, and the renderer goes before the
// window it draws to.
void Renderer::close() {
    State& s = *state_;
    s.vertices.clear();
    s.screenDraws.clear();
    s.screenVertices.clear();
    s.screenClipped = false;
    s.targets.clear();
    s.discarding = false;
    s.batchTexture = nullptr;
    if (s.renderer) {
        SDL_DestroyRenderer(s.renderer);
        s.renderer = nullptr;
        // Destroying the SDL renderer frees its textures as well, so the generation moves on to
        // mark them as gone.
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
    // With a target open this would replace the target's mapping by the screen's, so the call is
    // ignored then.
    if (isOpen() && state_->targets.empty()) state_->screenMapping();
}

void Renderer::beginFrame(Color4B clear) {
    State& s = *state_;
    s.drawCalls = s.quads = 0;
    s.vertices.clear();
    s.screenDraws.clear();
    s.screenVertices.clear();
    s.clearColor = clear;
    s.frameSent = false;
    // Carries a clip left on by the last frame into this one. As the first entry it also ends the
    // search in leadingPicturesCoverScreen at once, so such a frame is cleared.
    if (s.screenClipped) s.screenDraws.push_back({nullptr, BlendMode::Alpha, true, true, s.screenClip, 0, 0});
}

void Renderer::addQuad(Texture* texture, BlendMode blend, const QuadVertex vertices[4]) {
    State& s = *state_;
    if (s.discarding) return;
    // A picture with no transparent pixel, drawn at full alpha, covers what is below exactly as
    // blending would: drawing it unblended saves the read of every pixel under it.
    if (s.opaqueShortcuts && (blend == BlendMode::Alpha || blend == BlendMode::PremultipliedAlpha) && texture &&
        vertices[0].color.a == 255 && vertices[1].color.a == 255 && vertices[2].color.a == 255 &&
        vertices[3].color.a == 255 && texture->isOpaque())
        blend = BlendMode::None;
    // Compared after the blend mode may have become None above, so opaque pictures asked for with
    // different modes can share a batch. The flush comes before the assignments because it reads
    // the old texture and mode.
    if (texture != s.batchTexture || blend != s.batchBlend) {
        flush();
        s.batchTexture = texture;
        s.batchBlend = blend;
    }
    const PixelMapping m = s.mapping;
    std::size_t at = s.vertices.size();
    s.vertices.resize(at + 4);
    // Taken after the resize, which may move the vertices.
    SDL_Vertex* out = s.vertices.data() + at;
    for (int i = 0; i < 4; ++i) {
        const QuadVertex& in = vertices[i];
        out[i].position = {in.position.x * m.scale, m.originY - in.position.y * m.scale};
        out[i].color = {in.color.r, in.color.g, in.color.b, in.color.a};
        out[i].tex_coord = {in.u, in.v};
    }
    ++s.quads;
}

// Ends the current batch but leaves its texture and mode set, so the next matching quad simply
// starts a new one. Without a renderer, or when the texture has no SDL texture for it, the quads
// are dropped.
void Renderer::flush() {
    State& s = *state_;
    if (s.vertices.empty()) return;
    if (s.renderer) {
        SDL_Texture* texture = s.batchTexture ? s.batchTexture->sdlTexture(s.renderer) : nullptr;
        if (texture || !s.batchTexture) {
            if (s.onScreen()) {
                // Kept for present or screenshot; a frame already sent (a screenshot taken) gets
                // the late drawing at once.
                s.screenDraws.push_back({RefPtr<Texture>(s.batchTexture),
                                         s.batchBlend,
                                         false,
                                         false,
                                         {},
                                         s.screenVertices.size(),
                                         s.vertices.size()});
                // The draw above noted the size before this insert as its first vertex: with 8
                // vertices stored, a batch of 4 starts at 8.
                s.screenVertices.insert(s.screenVertices.end(), s.vertices.begin(), s.vertices.end());
                if (s.frameSent) s.send(texture, s.batchBlend, s.vertices.data(), s.vertices.size());
            } else {
                s.send(texture, s.batchBlend, s.vertices.data(), s.vertices.size());
            }
            // Counts batches as they are closed, so a screen frame that is never sent still has
            // its draw calls; sent counts the real ones.
            ++s.drawCalls;
            if (s.capture)
                s.capture->batches.push_back({texture, static_cast<int>(sdlBlendMode(s.batchBlend)), s.vertices});
        }
    }
    s.vertices.clear();
}

// The capture is not owned: it must stay alive until another pointer or nullptr is set, which
// turns capturing off.
void Renderer::setCapture(FrameCapture* capture) { state_->capture = capture; }
Renderer::SentCounts Renderer::sentCounts() const { return state_->sent; }
void Renderer::setOpaqueShortcuts(bool on) { state_->opaqueShortcuts = on; }

// Closes the frame's counts and sends no screen draws; those wait for present or screenshot. The
// flush comes first so that the last batch is counted.
void Renderer::endFrame() {
    flush();
    state_->lastDrawCalls = state_->drawCalls;
    state_->lastQuads = state_->quads;
}

void Renderer::present() {
    flush();
    state_->sendFrame();
    if (state_->renderer) SDL_RenderPresent(state_->renderer);
}

// Sends the frame if that has not happened yet and reads it back without presenting. The later
// present then shows the same frame, with sendFrame doing nothing.
bool Renderer::screenshot(const std::string& pngPath) {
    State& s = *state_;
    if (!s.renderer) return false;
    flush();
    s.sendFrame();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(s.renderer, &w, &h);
    return writePng(s.renderer, w, h, pngPath);
}

void Renderer::beginTarget(Texture* target, const Color4B* clear) {
    State& s = *state_;
    if (!s.renderer) return;
    // Quads queued so far belong to the outer target or the screen and must leave before the
    // target and mapping change.
    flush();
    SDL_Texture* texture = (target && target->isRenderTarget()) ? target->sdlTexture(s.renderer) : nullptr;
    // Pushed even on failure, so that endTarget calls still pair up; the null texture marks the
    // drawing to drop.
    s.targets.push_back({texture ? target : nullptr, s.mapping});
    s.discarding = !texture;
    if (!texture) {
        log("Renderer::beginTarget: not a render target of this renderer; drawing is dropped until endTarget");
        return;
    }
    SDL_SetRenderTarget(s.renderer, texture);
    // Uses the target's own scale and height: at 200 pixels high and scale 2, world y 0 maps to
    // its bottom edge at 200 and y 100 to row 0.
    s.mapping = {target->contentScale(), static_cast<float>(target->pixelHeight())};
    if (clear) {
        SDL_SetRenderDrawColor(s.renderer, clear->r, clear->g, clear->b, clear->a);
        SDL_RenderClear(s.renderer);
    }
}

void Renderer::endTarget() {
    State& s = *state_;
    if (s.targets.empty()) return;
    // Must come before the switch back, while SDL still draws into the target being ended.
    flush();
    s.mapping = s.targets.back().mapping;
    s.targets.pop_back();
    // Depends on the target that is innermost now: ending a good target inside a failed one goes
    // back to dropping.
    s.discarding = !s.targets.empty() && !s.targets.back().texture;
    // Nothing is drawn inside a failed target, so SDL's target is left alone until an endTarget
    // reaches a working target or the screen.
    if (s.discarding) return;
    SDL_Texture* outer = s.targets.empty() ? nullptr : s.targets.back().texture->sdlTexture(s.renderer);
    SDL_SetRenderTarget(s.renderer, outer);
    // What went into the target is finished now, so SDL keeps no commands across frames.
    if (s.targets.empty()) SDL_RenderFlush(s.renderer);
}

void Renderer::setClip(const Rect* worldRect) {
    State& s = *state_;
    if (!s.renderer) return;
    // Quads already queued must be drawn under the old clip.
    flush();
    SDL_Rect clip{};
    if (worldRect) {
        const PixelMapping m = s.mapping;
        // The rectangle's upper edge in the world becomes the top in pixels. With scale 2 and
        // originY 600, a rectangle at (10, 20) of 100x50 points gives left 20, top 600 - 140 =
        // 460, width 200 and height 100.
        float left = worldRect->minX() * m.scale, top = m.originY - worldRect->maxY() * m.scale;
        clip = {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                static_cast<int>(std::lround(worldRect->size.width * m.scale)),
                static_cast<int>(std::lround(worldRect->size.height * m.scale))};
    }
    // Drawing into a target is sent at once, so its clip is too. It is not stored as the screen's
    // clip.
    if (!s.onScreen()) {
        SDL_RenderSetClipRect(s.renderer, worldRect ? &clip : nullptr);
        return;
    }
    s.screenClipped = worldRect != nullptr;
    s.screenClip = clip;
    // Recorded among the draws, so that sendFrame changes the clip at the right place in the
    // order.
    s.screenDraws.push_back({nullptr, BlendMode::Alpha, true, s.screenClipped, clip, 0, 0});
    if (s.frameSent) SDL_RenderSetClipRect(s.renderer, worldRect ? &clip : nullptr);
}

bool Renderer::saveTexture(Texture* texture, const std::string& pngPath) {
    State& s = *state_;
    SDL_Texture* gpu = (s.renderer && texture) ? texture->sdlTexture(s.renderer) : nullptr;
    if (!gpu || !texture->isRenderTarget()) {
        log("Renderer::saveTexture: not a render target: '%s'", pngPath.c_str());
        return false;
    }
    // The texture may be the open target, with quads still waiting to go into it.
    flush();
    // Reading works on the current target, so the texture is made current for a moment. The
    // previous one is put back on success and failure alike, and targets and mapping are not
    // touched.
    SDL_Texture* previous = SDL_GetRenderTarget(s.renderer);
    SDL_SetRenderTarget(s.renderer, gpu);
    bool ok = writePng(s.renderer, texture->pixelWidth(), texture->pixelHeight(), pngPath);
    SDL_SetRenderTarget(s.renderer, previous);
    return ok;
}

// Works like saveTexture but hands over the pixels: the caller owns the surface and frees it.
SDL_Surface* Renderer::readTexture(Texture* texture) {
    State& s = *state_;
    SDL_Texture* gpu = (s.renderer && texture) ? texture->sdlTexture(s.renderer) : nullptr;
    if (!gpu || !texture->isRenderTarget()) {
        log("Renderer::readTexture: not a render target");
        return nullptr;
    }
    flush();
    SDL_Texture* previous = SDL_GetRenderTarget(s.renderer);
    SDL_SetRenderTarget(s.renderer, gpu);
    SDL_Surface* pixels = readPixels(s.renderer, texture->pixelWidth(), texture->pixelHeight());
    if (!pixels) log("Renderer::readTexture: cannot read the pixels (%s)", SDL_GetError());
    SDL_SetRenderTarget(s.renderer, previous);
    return pixels;
}

}  // namespace engine
