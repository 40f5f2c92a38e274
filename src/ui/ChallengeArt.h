#pragma once

// The challenge screens' own pictures, drawn in code in the wooden style of the other screens:
// the level tile in its looks, the padlock, the won mark and its burst, and the progress bar.

#include <string>

namespace tt::ui::art {

enum class TileLook { Playable, Buyable, Locked, Complete };

// A rounded level tile: warm wood to play or buy, darker wood while locked, green once won.
std::string challengeTile(int width, int height, TileLook look);
// A padlock on a 100 x 100 grid, drawn at size.
std::string padlock(int size);
// The won mark: a green seal with a white tick.
std::string wonMark(int size);
// Rays behind the won mark while it pops in.
std::string burst(int size);
// A progress bar's dark groove, and its fill (drawn over the groove, cut by the fill amount).
std::string barGroove(int width, int height);
std::string barFill(int width, int height);

}  // namespace tt::ui::art
