/*
 * Computes window and column rectangles with plain arithmetic, and turns a window's place into
 * text and back.
 */
#include "platform/engine/render/WindowFit.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tt::platform {

WindowRect OpeningSize(int usableW, int usableH) {
    // Raising the usable sides to at least 1 keeps the scale positive. A 1920 x 1080 area gives
    // 0.759 by height and 2.53 by width, so the window opens at 547 x 972.
    const double byHeight = 0.9 * std::max(usableH, 1) / kPortraitHeight;
    const double byWidth = 0.95 * std::max(usableW, 1) / kPortraitWidth;
    const double scale = std::min({1.0, byHeight, byWidth});
    const int w = std::max(16, static_cast<int>(std::lround(kPortraitWidth * scale)));
    const int h = std::max(16, static_cast<int>(std::lround(kPortraitHeight * scale)));
    return {0, 0, w, h};
}

WindowRect PortraitColumn(int width, int height) {
    // Integer test of width / height > 9 / 16, so a 720 x 1280 output is never cut.
    if (width <= 0 || height <= 0 || width * kPortraitHeight <= height * kPortraitWidth)
        return {0, 0, width, height};
    // Rounds down: 1920 x 1080 gives a column of 607 at x = 656, leaving bars of 656 and 657.
    const int column = std::max(1, (height * kPortraitWidth) / kPortraitHeight);
    return {(width - column) / 2, 0, column, height};
}

bool FitsOnADisplay(const WindowRect& window, const std::vector<WindowRect>& usable) {
    // The window must lie wholly inside one area, though edges may touch; one that spans two
    // displays fails, as does an empty list.
    return std::any_of(usable.begin(), usable.end(), [&](const WindowRect& d) {
        return window.x >= d.x && window.y >= d.y && window.x + window.w <= d.x + d.w &&
               window.y + window.h <= d.y + d.h;
    });
}

std::string FormatWindowRect(const WindowRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," +
           std::to_string(r.h);
}

std::optional<WindowRect> ParseWindowRect(std::string_view text) {
    int parts[4];
    for (int i = 0; i < 4; ++i) {
        // The last piece takes all the remaining text, so a fifth number leaves a comma that the
        // end check below rejects.
        const std::size_t comma = i < 3 ? text.find(',') : text.size();
        if (comma == std::string_view::npos) return std::nullopt;
        const std::string_view piece = text.substr(0, comma);
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), parts[i]);
        if (error != std::errc{} || end != piece.data() + piece.size() || piece.empty())
            return std::nullopt;
        text.remove_prefix(i < 3 ? comma + 1 : comma);
    }
    WindowRect rect{parts[0], parts[1], parts[2], parts[3]};
    // Only the sides are limited; x and y may be negative, as on a display left of the main one.
    if (rect.w < 16 || rect.h < 16 || rect.w > 8192 || rect.h > 8192) return std::nullopt;
    return rect;
}

}  // namespace tt::platform
