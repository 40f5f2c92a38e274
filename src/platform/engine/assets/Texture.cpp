#include "platform/engine/assets/Texture.h"

namespace tt::platform {

std::shared_ptr<Texture> Texture::fromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (renderer == nullptr || surface == nullptr) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (texture == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return std::make_shared<Texture>(texture, surface->w, surface->h);
}

} // namespace tt::platform
