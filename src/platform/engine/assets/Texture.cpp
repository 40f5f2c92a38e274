/*
 * Uploads pictures to a renderer and makes recoloured copies of small opaque ones. A texture is
 * filled through adopt, either at once by fromSurface or later by upload, which runs the stored
 * drawing function when the picture is first needed. adopt also works out opacity and keeps the
 * pixels that tinted multiplies from. These steps run inside const methods and change mutable
 * members without a lock, so one texture must not be used from several threads at once.
 */
#include "platform/engine/assets/Texture.h"

namespace tt::platform {
namespace {

bool allOpaque(SDL_Surface* surface) {
    // Without an alpha mask the format has no alpha channel, so no texel can be see-through.
    if (surface->format->Amask == 0) {
        return true;
    }
    // The scan below reads 32-bit texels. For other sizes the answer is false, which costs speed
    // but not correctness, as the picture is then blended.
    if (surface->format->BytesPerPixel != 4) {
        return false;
    }
    const Uint32 mask = surface->format->Amask;
    SDL_LockSurface(surface);
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & mask) != mask) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

// Tinted copies are made for pictures up to this many texels (a liquid's shading strip).
constexpr int kTintableTexels = 64 * 64;

SurfacePtr keepForTinting(SDL_Surface* surface, bool opaque) {
    // The limit is on the area, not the sides: 128 x 32 is 4096 texels and is still kept.
    if (!opaque || surface->w * surface->h > kTintableTexels) {
        return nullptr;
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
}

}  // namespace

SDL_Texture* Texture::tinted(SDL_Color colour) const {
    // pixels is filled by the upload, so a texture not yet drawn has to be uploaded before the
    // test below.
    if (source) upload();
    if (!pixels || owner == nullptr || colour.a != 255) {
        return nullptr;
    }
    // Alpha is known to be 255 here and is left out of the key: red 255, green 128, blue 0 gives
    // 0xFF8000.
    const Uint32 key = (Uint32{colour.r} << 16) | (Uint32{colour.g} << 8) | colour.b;
    if (auto found = tints.find(key); found != tints.end()) {
        return found->second;
    }
    SurfacePtr copy(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_Texture* made = nullptr;
    if (copy) {
        SDL_LockSurface(copy.get());
        for (int y = 0; y < copy->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * copy->pitch);
            for (int x = 0; x < copy->w; ++x) {
                const Uint32 p = row[x];
                // Integer division rounds down: 200 tinted by 128 is 25600 / 255 = 100.
                const Uint32 r = ((p >> 16) & 0xff) * colour.r / 255;
                const Uint32 g = ((p >> 8) & 0xff) * colour.g / 255;
                const Uint32 b = (p & 0xff) * colour.b / 255;
                row[x] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
            }
        }
        SDL_UnlockSurface(copy.get());
        // Drawn plain into a window of another format, the renderer converts every texel
        // through its generic path: hold the tinted copy in the window's format.
        SDL_Window* window = SDL_RenderGetWindow(owner);
        if (window != nullptr && SDL_GetWindowPixelFormat(window) == SDL_PIXELFORMAT_RGB888) {
            copy.reset(SDL_ConvertSurfaceFormat(copy.get(), SDL_PIXELFORMAT_RGB888, 0));
        }
        if (copy) made = SDL_CreateTextureFromSurface(owner, copy.get());
    }
    if (made != nullptr) {
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_NONE);
    }
    // A failed copy is stored as null too, so it is not attempted again on each draw. The
    // destructor frees what this map holds, so callers must not destroy the result.
    tints.emplace(key, made);
    return made;
}

void Texture::upload() const {
    // Let go of the source first: whatever happens, this is tried once.
    const std::function<SurfacePtr()> draw = std::move(source);
    // A moved-from std::function may still hold something; source must be truly empty, because the
    // getters test it to decide whether to upload.
    source = nullptr;
    if (SurfacePtr surface = draw()) {
        adopt(surface.get());
    }
}

// The surface is read but not taken over; the caller still frees it.
bool Texture::adopt(SDL_Surface* surface) const {
    if (owner == nullptr) {
        return false;
    }
    handle = SDL_CreateTextureFromSurface(owner, surface);
    if (handle == nullptr) {
        return false;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    isOpaque = allOpaque(surface);
    // Must follow the line above, as only opaque pictures are kept.
    pixels = keepForTinting(surface, isOpaque);
    return true;
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (renderer == nullptr || surface == nullptr) {
        return nullptr;
    }
    auto out = std::make_shared<Texture>(nullptr, surface->w, surface->h);
    out->owner = renderer;
    return out->adopt(surface) ? out : nullptr;
}

}  // namespace tt::platform
