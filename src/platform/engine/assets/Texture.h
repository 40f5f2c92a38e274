#pragma once

#include <memory>

#include <SDL.h>

namespace tt::platform {

// A picture uploaded to one renderer. Shared by the drawables that show it; freed with the
// last holder, so a drawable never points at a dead texture.
class Texture {
public:
    Texture(SDL_Texture* texture, int width, int height, bool opaque = false)
        : handle(texture), w(width), h(height), isOpaque(opaque) {}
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
    // Every texel has full alpha: drawn untinted, it can skip blending (much cheaper on the
    // software renderer, e.g. for full-screen backgrounds).
    bool opaque() const { return isOpaque; }

    // Uploads a surface; null when the renderer refuses it.
    static std::shared_ptr<Texture> fromSurface(SDL_Renderer* renderer, SDL_Surface* surface);

private:
    SDL_Texture* handle;
    int w;
    int h;
    bool isOpaque;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace tt::platform
