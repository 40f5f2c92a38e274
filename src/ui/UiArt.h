#pragma once

// The screens' pictures, as SVG text drawn at the size they show at: warm wood boards, round
// buttons and the icons of the power-ups and controls. Everything is made here, by the code.

#include <string>

namespace tt::ui::art {

enum class Icon {
    Undo,
    Hint,
    Drain,
    AddTube,
    Pause,
    Restart,
    Skip,
    Coin,
    Video,
    Clock,
    Close,
    Hand,
    Plus
};

enum class ButtonTone { Amber, Green, Wood, Red };

// A framed wooden board with a lighter inner edge (panels, the level plaque).
std::string board(int width, int height, bool dark = false);
// A wooden strip without nails (the power-up shelf).
std::string shelf(int width, int height);
// A rounded square wooden tile (power-up buttons).
std::string tile(int width, int height);
// A pill-shaped button face with a darker lip under it.
std::string pill(int width, int height, ButtonTone tone);
// A round button face.
std::string round(int size, ButtonTone tone);
// A small count badge: a red disc, or a green one for the plus.
std::string badge(int size, bool green);
// A dark translucent bar (message line, tutorial text).
std::string shade(int width, int height);
std::string icon(Icon which, int size);

}  // namespace tt::ui::art
