#pragma once

// Where the game's window goes on a desktop: an opening size that fits the display, the
// portrait column a wide window shows the game in, and the remembered place of the window.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tt::platform {

struct WindowRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// The portrait shape the screens are laid out for.
inline constexpr int kPortraitWidth = 720;
inline constexpr int kPortraitHeight = 1280;

// The opening size on a display whose usable area (without panels and docks) is usableW x
// usableH: the portrait reference size, shrunk so that it takes at most 90 % of the usable
// height and 95 % of the usable width, never taller than the display and never larger than
// the reference; at least 16 x 16.
WindowRect OpeningSize(int usableW, int usableH);

// The 9:16 column, centred, that the game draws into in an output of width x height pixels
// wider than that; the whole output otherwise.
WindowRect PortraitColumn(int width, int height);

// A remembered window is used again when it fits inside one of the usable display areas
// (a display unplugged or made smaller since leaves it out).
bool FitsOnADisplay(const WindowRect& window, const std::vector<WindowRect>& usable);

// "X,Y,W,H" and back; nullopt for anything else or a side outside 16..8192.
std::string FormatWindowRect(const WindowRect& rect);
std::optional<WindowRect> ParseWindowRect(std::string_view text);

}  // namespace tt::platform
