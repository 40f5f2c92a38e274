/*
 * Writes the victory pictures as SVG strings, keeping no state between calls. Each function
 * composes its shapes and passes them to the local svg helper, which wraps them into a document.
 * Icons, chest and cards use a 100 x 100 grid whatever size is asked for, while the two bars pass
 * their own size as the grid. Shapes are painted in string order, so later ones cover earlier
 * ones.
 */
#include "ui/VictoryArt.h"

#include <sstream>

#include "ui/ArtKit.h"

namespace tt::ui::victoryart {
namespace {

// A picture of w x h showing a body drawn on a 100 x 100 grid (or w x h when unscaled).
std::string svg(int w, int h, const std::string& body, int gridW = 100, int gridH = 100) {
    auto s = art::svgOpen(w, h, gridW, gridH, true);
    s << body << "</svg>";
    return s.str();
}

}  // namespace

std::string barTrack(int width, int height) {
    std::ostringstream b;
    // The 2-wide stroke is centred on the rectangle's edge, so an inset of 1 keeps it inside the
    // picture. At 400 x 40 the rectangle is 398 x 38 with radius 20 - 1 = 19, half its height,
    // which makes the ends fully round.
    b << "<rect x='1' y='1' width='" << width - 2 << "' height='" << height - 2 << "' rx='"
      << height / 2 - 1 << "' fill='#3b1d08' stroke='#a8693a' stroke-width='2'/>";
    return svg(width, height, b.str(), width, height);
}

std::string barFill(int width, int height) {
    std::ostringstream b;
    // The gloss strip covers just the straight part between the round ends: at 400 x 40 it starts
    // at x 20 and is 360 wide and 10 high. The width must exceed the height for the strip to show.
    b << "<defs>" << art::verticalGradient("g", "#ffe27a", "#f08f24") << "</defs><rect x='0' y='0' width='" << width << "' height='" << height
      << "' rx='" << height / 2 << "' fill='url(#g)'/>"
      << "<rect x='" << height / 2 << "' y='4' width='" << width - height << "' height='"
      << height / 4 << "' rx='" << height / 8 << "' fill='#fff6c8' fill-opacity='0.55'/>";
    return svg(width, height, b.str(), width, height);
}

std::string chest(int size, bool open) {
    std::string body =
        "<rect x='12' y='46' width='76' height='44' rx='6' fill='#a8693a' stroke='#4a2408' "
        "stroke-width='4'/>"
        "<rect x='12' y='58' width='76' height='8' fill='#e3b04b' stroke='#7a4a08' "
        "stroke-width='2'/>"
        "<rect x='24' y='46' width='8' height='44' fill='#e3b04b' stroke='#7a4a08' "
        "stroke-width='2'/>"
        "<rect x='68' y='46' width='8' height='44' fill='#e3b04b' stroke='#7a4a08' "
        "stroke-width='2'/>";
    if (open) {
        // The light rays go before the box in the string, to be painted behind it; the lid, tilted
        // 18 degrees about (12, 40), and the glow come after.
        body =
            "<path d='M50 44 L18 6 L38 4 Z M50 44 L50 2 M50 44 L82 6 L62 4 Z' fill='#fff4b0' "
            "fill-opacity='0.7'/>" +
            body +
            "<path d='M12 40 Q50 20 88 40 L88 30 Q50 8 12 30 Z' fill='#c07a42' stroke='#4a2408' "
            "stroke-width='4' transform='rotate(-18 12 40)'/>"
            "<ellipse cx='50' cy='48' rx='34' ry='6' fill='#ffe27a'/>";
    } else {
        // The closed lid reaches y 48, 2 below the box's top edge at 46, so no gap shows. Its
        // bands repeat the box's x of 24 and 68 to run on unbroken.
        body +=
            "<path d='M12 48 L12 34 Q50 10 88 34 L88 48 Z' fill='#c07a42' stroke='#4a2408' "
            "stroke-width='4'/>"
            "<rect x='24' y='20' width='8' height='28' fill='#e3b04b' stroke='#7a4a08' "
            "stroke-width='2'/>"
            "<rect x='68' y='20' width='8' height='28' fill='#e3b04b' stroke='#7a4a08' "
            "stroke-width='2'/>"
            "<rect x='42' y='42' width='16' height='18' rx='3' fill='#ffd84a' stroke='#7a4a08' "
            "stroke-width='3'/>";
    }
    return svg(size, size, body);
}

std::string cardBack(int width, int height) {
    return svg(width, height,
               "<rect x='4' y='4' width='92' height='92' rx='10' fill='#c07a42' stroke='#4a2408' "
               "stroke-width='5'/>"
               "<rect x='14' y='14' width='72' height='72' rx='6' fill='none' stroke='#ffd36b' "
               "stroke-width='4'/>"
               "<path d='M50 26 L58 44 L76 46 L62 58 L66 76 L50 66 L34 76 L38 58 L24 46 L42 44 Z' "
               "fill='#ffd36b' stroke='#7a4a08' stroke-width='3'/>");
}

std::string cardFace(int width, int height) {
    // The gradient's id is what the url in the first rectangle's fill names, so the two must
    // change together.
    return svg(width, height,
               "<defs><radialGradient id='l' cx='0.5' cy='0.45' r='0.6'>"
               "<stop offset='0' stop-color='#fff8e4'/><stop offset='1' stop-color='#f2cf8a'/>"
               "</radialGradient></defs>"
               "<rect x='4' y='4' width='92' height='92' rx='10' fill='url(#l)' stroke='#7a4a08' "
               "stroke-width='4'/>"
               "<rect x='12' y='12' width='76' height='76' rx='6' fill='none' stroke='#d9a162' "
               "stroke-width='2'/>");
}

std::string cupIcon(int size) {
    // The bowl's arc has radius 24, half the 48 between x 26 and 74, so it reaches y 58; the stem
    // starts at 56 to overlap it.
    return svg(size, size,
               "<path d='M26 12 H74 V34 A24 24 0 0 1 26 34 Z' fill='#ffd84a' stroke='#7a4a08' "
               "stroke-width='5'/>"
               "<path d='M26 18 H12 A12 14 0 0 0 30 44 M74 18 H88 A12 14 0 0 1 70 44' "
               "fill='none' stroke='#7a4a08' stroke-width='5'/>"
               "<rect x='44' y='56' width='12' height='18' fill='#e3b04b' stroke='#7a4a08' "
               "stroke-width='4'/>"
               "<rect x='28' y='74' width='44' height='14' rx='4' fill='#a8693a' stroke='#4a2408' "
               "stroke-width='4'/>");
}

std::string tubeIcon(int size) {
    // The liquid starts at x 37, just inside the glass stroke, whose inner edge is at 34 + 2.5 =
    // 36.5. The rim comes last and covers the tube's open ends.
    return svg(size, size,
               "<path d='M34 8 V74 A16 16 0 0 0 66 74 V8' fill='#fff4de' fill-opacity='0.55' "
               "stroke='#4a2408' stroke-width='5'/>"
               "<path d='M37 52 H63 V74 A13 13 0 0 1 37 74 Z' fill='#3f8ee0'/>"
               "<path d='M37 32 H63 V52 H37 Z' fill='#e2533c'/>"
               "<rect x='28' y='4' width='44' height='9' rx='4' fill='#f4e6cf' stroke='#4a2408' "
               "stroke-width='3'/>");
}

std::string homeIcon(int size) {
    // The wall path is left open: the fill closes it across the top, but no stroke is drawn along
    // that edge.
    return svg(size, size,
               "<path d='M14 50 L50 16 L86 50' fill='none' stroke='#fff4de' stroke-width='10' "
               "stroke-linecap='round' stroke-linejoin='round'/>"
               "<path d='M26 46 V86 H42 V64 H58 V86 H74 V46' fill='#fff4de' stroke='#4a2408' "
               "stroke-width='4' stroke-linejoin='round'/>");
}

std::string star(int size) {
    return svg(size, size,
               "<path d='M50 6 L62 36 L94 38 L69 58 L78 90 L50 72 L22 90 L31 58 L6 38 L38 36 Z' "
               "fill='#ffd84a' stroke='#7a4a08' stroke-width='5' stroke-linejoin='round'/>"
               "<path d='M44 28 L50 16 L54 26' fill='none' stroke='#fffbe0' stroke-width='4' "
               "stroke-linecap='round'/>");
}

}  // namespace tt::ui::victoryart
