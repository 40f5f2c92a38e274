#pragma once

// A small pixel face of our own, drawn when no font file opens, so text never vanishes from
// the screen. Printable ASCII has its letters; any other character shows as an empty box.

#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "platform/engine/text/TextRenderer.h"

namespace tt::platform::builtin_face {

inline constexpr int kCellWidth = 5;
inline constexpr int kCellHeight = 7;

// Whole-pixel scale for a font size, so the letters stay crisp.
int scaleFor(int pixelSize);
int advance(int pixelSize);
int lineHeight(int pixelSize);
int width(std::string_view line, int pixelSize);

// White letters on a clear ARGB surface, one row per line; null when there is nothing to draw.
// The caller frees it.
SDL_Surface* render(const std::vector<std::string>& lines, int pixelSize, TextAlign align);

}  // namespace tt::platform::builtin_face
