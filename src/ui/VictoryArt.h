#pragma once

// The victory screens' own pictures, as SVG text drawn at the size they show at.

#include <string>

namespace tt::ui::victoryart {

std::string barTrack(int width, int height);
std::string barFill(int width, int height);
// A wooden chest with brass bands; `open` lifts the lid off and lets the light out.
std::string chest(int size, bool open = false);
// The back of a reward card, and the light face its prize shows on.
std::string cardBack(int width, int height);
std::string cardFace(int width, int height);
std::string cupIcon(int size);
std::string tubeIcon(int size);
std::string homeIcon(int size);
// A star for the daily victory.
std::string star(int size);

}  // namespace tt::ui::victoryart
