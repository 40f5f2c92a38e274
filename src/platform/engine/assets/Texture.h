#pragma once

#include <SDL.h>

#include <memory>

namespace tt::platform {

// A picture uploaded to one renderer. Shared by the drawables that show it; freed with the
// last holder, so a drawable never points at a dead texture.
class Texture {
public:
    Texture(SDL_Texture* texture, int width, int height) : handle(texture), w(width), h(height) {}
    ~Texture() {
        if (handle != nullptr) {
            SDL_DestroyTexture(handle);
        }
    }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* sdl() const { return handle; }
    int width() const { return w; }
    int height() const { return h; }

    // Uploads a surface; null when the renderer refuses it.
    static std::shared_ptr<Texture> fromSurface(SDL_Renderer* renderer, SDL_Surface* surface);

private:
    SDL_Texture* handle;
    int w;
    int h;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace tt::platform
