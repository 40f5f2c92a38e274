#pragma once

// The pieces the screens' pictures share: the SVG opening, the woods a face is drawn in, its
// gradient, and the raised faces (a rounded tile or a disc over a darker lip).

#include <sstream>
#include <string>

namespace tt::ui::art {

// The three colours of a face: its gradient from top to bottom, and its edge (outline and lip).
struct Tone {
    const char* top;
    const char* bottom;
    const char* edge;
};

// The warm wood of tiles one taps.
inline constexpr Tone kTileWood{"#f2c68a", "#c88a4c", "#5a3012"};

// A picture of w x h pixels showing a viewW x viewH grid; stretched fills it without keeping
// the grid's proportions.
std::ostringstream svgOpen(int w, int h, int viewW, int viewH, bool stretched = false);
// A picture whose grid is its pixels.
inline std::ostringstream svgOpen(int w, int h) { return svgOpen(w, h, w, h); }

// A two-colour gradient from top to bottom, for a <defs> block.
std::string verticalGradient(const char* id, const char* top, const char* bottom);

// A rounded face filled with gradient gradientId and outlined in edge, standing on a lip of the
// edge colour 7 px lower (tiles and pill buttons, on their own pixel grid).
std::string raisedRect(int w, int h, int rx, const char* gradientId, const char* edge,
                       int strokeWidth);

// A disc on a 100 x 100 grid centred at (50, cy) over its lip 4 units lower.
std::string raisedDisc(int cy, int r, const char* lip, const char* fill, const char* edge);

}  // namespace tt::ui::art
