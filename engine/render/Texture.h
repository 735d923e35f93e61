#pragma once
// An image on the GPU. A texture made from a file or a surface keeps its decoded pixels and uploads
// them the first time a renderer draws with it; it uploads again if the renderer is closed and
// another one opened, so textures outlive renderers. A render-target texture exists only on the
// renderer that made it and is blank after that renderer closes.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <string>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Renderer;

class Texture : public Ref {
public:
    /// Decodes an image file (a full path: TextureCache resolves asset paths). nullptr when it cannot.
    static Texture* createWithFile(const std::string& fullPath, const std::string& path);
    /// Decodes an image file into RGBA32 pixels, or nullptr. Safe on any thread (IMG_Init first).
    static SDL_Surface* decodeFile(const std::string& fullPath);
    /// Takes ownership of pixels decodeFile gave.
    static Texture* createWithDecoded(SDL_Surface* rgba, const std::string& path);
    /// Takes a copy of the surface's pixels (for text labels and generated pictures).
    static Texture* createWithSurface(SDL_Surface* surface, const std::string& path = "");
    /// A texture the renderer can draw into (Renderer::beginTarget), of the size in pixels.
    static Texture* createRenderTarget(Renderer& renderer, int widthPixels, int heightPixels);

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    /// The size in points: pixels divided by the content scale.
    Size contentSize() const { return {width_ / contentScale_, height_ / contentScale_}; }
    /// Pixels per point (1 for images; a render target made for a high-density screen has more).
    float contentScale() const { return contentScale_; }
    void setContentScale(float scale) { contentScale_ = scale > 0 ? scale : 1; }
    /// The path the texture was loaded from, as the caller named it ("basic/face.png"); may be empty.
    const std::string& path() const { return path_; }
    bool isRenderTarget() const { return renderTarget_; }
    /// Every pixel fully opaque (alpha 255), so drawing it unblended gives the same picture.
    /// Learnt from the pixels at the first call; a render target never counts as opaque.
    bool isOpaque();

    /// The GPU texture on the open renderer, uploading the pixels if needed; nullptr if that fails.
    SDL_Texture* sdlTexture(SDL_Renderer* renderer);

protected:
    template <class T, class... Args>
    friend T* createObject(Args&&... args);
    Texture() = default;
    ~Texture() override;

private:
    bool init(SDL_Surface* ownedSurface, const std::string& path);
    bool init(Renderer& renderer, int widthPixels, int heightPixels);
    void dropGpuTexture();

    SDL_Surface* pixels_ = nullptr;  // RGBA32; kept to upload again on a new renderer
    SDL_Texture* gpu_ = nullptr;
    unsigned gpuGeneration_ = 0;
    int width_ = 0, height_ = 0;
    float contentScale_ = 1;
    std::string path_;
    bool renderTarget_ = false;
    enum class Opacity : unsigned char { Unknown, Opaque, Translucent };
    Opacity opacity_ = Opacity::Unknown;
};

}  // namespace engine
