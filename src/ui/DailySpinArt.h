#pragma once

// The pictures of the daily challenge and lucky spin screens, as SVG text drawn at the size
// they show at, in the wooden style of the other screens.

#include <string>

namespace tt::ui::art {

// A day cell's tile; dim for days that cannot be chosen.
std::string dayTile(int size);
// The mark of a won day: a gold star on the tile.
std::string dayDone(int size);
// The ring around the chosen day.
std::string daySelect(int size);
// A five-pointed gold star.
std::string star(int size);
// A round wooden button with a chevron; left or right.
std::string arrow(int size, bool left);
// A round wooden button with a question mark.
std::string help(int size);
// A small cup for the collection button.
std::string cupButton(int size);
// A green check in a disc (month complete).
std::string check(int size);
// The lucky wheel: slots alternating light and dark wood inside a brass rim with studs;
// slot i centred i slots clockwise from the top.
std::string wheel(int size, int slots);
// The pointer over the top of the wheel.
std::string wheelPointer(int width, int height);
// One spin of the period: available (a brass coin) or used (a faded one with a tick).
std::string spinIcon(int size, bool used);
// The pictures of the daily tutorial's pages (0 .. 2).
std::string tutorialPage(int page, int width, int height);
// A page dot (the current one larger and brighter).
std::string pageDot(int size, bool current);

}  // namespace tt::ui::art
