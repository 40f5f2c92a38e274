#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include <SDL.h>

namespace tt::platform {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
// A CPU picture in SDL_PIXELFORMAT_ARGB8888 with straight (not premultiplied) alpha.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Loading refuses by returning null: a missing or broken picture must never stop the game.
// PNG/JPEG/WebP go through SDL_image; ".svg" goes through librsvg at its own size.
SurfacePtr loadPicture(const std::filesystem::path& path);

// Rasterises an SVG file at width x height pixels (0 for either keeps the picture's own
// size, or its aspect when only one is given).
SurfacePtr loadSvg(const std::filesystem::path& path, int width = 0, int height = 0);

// The same from SVG text held in memory (pictures the code draws itself).
SurfacePtr rasteriseSvg(std::string_view svgText, int width = 0, int height = 0);

// What a picture that exists but cannot be read shows instead: a checkerboard, plain to see
// and plainly not art. Zero sizes give 64 pixels.
SurfacePtr placeholderPicture(int width, int height);

// Writes a surface as PNG; false when the file cannot be written.
bool savePng(SDL_Surface* surface, const std::filesystem::path& path);

}  // namespace tt::platform
