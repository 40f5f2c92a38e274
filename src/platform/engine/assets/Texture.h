#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include <SDL.h>

namespace tt::platform {

// A picture uploaded to one renderer. Shared by the drawables that show it; freed with the
// last holder, so a drawable never points at a dead texture.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    Texture(SDL_Texture* texture, int width, int height, bool opaque = false)
        : handle(texture), w(width), h(height), isOpaque(opaque), number(nextSerial()) {}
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
    // Unique for the process's lifetime: tells two textures apart even at one address.
    std::uint64_t serial() const { return number; }

    // Uploads a surface; null when the renderer refuses it.
    static std::shared_ptr<Texture> fromSurface(SDL_Renderer* renderer, SDL_Surface* surface);

private:
    SDL_Texture* handle;
    int w;
    int h;
    bool isOpaque;
    std::uint64_t number;

    static std::uint64_t nextSerial() {
        static std::atomic<std::uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace tt::platform
