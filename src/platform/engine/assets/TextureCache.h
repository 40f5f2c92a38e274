#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include <SDL.h>

#include "platform/engine/assets/Picture.h"
#include "platform/engine/assets/Texture.h"
#include "platform/foundation/resources/Resources.h"

namespace tt::platform {

// Textures by path (and, for SVG, by the pixel size they were rasterised at), so a picture
// shown by many drawables is decoded once. Owned by the app next to its renderer; the cache
// must die before the renderer.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer(renderer) {}

    // Null for a missing file; a file that exists but cannot be read gives the placeholder
    // picture, logged once by name. Either is remembered, so it is not retried every frame.
    TexturePtr get(const std::filesystem::path& path);
    // A shipped picture by resource path ("Theme/bg"); null when there is none.
    TexturePtr get(const Resources& resources, const ResourcePath& path);
    // An SVG file at a pixel size (0 keeps its own size or aspect).
    TexturePtr getSvg(const std::filesystem::path& path, int width, int height);
    // SVG text drawn by the code, cached under a name of the caller's choice.
    TexturePtr getSvgText(std::string_view key, std::string_view svgText, int width, int height);

    void clear() { entries.clear(); }
    std::size_t size() const { return entries.size(); }
    SDL_Renderer* sdlRenderer() const { return renderer; }

private:
    SurfacePtr unreadable(const std::filesystem::path& path, int width, int height);

    SDL_Renderer* renderer;
    std::unordered_set<std::string> loggedFailures;
    std::unordered_map<std::string, TexturePtr> entries;
};

}  // namespace tt::platform
