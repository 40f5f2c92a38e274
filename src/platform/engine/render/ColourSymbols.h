#pragma once

// The colour-blind symbols: one simple shape per liquid colour, drawn on every unit of that
// colour while the player has them switched on, in a dark or light ink picked so that it
// stands out from its liquid for every kind of colour vision.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/assets/Texture.h"
#include "platform/engine/scene/Colour.h"

struct SDL_Renderer;

namespace tt::platform {

// One shape per code of core::kColourCodes, in the same order.
inline constexpr int kSymbolCount = 15;
std::string_view SymbolName(int index);

// The shape of symbol `index` as a size x size coverage mask (0..255, row 0 at the top),
// smoothed by 4 x 4 samples per pixel; all zero for an index out of range.
std::vector<std::uint8_t> SymbolMask(int index, int size);

// The shape as a white picture on clear, side x side, for tinting with the ink.
TexturePtr SymbolTexture(SDL_Renderer* renderer, int index, int side = 64);

// Black or white, whichever keeps the higher contrast against the liquid in the worst of
// normal vision and the three simulated deficiencies.
Colour SymbolInk(const Colour& liquid);

}  // namespace tt::platform
