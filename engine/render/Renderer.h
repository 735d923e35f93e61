#pragma once
// The batching renderer over SDL's renderer. Nodes submit textured quads in drawing order; runs of
// consecutive quads that share a texture and blend mode go to the GPU as one SDL_RenderGeometry call.
// Coordinates given to addQuad are world points (origin bottom left, y up); the renderer maps them to
// the output's pixels (origin top left), so high-density screens stay sharp.
// The screen's frame is kept by the renderer until present() or screenshot() sends it to SDL; the
// next beginFrame drops a frame nobody sent, so a headless run that never presents neither
// rasterizes its frames nor piles them up. Drawing into a render target goes to SDL at once (its
// picture outlives the frame); a target is expected to be finished before the screen shows it.
// Pictures with no transparent pixel drawn at full alpha are drawn unblended, and the clear is
// skipped when the frame starts with such pictures that together cover the whole output.

#include "engine/base/Geometry.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Surface;

namespace engine {

class Texture;

/// How a quad's pixels combine with what is below; the classic engine's blend functions map onto
/// these. MaskAlpha multiplies the colour and alpha below by the quad's alpha: drawn over a render
/// target (premultiplied, see beginTarget), it cuts the target's picture to the quad's shape.
enum class BlendMode { Alpha, PremultipliedAlpha, Additive, None, MaskAlpha };

struct QuadVertex {
    Vec2 position;  // world points
    Color4B color;  // node colour times opacity
    float u = 0, v = 0;
};

/// The draw calls of frames as the renderer sent them to SDL (texture, blend, vertices), so a
/// benchmark can send the very same geometry straight to SDL as its floor.
struct FrameCapture {
    struct Batch {
        SDL_Texture* texture = nullptr;
        int blendMode = 0;  // SDL_BlendMode
        std::vector<SDL_Vertex> vertices;
    };
    std::vector<Batch> batches;
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// A resizable, high-density-aware window of the size in points. Tries OpenGL ES 2, then
    /// OpenGL, then the software renderer. False (and a log line) when nothing works.
    bool openWindow(const std::string& title, int widthPoints, int heightPoints);
    /// No display: SDL's offscreen video driver, the same renderer and pixels as a window.
    bool openHeadless(int widthPoints, int heightPoints);
    void close();
    bool isOpen() const;

    /// The output size in points (window size) and pixels per point.
    Size pointSize() const;
    float pixelRatio() const;
    /// Re-reads the window size after a resize.
    void refreshSize();

    /// Starts the screen's frame, dropping the last one if it was never sent.
    void beginFrame(Color4B clear = {0, 0, 0, 255});
    /// Queues one quad: vertices in the order bottom-left, bottom-right, top-left, top-right.
    void addQuad(Texture* texture, BlendMode blend, const QuadVertex vertices[4]);
    /// Closes the batch being collected: into a render target it goes to SDL, on the screen it joins
    /// the frame (done automatically at endFrame and when a render target changes).
    void flush();
    void endFrame();
    /// Sends the frame (unless a screenshot already did) and shows it.
    void present();

    /// The current frame's pixels as a PNG file (sending the frame first). False on failure.
    /// Headless, the frame stays readable after present; with a window, take it between endFrame
    /// and present.
    bool screenshot(const std::string& pngPath);

    /// Draws into a render-target texture until endTarget; targets nest. World points map onto the
    /// target as onto the screen: its bottom left is (0, 0), a point is contentScale pixels (visit
    /// a tree with a translation to capture another part of it). The target is cleared first
    /// unless clear is nullptr. What is drawn over a transparent clear holds premultiplied colour:
    /// show such a target with BlendMode::PremultipliedAlpha.
    /// A texture that is no render target of this renderer still takes a place on the stack (its
    /// endTarget is expected) and what is drawn until then is dropped, with a log line.
    void beginTarget(Texture* target, const Color4B* clear = nullptr);
    void endTarget();

    /// Only pixels inside the world rectangle are drawn until the clip is cleared (nullptr).
    void setClip(const Rect* worldRect);
    /// A render target's (or any texture's uploaded) pixels as a PNG file. False on failure.
    bool saveTexture(Texture* texture, const std::string& pngPath);
    /// A render target's pixels as an RGBA32 surface (top row first) that the caller frees with
    /// SDL_FreeSurface, or nullptr (with a log line).
    SDL_Surface* readTexture(Texture* texture);

    /// While set, every draw call is also appended to the capture as it is batched (nullptr stops).
    void setCapture(FrameCapture* capture);

    /// Draw calls and quads of the last finished frame, for benchmarks and tests.
    int lastFrameDrawCalls() const;
    int lastFrameQuads() const;

    /// What reached SDL since the renderer opened: draw calls (those unblended among them) and
    /// screen clears.
    struct SentCounts {
        unsigned long long drawCalls = 0, unblendedDrawCalls = 0, clears = 0;
    };
    SentCounts sentCounts() const;
    /// On (the default): opaque pictures drawn unblended and the clear skipped under a picture that
    /// hides it. Off: every picture drawn with the blend mode it asks for and every frame cleared
    /// (the same pixels; for comparisons).
    void setOpaqueShortcuts(bool on);

    SDL_Renderer* sdlRenderer() const;
    SDL_Window* sdlWindow() const;
    /// The SDL render driver in use ("opengles2", "opengl", "software"), empty when closed.
    std::string driverName() const;

    /// Changes whenever a renderer opens or closes; a GPU texture from another generation is gone.
    static unsigned generation();

private:
    bool open(const std::string& title, int widthPoints, int heightPoints, bool hidden);

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
