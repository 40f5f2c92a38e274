/*
 * Writes each picture of the challenge screens as an SVG string, built piece by piece in a stream
 * that svgOpen starts and a closing tag ends. Later shapes cover earlier ones, so dark bases and
 * outlines come before the lighter parts. The tile and the bar are drawn in their real pixel
 * sizes, while the padlock, the won mark and the burst use a 100 x 100 grid scaled to the size
 * asked for.
 */
#include "ui/ChallengeArt.h"

#include <sstream>

#include "ui/ArtKit.h"

namespace tt::ui::art {

namespace {

Tone woodOf(TileLook look) {
    switch (look) {
    case TileLook::Complete:
        return {"#b9e48a", "#6fae4a", "#2f5e1c"};
    case TileLook::Locked:
        return {"#a87a52", "#77502e", "#3e240c"};
    case TileLook::Buyable:
    case TileLook::Playable:
        break;
    }
    // Buyable and Playable share the plain wood. Standing after the switch, this return also
    // covers a value outside the enum.
    return kTileWood;
}

}  // namespace

std::string challengeTile(int w, int h, TileLook look) {
    const Tone wood = woodOf(look);
    auto s = svgOpen(w, h, w, h);
    s << "<defs>" << verticalGradient("c", wood.top, wood.bottom) << "</defs>"
      << raisedRect(w, h, 28, "c", wood.edge, 5);
    // Grain lines, faint, so the tile reads as wood and not as plastic.
    for (int k = 1; k <= 3; ++k) {
        // For h = 148 the lines lie at y 40, 70 and 100; their control points sit 6 lower for odd
        // k and 6 higher for even k.
        const int y = 10 + k * (h - 28) / 4;
        s << "<path d='M18 " << y << " Q" << (w / 2) << ' ' << (y + (k % 2 ? 6 : -6)) << ' '
          << (w - 18) << ' ' << y << "' fill='none' stroke='" << wood.edge
          << "' stroke-opacity='0.18' stroke-width='3'/>";
    }
    s << "<rect x='18' y='12' width='" << (w - 36)
      << "' height='8' rx='4' fill='#fff2d8' fill-opacity='0.5'/>";
    s << "</svg>";
    return s.str();
}

std::string padlock(int size) {
    auto s = svgOpen(size, size, 100, 100);
    s << "<path d='M30 46 V32 A20 20 0 0 1 70 32 V46' fill='none' stroke='#4a2408' "
         "stroke-width='11'/>"
         "<path d='M30 46 V32 A20 20 0 0 1 70 32 V46' fill='none' stroke='#c9c2b4' "
         "stroke-width='5'/>"
         "<rect x='18' y='44' width='64' height='48' rx='10' fill='#4a2408'/>"
         "<rect x='22' y='44' width='56' height='42' rx='8' fill='#f0b43c'/>"
         "<rect x='28' y='48' width='44' height='6' rx='3' fill='#ffe6a0'/>"
         "<circle cx='50' cy='64' r='7' fill='#4a2408'/>"
         "<rect x='46' y='66' width='8' height='13' rx='3' fill='#4a2408'/>";
    s << "</svg>";
    return s.str();
}

std::string wonMark(int size) {
    auto s = svgOpen(size, size, 100, 100);
    s << raisedDisc(50, 42, "#2b6a1a", "#5cc23e", "#2b6a1a")
      << "<circle cx='50' cy='50' r='32' fill='none' stroke='#c8f59e' stroke-width='3'/>"
         "<path d='M30 52 L44 66 L72 36' fill='none' stroke='#ffffff' stroke-width='12' "
         "stroke-linecap='round' stroke-linejoin='round'/>";
    s << "</svg>";
    return s.str();
}

std::string burst(int size) {
    auto s = svgOpen(size, size, 100, 100);
    s << "<g transform='translate(50 50)' fill='#ffe27a' fill-opacity='0.85'>";
    for (int k = 0; k < 12; ++k) {
        // Twelve rays 30 degrees apart fill the circle; they turn about the point that the group's
        // translate has moved to the centre.
        s << "<path d='M-5 -18 L0 -48 L5 -18 Z' transform='rotate(" << (k * 30) << ")'/>";
    }
    s << "</g></svg>";
    return s.str();
}

std::string barGroove(int w, int h) {
    auto s = svgOpen(w, h, w, h);
    s << "<rect x='0' y='0' width='" << w << "' height='" << h << "' rx='" << (h / 2)
      << "' fill='#4a2408'/>";
    s << "<rect x='3' y='3' width='" << (w - 6) << "' height='" << (h - 6) << "' rx='"
      << (h / 2 - 3) << "' fill='#2e1604'/>";
    s << "</svg>";
    return s.str();
}

std::string barFill(int w, int h) {
    auto s = svgOpen(w, h, w, h);
    s << "<defs>" << verticalGradient("f", "#9be36b", "#4fae35") << "</defs>";
    // Inset by 3 like the groove's inner rect, so the two match: 440 x 40 gives 434 x 34 with
    // radius 17, half its height.
    s << "<rect x='3' y='3' width='" << (w - 6) << "' height='" << (h - 6) << "' rx='"
      << (h / 2 - 3) << "' fill='url(#f)'/>";
    // The gloss leaves out the round ends: at 440 x 40 it runs from x 20 to x 420 and is 8 high.
    s << "<rect x='" << (h / 2) << "' y='6' width='" << (w - h) << "' height='" << (h / 5)
      << "' rx='2' fill='#e6ffd0' fill-opacity='0.6'/>";
    s << "</svg>";
    return s.str();
}

}  // namespace tt::ui::art
