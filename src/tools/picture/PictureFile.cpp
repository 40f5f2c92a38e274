// Decoding a picture file is the picture tool's only use of SDL, kept in a file of its own so
// that the level-text operations beside it link without the media libraries.
#include <SDL.h>
#include <SDL_image.h>

#include "tools/picture/Texture2DPixelTool.h"

namespace tt::tools {

std::optional<Picture> Picture::Load(const std::filesystem::path& file, std::string* error) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
        if (error) *error = "can't read the picture " + file.string() + ": " + IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        if (error) *error = "can't convert the picture " + file.string();
        return std::nullopt;
    }
    Picture picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.name = file.stem().string();
    picture.pixels.reserve(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = row + 4 * x;
            picture.pixels.push_back(PixelColour::fromBytes(p[0], p[1], p[2], p[3]));
        }
    }
    SDL_FreeSurface(rgba);
    return picture;
}

}  // namespace tt::tools
