/*
 * Owns an SDL renderer and, when headless, the surface it draws into, along with the texture and
 * text caches bound to that renderer. The two factories choose the renderer and return null on
 * failure. A frame is begun with clear or beginArea, filled through drawTriangles and shown with
 * present; readPixels copies what has been drawn. With letterboxing on, the drawing area is a
 * column inside the output, and the viewport moves the origin to its corner.
 */
#include "platform/engine/render/RenderTarget.h"

#include <filesystem>

#include "platform/engine/render/WindowFit.h"
#include "platform/foundation/log/Log.h"

namespace tt::platform {
namespace {

// A graphics device the GL drivers could use. Without one, an "accelerated" renderer is a
// software GL stack (Mesa's llvmpipe: some 90 MB of driver, compiler and threads) drawing what
// SDL's own software renderer draws from the same calls, and which the offscreen pictures use.
bool hasGraphicsDevice() {
    // The error code overloads turn a missing path into a plain "no": without /dev/dri the loop
    // below has nothing to visit, where the other overload would throw.
    std::error_code ec;
    if (std::filesystem::exists("/dev/nvidia0", ec)) {
        return true;
    }
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card")) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Takes ownership of the renderer and the surface; the window is kept as a plain pointer and isn't
// destroyed here.
RenderTarget::RenderTarget(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window)
    : renderer(renderer),
      surface(surface),
      window(window),
      textureCache(std::make_unique<TextureCache>(renderer)),
      textRenderer(std::make_unique<TextRenderer>(renderer)) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // A target with a surface was made by SDL_CreateSoftwareRenderer, so only window renderers
    // need to be asked.
    softwareRenderer = surface != nullptr || (SDL_GetRendererInfo(renderer, &info) == 0 &&
                                              (info.flags & SDL_RENDERER_SOFTWARE) != 0);
}

RenderTarget::~RenderTarget() {
    // Textures belong to the renderer: free them first.
    textRenderer.reset();
    textureCache.reset();
    // The software renderer draws into the surface, so it goes before the surface does.
    SDL_DestroyRenderer(renderer);
    if (surface != nullptr) {
        SDL_FreeSurface(surface);
    }
}

std::unique_ptr<RenderTarget> RenderTarget::createHeadless(int width, int height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    // Until the constructor takes over, each failure has to release what was created before it.
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (target == nullptr) {
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (renderer == nullptr) {
        SDL_FreeSurface(target);
        return nullptr;
    }
    return std::unique_ptr<RenderTarget>(new RenderTarget(renderer, target, nullptr));
}

std::unique_ptr<RenderTarget> RenderTarget::createForWindow(SDL_Window* window, bool vsync) {
    if (window == nullptr) {
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (vsync) {
        flags |= SDL_RENDERER_PRESENTVSYNC;
    }
    // A renderer asked for by name (SDL_RENDER_DRIVER) is the caller's choice.
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // An empty hint counts as no request. With a named driver the device check is skipped and SDL
    // tries the accelerated path.
    const bool software = (asked == nullptr || *asked == '\0') && !hasGraphicsDevice();
    // Set before the renderer is created, and only if nobody has chosen a value already.
    if (software && SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION) == nullptr) {
        // Else SDL opens a trial GL context to choose how to show the window's pixels.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_Renderer* renderer = software ? nullptr : SDL_CreateRenderer(window, -1, flags);
    // Reached both when no device was found and when the accelerated renderer could not be
    // created.
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) {
        log().info("renderer {}{}", info.name, software ? " (no graphics device)" : "");
    }
    return std::unique_ptr<RenderTarget>(new RenderTarget(renderer, nullptr, window));
}

int RenderTarget::outputWidth() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return w;
}

int RenderTarget::outputHeight() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return h;
}

// Worked out afresh from the current output size, so it follows a resized window without any
// stored state.
SDL_Rect RenderTarget::drawArea() const {
    const int w = outputWidth();
    const int h = outputHeight();
    if (!letterbox) return {0, 0, w, h};
    const WindowRect column = PortraitColumn(w, h);
    return {column.x, column.y, column.w, column.h};
}

int RenderTarget::pixelWidth() const {
    return drawArea().w;
}

int RenderTarget::pixelHeight() const {
    return drawArea().h;
}

void RenderTarget::beginArea(SDL_Color clear) {
    const SDL_Rect area = drawArea();
    const bool whole = area.x == 0 && area.y == 0 && area.w == outputWidth() &&
                       area.h == outputHeight();
    // The viewport may still be the column of the last frame; without the reset, a frame that now
    // covers the whole output would be drawn into the old column.
    SDL_RenderSetViewport(renderer, nullptr);
    if (whole) {
        SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer);
        return;
    }
    // SDL_RenderClear ignores the viewport, so it paints the bars over everything first. The
    // column then needs a filled rectangle, because a second clear would wipe out the bars.
    SDL_SetRenderDrawColor(renderer, kBarColour.r, kBarColour.g, kBarColour.b, kBarColour.a);
    SDL_RenderClear(renderer);
    // From here on (0, 0) is the column's top left corner, matching the sizes from pixelWidth and
    // pixelHeight.
    SDL_RenderSetViewport(renderer, &area);
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderFillRect(renderer, nullptr);
}

bool RenderTarget::resizeHeadless(int width, int height) {
    // A window target has no surface and is refused.
    if (surface == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    // Nothing is rebuilt for an unchanged size, which keeps the cached textures alive.
    if (surface->w == width && surface->h == height) {
        return true;
    }
    // Textures are tied to the renderer, so the caches go with it.
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (target == nullptr) {
        return false;
    }
    // The new surface and renderer are both ready before the old ones are touched, so a failure
    // leaves the target usable at its old size.
    SDL_Renderer* next = SDL_CreateSoftwareRenderer(target);
    if (next == nullptr) {
        SDL_FreeSurface(target);
        return false;
    }
    // Same order as in the destructor: caches, renderer, surface. Pointers to the old caches or
    // their textures are invalid after this.
    textRenderer.reset();
    textureCache.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    renderer = next;
    surface = target;
    textureCache = std::make_unique<TextureCache>(renderer);
    textRenderer = std::make_unique<TextRenderer>(renderer);
    // The blend mode is state of the renderer, so the new one needs it set again as in the
    // constructor.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return true;
}

void RenderTarget::clear(const Colour& colour) {
    const SDL_Color c = toSdl(colour);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
}

void RenderTarget::present() {
    SDL_RenderPresent(renderer);
}

void RenderTarget::drawTriangles(const Texture* texture, const TriangleBatch& batch) {
    SDL_Texture* t = texture != nullptr ? texture->sdl() : nullptr;
    // A null texture means flat colours, but a texture object without an SDL texture draws
    // nothing, so it doesn't show up as a plain block.
    if (batch.empty() || (texture != nullptr && t == nullptr)) {
        return;
    }
    SDL_RenderGeometry(renderer, t,
                       batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                       batch.indices.data(), static_cast<int>(batch.indices.size()));
}

SurfacePtr RenderTarget::readPixels() const {
    // The whole output, bars included: a null rectangle reads the viewport.
    const int w = outputWidth();
    const int h = outputHeight();
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer, &viewport);
    SDL_RenderSetViewport(renderer, nullptr);
    // The destructor puts the viewport back on every way out, including the failed reads below, so
    // drawing can go on in the same area.
    struct Restore {
        SDL_Renderer* renderer;
        SDL_Rect viewport;
        ~Restore() { SDL_RenderSetViewport(renderer, &viewport); }
    } restore{renderer, viewport};
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) {
        return nullptr;
    }
    // The surface's own pitch is passed because its rows may be padded beyond four bytes per
    // pixel.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels,
                             out->pitch) != 0) {
        return nullptr;
    }
    return out;
}

}  // namespace tt::platform
