#pragma once
// The batching renderer over SDL's renderer. Nodes submit textured quads in drawing order; runs of
// consecutive quads that share a texture and blend mode go to the GPU as one SDL_RenderGeometry call.
// Coordinates given to addQuad are world points (origin bottom left, y up); the renderer maps them to
// the output's pixels (origin top left), so high-density screens stay sharp.

#include "engine/base/Geometry.h"

#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Texture;
struct SDL_Vertex;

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

    void beginFrame(Color4B clear = {0, 0, 0, 255});
    /// Queues one quad: vertices in the order bottom-left, bottom-right, top-left, top-right.
    void addQuad(Texture* texture, BlendMode blend, const QuadVertex vertices[4]);
    /// Sends what is queued (also done automatically at endFrame and when a render target changes).
    void flush();
    void endFrame();
    void present();

    /// The current frame's pixels as a PNG file. False on failure. Headless, the frame stays
    /// readable after present; with a window, take it between endFrame and present.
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

    /// While set, every draw call is also appended to the capture (nullptr stops).
    void setCapture(FrameCapture* capture);

    /// Draw calls and quads of the last finished frame, for benchmarks and tests.
    int lastFrameDrawCalls() const;
    int lastFrameQuads() const;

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
