#pragma once

// The home screen's own pictures, as SVG text drawn at the size they show at: the icons of its
// buttons, a cup for a month without its picture, and the shelf of tubes under the sign.

#include <string>

#include "ui/UiArt.h"

namespace tt::ui::art {

std::string gearIcon(int size);
std::string homeIcon(int size);
std::string wheelIcon(int size);
std::string mapIcon(int size);
std::string flagIcon(int size);
std::string skinIcon(int size);
std::string cupIcon(int size);
// A red dot with an exclamation mark (a thing waiting on a button).
std::string markDot(int size);
// The shelf of half-sorted tubes under the sign; sorted: every tube one colour.
std::string tubeShelf(int width, int height, bool sorted);

}  // namespace tt::ui::art
