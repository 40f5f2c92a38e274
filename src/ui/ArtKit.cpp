/*
 * Each function returns a piece of SVG text for callers to join; svgOpen leaves the svg element
 * open, so the caller must write the closing tag.
 */
#include "ui/ArtKit.h"

namespace tt::ui::art {

std::ostringstream svgOpen(int w, int h, int viewW, int viewH, bool stretched) {
    std::ostringstream s;
    s << "<svg xmlns='http://www.w3.org/2000/svg' width='" << w << "' height='" << h
      << "' viewBox='0 0 " << viewW << ' ' << viewH << '\'';
    // Without this SVG keeps the grid's proportions and centres it in the picture.
    if (stretched) s << " preserveAspectRatio='none'";
    s << '>';
    return s;
}

std::string verticalGradient(const char* id, const char* top, const char* bottom) {
    std::ostringstream s;
    s << "<linearGradient id='" << id << "' x1='0' y1='0' x2='0' y2='1'><stop offset='0' "
      << "stop-color='" << top << "'/><stop offset='1' stop-color='" << bottom
      << "'/></linearGradient>";
    return s.str();
}

std::string raisedRect(int w, int h, int rx, const char* gradientId, const char* edge,
                       int strokeWidth) {
    std::ostringstream s;
    // The lip is drawn first so the face covers its upper part: with h = 60 it spans y 10 to 58
    // and the face 3 to 49, leaving 9 px below, less half the stroke.
    s << "<rect x='4' y='10' width='" << (w - 8) << "' height='" << (h - 12) << "' rx='" << rx
      << "' fill='" << edge << "'/>";
    s << "<rect x='4' y='3' width='" << (w - 8) << "' height='" << (h - 14) << "' rx='" << rx
      << "' fill='url(#" << gradientId << ")' stroke='" << edge << "' stroke-width='"
      << strokeWidth << "'/>";
    return s.str();
}

std::string raisedDisc(int cy, int r, const char* lip, const char* fill, const char* edge) {
    std::ostringstream s;
    // Same radius, shifted down, so only a crescent shows under the face.
    s << "<circle cx='50' cy='" << (cy + 4) << "' r='" << r << "' fill='" << lip
      << "'/><circle cx='50' cy='" << cy << "' r='" << r << "' fill='" << fill << "' stroke='"
      << edge << "' stroke-width='5'/>";
    return s.str();
}

}  // namespace tt::ui::art
