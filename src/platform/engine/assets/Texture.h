#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include <SDL.h>

#include "platform/engine/assets/Picture.h"

namespace tt::platform {

// A picture uploaded to one renderer. Shared by the drawables that show it; freed with the
// last holder, so a drawable never points at a dead texture.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    Texture(SDL_Texture* texture, int width, int height, bool opaque = false)
        : handle(texture), w(width), h(height), isOpaque(opaque), number(nextSerial()) {}
    // Drawn the first time it is shown: the pictures of screens that never open take no
    // memory. `draw` must give a width x height picture; when it gives none the texture
    // shows nothing.
    Texture(SDL_Renderer* renderer, int width, int height, std::function<SurfacePtr()> draw)
        : handle(nullptr),
          w(width),
          h(height),
          isOpaque(false),
          number(nextSerial()),
          owner(renderer),
          source(std::move(draw)) {}
    ~Texture() {
        for (const auto& [colour, tint] : tints) {
            SDL_DestroyTexture(tint);
        }
        if (handle != nullptr) {
            SDL_DestroyTexture(handle);
        }
    }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Null when there is nothing to draw.
    SDL_Texture* sdl() const {
        if (source) upload();
        return handle;
    }
    int width() const { return w; }
    int height() const { return h; }
    // Every texel has full alpha: drawn untinted, it can skip blending (much cheaper on the
    // software renderer, e.g. for full-screen backgrounds).
    bool opaque() const {
        if (source) upload();
        return isOpaque;
    }
    // Whether the picture is in the renderer yet (a texture drawn when first shown is not).
    bool uploaded() const { return !source; }
    // A small opaque picture multiplied by an opaque colour the way the software renderer
    // tints texels (each channel times the colour's, divided by 255, rounded down), made once
    // per colour: drawn untinted it gives the very pixels the tinted draw gives, without the
    // renderer's per-pixel tinting. Null for other pictures.
    SDL_Texture* tinted(SDL_Color colour) const;
    // Unique for the process's lifetime: tells two textures apart even at one address.
    std::uint64_t serial() const { return number; }

    // Uploads a surface; null when the renderer refuses it.
    static std::shared_ptr<Texture> fromSurface(SDL_Renderer* renderer, SDL_Surface* surface);

private:
    void upload() const;
    // Uploads `surface` to the owning renderer as this texture's picture; false when refused.
    bool adopt(SDL_Surface* surface) const;

    mutable SDL_Texture* handle;
    int w;
    int h;
    mutable bool isOpaque;
    std::uint64_t number;
    SDL_Renderer* owner = nullptr;
    mutable std::function<SurfacePtr()> source;
    mutable SurfacePtr pixels;  // kept for tinting: small opaque pictures only
    mutable std::map<Uint32, SDL_Texture*> tints;

    static std::uint64_t nextSerial() {
        static std::atomic<std::uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace tt::platform
