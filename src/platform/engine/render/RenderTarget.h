#pragma once

#include <memory>
#include <span>

#include <SDL.h>

#include "platform/engine/assets/Picture.h"
#include "platform/engine/assets/Texture.h"
#include "platform/engine/assets/TextureCache.h"
#include "platform/engine/render/Geometry.h"
#include "platform/engine/scene/Colour.h"
#include "platform/engine/text/TextRenderer.h"

namespace tt::platform {

// Where a frame is drawn: an SDL renderer for a window, or SDL's software renderer on an
// offscreen surface of a fixed format (ARGB8888), which needs no display and draws the same
// pixels on every run. Owns the texture and text caches that belong to that renderer.
class RenderTarget {
public:
    // Offscreen, software-drawn. Null when the surface cannot be made.
    static std::unique_ptr<RenderTarget> createHeadless(int width, int height);
    // For a window; tries an accelerated renderer with vsync, then the software one.
    static std::unique_ptr<RenderTarget> createForWindow(SDL_Window* window, bool vsync);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    SDL_Renderer* sdl() const { return renderer; }
    bool headless() const { return surface != nullptr; }
    // Drawn by SDL's software renderer (offscreen, or a window without a graphics device).
    bool software() const { return softwareRenderer; }
    // The drawing area in pixels: the whole output (the drawable size of a high-DPI window), or
    // with the letterbox on and an output wider than portrait, the portrait column in its middle.
    int pixelWidth() const;
    int pixelHeight() const;
    // The whole output in pixels, bars included.
    int outputWidth() const;
    int outputHeight() const;
    // Letterbox: the game is drawn in a centred 9:16 column; the bars beside it get barColour.
    void setLetterbox(bool on) { letterbox = on; }
    // Where the drawing area lies in the output, in output pixels (x right, y down).
    SDL_Rect drawArea() const;
    // Before a frame is drawn: fills the bars and confines drawing to the area.
    void beginArea(SDL_Color clear);
    static constexpr SDL_Color kBarColour{46, 28, 18, 255};
    // Rebuilds the offscreen surface at a new size (headless only; windows follow by themselves).
    bool resizeHeadless(int width, int height);

    void clear(const Colour& colour);
    void present();
    // Draws screen-space triangles; texture may be null for flat colour.
    void drawTriangles(const Texture* texture, const TriangleBatch& batch);
    // The last drawn frame as an ARGB8888 picture (call before present on a window).
    SurfacePtr readPixels() const;

    TextureCache& textures() { return *textureCache; }
    TextRenderer& text() { return *textRenderer; }

private:
    RenderTarget(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window);

    SDL_Renderer* renderer;
    SDL_Surface* surface;  // headless target, owned
    SDL_Window* window;    // not owned
    bool letterbox = false;
    bool softwareRenderer = false;
    std::unique_ptr<TextureCache> textureCache;
    std::unique_ptr<TextRenderer> textRenderer;
};

}  // namespace tt::platform
