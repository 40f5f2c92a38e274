#pragma once

#include <string>

namespace tt::play::art {

// The game's wooden look, as SVG text drawn by librsvg at the size the screen needs: the
// backdrop, signs and panels, glass, shelves, sparks (the screens' own pieces are in ui/UiArt).

// Vertical planks with grain and a soft vignette.
std::string woodBackground(int width, int height);
// A framed board (signs, panels) with nails in the corners.
std::string woodPanel(int width, int height, bool dark = false);
// The front of a glass tube: outline, lip and highlights; its inside is transparent.
std::string glassFront();
// The faint back of the glass, drawn behind the liquid.
std::string glassBack();
// A rounded button face: amber (primary) or wood.
std::string button(int width, int height, bool primary);
// A square wooden block with a carved leaf, for rotated sprites.
std::string woodBlock();
// A soft warm spark for particles.
std::string spark();
// A long shelf plank.
std::string shelf(int width, int height);
// A round dial face.
std::string dial();

// Size of the glass pictures in their own pixels (tube width x height).
inline constexpr int kGlassWidth = 110;
inline constexpr int kGlassHeight = 360;

}  // namespace tt::play::art
