/*
 * Finds or makes the texture for a picture file, an SVG at a given size or a named SVG text. The
 * getters build a string key, return the stored entry if there is one, and otherwise load, upload
 * and store the result. Nulls are stored like textures, so a file that appears or changes later is
 * not noticed until clear() empties the entries.
 */
#include "platform/engine/assets/TextureCache.h"

#include "platform/foundation/log/Log.h"

namespace tt::platform {

TexturePtr TextureCache::get(const std::filesystem::path& path) {
    // The prefix keeps the kinds apart: the same SVG file fetched here and through getSvg has two
    // entries.
    const std::string key = "file:" + path.string();
    if (auto found = entries.find(key); found != entries.end()) {
        return found->second;
    }
    SurfacePtr surface = loadPicture(path);
    if (!surface) surface = unreadable(path, 0, 0);
    // For a missing file the surface is still null here; fromSurface passes that on and the null
    // is remembered.
    TexturePtr texture = Texture::fromSurface(renderer, surface.get());
    entries.emplace(key, texture);
    return texture;
}

TexturePtr TextureCache::get(const Resources& resources, const ResourcePath& path) {
    const std::optional<std::filesystem::path> file = resources.picture(path);
    return file ? get(*file) : nullptr;
}

TexturePtr TextureCache::getSvg(const std::filesystem::path& path, int width, int height) {
    const std::string key =
        "svg:" + path.string() + "@" + std::to_string(width) + "x" + std::to_string(height);
    if (auto found = entries.find(key); found != entries.end()) {
        return found->second;
    }
    SurfacePtr surface = loadSvg(path, width, height);
    if (!surface) surface = unreadable(path, width, height);
    TexturePtr texture = Texture::fromSurface(renderer, surface.get());
    entries.emplace(key, texture);
    return texture;
}

TexturePtr TextureCache::getSvgText(std::string_view name, std::string_view svgText, int width,
                                    int height) {
    const std::string key =
        "svgtext:" + std::string(name) + "@" + std::to_string(width) + "x" + std::to_string(height);
    // The text is not part of the key, so a name must stand for one text: a second text under the
    // same name and size gets the first one's picture.
    if (auto found = entries.find(key); found != entries.end()) {
        return found->second;
    }
    // The text and name are copied into the lambda because it may run long after this call, when
    // the caller's string views no longer point at anything.
    auto rasterise = [text = std::string(svgText), name = std::string(name), width, height]() {
        SurfacePtr surface = rasteriseSvg(text, width, height);
        if (!surface) log().error("drawn picture {} cannot be rasterised", name);
        return surface;
    };
    TexturePtr texture;
    if (width > 0 && height > 0) {
        // The size is known: rasterise when first shown.
        texture = std::make_shared<Texture>(renderer, width, height, std::move(rasterise));
    } else {
        // With a side left open, the texture's size is known only from the finished picture, so it
        // is drawn now.
        SurfacePtr surface = rasterise();
        texture = Texture::fromSurface(renderer, surface.get());
    }
    entries.emplace(key, texture);
    return texture;
}

SurfacePtr TextureCache::unreadable(const std::filesystem::path& path, int width, int height) {
    std::error_code ec;
    // A missing file stays empty: callers decide whether that is normal (an optional picture).
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    // insert reports whether the path is new, which gives one log line per file even when it is
    // asked for at several sizes. clear() leaves this set alone, so reloading does not log again.
    if (loggedFailures.insert(path.string()).second)
        log().error("picture {} cannot be read; showing a placeholder", path.string());
    return placeholderPicture(width, height);
}

}  // namespace tt::platform
