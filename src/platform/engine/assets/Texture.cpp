#include "platform/engine/assets/Texture.h"

namespace tt::platform {
namespace {

bool allOpaque(SDL_Surface* surface) {
    if (surface->format->Amask == 0) {
        return true;
    }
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

}  // namespace

void Texture::upload() const {
    // Let go of the source first: whatever happens, this is tried once.
    const std::function<SurfacePtr()> draw = std::move(source);
    source = nullptr;
    SurfacePtr surface = draw();
    if (!surface || owner == nullptr) {
        return;
    }
    handle = SDL_CreateTextureFromSurface(owner, surface.get());
    if (handle == nullptr) {
        return;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    isOpaque = allOpaque(surface.get());
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (renderer == nullptr || surface == nullptr) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_shared<Texture>(texture, surface->w, surface->h, allOpaque(surface));
}

}  // namespace tt::platform
