/*
 * Writes the interface's pictures as SVG text: wooden boards and bars, buttons, badges and icons.
 * Each public function opens a document with svgOpen, streams shapes into it from back to front,
 * closes the tag and returns the string. Depth comes from layering: a dark shape lies slightly
 * lower, the gradient body covers most of it, and a pale highlight goes on top. Gradient and clip
 * ids are short because each picture is a document of its own; two of these bodies joined in one
 * document could clash.
 */
#include "ui/UiArt.h"

#include <algorithm>
#include <sstream>

#include "ui/ArtKit.h"

namespace tt::ui::art {
namespace {

// Wood leaves the switch and takes the return at the end, as does a value outside the enum, so a
// button gets a usable set of colours in either case.
Tone toneOf(ButtonTone tone) {
    switch (tone) {
    case ButtonTone::Amber:
        return {"#ffd36b", "#f08f24", "#9a4c0e"};
    case ButtonTone::Green:
        return {"#9be36b", "#4fae35", "#2b6a1a"};
    case ButtonTone::Red:
        return {"#ff8a6b", "#d8432c", "#7d1f12"};
    case ButtonTone::Wood:
        break;
    }
    return {"#d9a162", "#a8693a", "#55300f"};
}

// Icons are drawn on a 100 x 100 grid.
std::string iconBody(Icon which) {
    const char* ink = "#4a2408";
    switch (which) {
    case Icon::Undo:
        // The same path is stroked twice, 17 wide in dark and then 9 wide in cream, which leaves
        // an outline of (17 - 9) / 2 = 4 on each side. The arrowhead comes last to cover the
        // line's start. The explicit std::string is needed because a literal and a const char*
        // can't be added.
        return std::string("<path d='M30 40 H60 A20 20 0 0 1 60 80 H38' fill='none' stroke='") +
               ink +
               "' stroke-width='17' stroke-linecap='round'/>"
               "<path d='M30 40 H60 A20 20 0 0 1 60 80 H38' fill='none' stroke='#fff4de' "
               "stroke-width='9' "
               "stroke-linecap='round'/>"
               "<path d='M10 40 L34 20 L34 60 Z' fill='#fff4de' stroke='#4a2408' stroke-width='4' "
               "stroke-linejoin='round'/>";
    case Icon::Hint:
        return "<g stroke='#ffe9a0' stroke-width='5' stroke-linecap='round'>"
               "<path d='M50 4 V12'/><path d='M16 18 L22 24'/><path d='M84 18 L78 24'/>"
               "<path d='M6 46 H14'/><path d='M86 46 H94'/></g>"
               "<path d='M50 18 A26 26 0 0 1 66 64 L64 72 H36 L34 64 A26 26 0 0 1 50 18 Z' "
               "fill='#ffd84a' "
               "stroke='#7a4a08' stroke-width='4'/>"
               "<path d='M40 34 A14 14 0 0 1 52 26' fill='none' stroke='#fffbe0' stroke-width='5' "
               "stroke-linecap='round'/>"
               "<rect x='36' y='74' width='28' height='8' rx='3' fill='#b8a48a' stroke='#4a3a28' "
               "stroke-width='3'/>"
               "<rect x='39' y='84' width='22' height='8' rx='3' fill='#9c8870' stroke='#4a3a28' "
               "stroke-width='3'/>";
    case Icon::Drain:
        // The liquid spans x 33 to 67, just inside the glass walls at 30 and 70 with their stroke
        // of 5. The falling drop's path reaches down to y = 106, so the final translate lifts it
        // by 6 to end at 100, the bottom of the grid.
        return "<path d='M30 8 V62 A20 20 0 0 0 70 62 V8' fill='#fff4de' fill-opacity='0.5' "
               "stroke='#4a2408' "
               "stroke-width='5'/>"
               "<path d='M33 40 H67 V62 A17 17 0 0 1 33 62 Z' fill='#3f8ee0'/>"
               "<path d='M33 28 H67 V40 H33 Z' fill='#e2533c'/>"
               "<rect x='42' y='76' width='16' height='10' fill='#8a8f98' stroke='#3a3f48' "
               "stroke-width='3'/>"
               "<path d='M50 86 C50 86 42 94 42 98 A8 8 0 0 0 58 98 C58 94 50 86 50 86 Z' "
               "fill='#3f8ee0' "
               "stroke='#1e4f86' stroke-width='2' transform='translate(0 -6)'/>";
    case Icon::AddTube:
        // The green disc spans x 52 to 92 and is drawn after the tube, whose right wall at 58 it
        // overlaps; drawn earlier, it would be cut by the glass.
        return "<path d='M22 8 V70 A18 18 0 0 0 58 70 V8' fill='#fff4de' fill-opacity='0.55' "
               "stroke='#4a2408' "
               "stroke-width='5'/>"
               "<rect x='16' y='4' width='48' height='9' rx='4' fill='#f4e6cf' stroke='#4a2408' "
               "stroke-width='3'/>"
               "<circle cx='72' cy='70' r='20' fill='#5cbc3c' stroke='#245f12' stroke-width='4'/>"
               "<path d='M72 59 V81 M61 70 H83' stroke='#ffffff' stroke-width='7' "
               "stroke-linecap='round'/>";
    case Icon::Pause:
        return "<rect x='26' y='22' width='17' height='56' rx='6' fill='#fff4de' stroke='#4a2408' "
               "stroke-width='4'/>"
               "<rect x='57' y='22' width='17' height='56' rx='6' fill='#fff4de' stroke='#4a2408' "
               "stroke-width='4'/>";
    case Icon::Restart:
        // Outlined like the Undo arrow: a 17-wide dark arc under a 9-wide cream one, then the
        // arrowhead over the arc's start.
        return "<path d='M74 36 A28 28 0 1 0 78 58' fill='none' stroke='#4a2408' stroke-width='17' "
               "stroke-linecap='round'/>"
               "<path d='M74 36 A28 28 0 1 0 78 58' fill='none' stroke='#fff4de' stroke-width='9' "
               "stroke-linecap='round'/>"
               "<path d='M86 14 L84 46 L56 34 Z' fill='#fff4de' stroke='#4a2408' stroke-width='4' "
               "stroke-linejoin='round'/>";
    case Icon::Skip:
        return "<path d='M14 22 L46 50 L14 78 Z' fill='#fff4de' stroke='#4a2408' stroke-width='4' "
               "stroke-linejoin='round'/>"
               "<path d='M44 22 L76 50 L44 78 Z' fill='#fff4de' stroke='#4a2408' stroke-width='4' "
               "stroke-linejoin='round'/>"
               "<rect x='76' y='22' width='12' height='56' rx='4' fill='#fff4de' stroke='#4a2408' "
               "stroke-width='4'/>";
    case Icon::Coin:
        // The dark disc has the same radius as the gold one but sits 5 lower, so it shows as the
        // coin's thickness along the bottom edge.
        return "<defs><radialGradient id='c' cx='0.38' cy='0.32' r='0.75'><stop offset='0' "
               "stop-color='#fff2a8'/>"
               "<stop offset='0.55' stop-color='#f6c230'/><stop offset='1' stop-color='#c7831a'/>"
               "</radialGradient></defs>"
               "<circle cx='50' cy='53' r='42' fill='#7a4a08'/>"
               "<circle cx='50' cy='48' r='42' fill='url(#c)' stroke='#8a5208' stroke-width='4'/>"
               "<circle cx='50' cy='48' r='30' fill='none' stroke='#b8760f' stroke-width='4'/>"
               "<path d='M50 28 C62 38 62 58 50 68 C38 58 38 38 50 28 Z' fill='#c98a18' "
               "stroke='#8a5208' "
               "stroke-width='3'/>";
    case Icon::Video:
        return "<rect x='8' y='24' width='62' height='52' rx='12' fill='#fff4de' stroke='#4a2408' "
               "stroke-width='5'/>"
               "<path d='M70 44 L92 30 V70 L70 56 Z' fill='#fff4de' stroke='#4a2408' "
               "stroke-width='5' "
               "stroke-linejoin='round'/>"
               "<path d='M30 36 L52 50 L30 64 Z' fill='#e2533c'/>";
    case Icon::Clock:
        return "<circle cx='50' cy='52' r='38' fill='#fff4de' stroke='#4a2408' stroke-width='7'/>"
               "<rect x='42' y='4' width='16' height='10' rx='3' fill='#4a2408'/>"
               "<path d='M50 52 V28 M50 52 L66 62' stroke='#4a2408' stroke-width='7' "
               "stroke-linecap='round'/>";
    case Icon::Close:
        return raisedDisc(48, 42, "#7d1f12", "#e0533a", "#7d1f12") +
               "<path d='M34 32 L66 64 M66 32 L34 64' stroke='#ffffff' stroke-width='11' "
               "stroke-linecap='round'/>";
    case Icon::Hand:
        return "<path d='M40 8 A8 8 0 0 1 56 8 V44 L78 48 A10 10 0 0 1 86 60 L80 86 A12 12 0 0 1 "
               "68 96 H44 "
               "A12 12 0 0 1 34 90 L18 62 A8 8 0 0 1 30 54 L40 64 Z' fill='#ffe2c4' "
               "stroke='#6a3a1a' "
               "stroke-width='5' stroke-linejoin='round'/>";
    case Icon::Plus:
        // White strokes with no outline or ground of their own, so this icon reads only on top of
        // something darker.
        return "<path d='M50 22 V78 M22 50 H78' stroke='#ffffff' stroke-width='16' "
               "stroke-linecap='round'/>";
    }
    // Reached for a value outside the enum; icon() then returns a complete but blank picture.
    return {};
}

}  // namespace

// The dark flag changes just the two gradient colours; grain, edge and highlight stay the same.
// The width must exceed 26 and the height 30, or the highlight rectangle near the end has no
// positive size.
std::string board(int w, int h, bool dark) {
    auto s = svgOpen(w, h);
    const char* top = dark ? "#8a5429" : "#dca466";
    const char* bottom = dark ? "#5f3616" : "#b77a40";
    // Low boards get smaller corners: h = 80 gives 20, and from h = 112 the radius stays at 28.
    // The layers below derive their own radii from this one.
    const int r = std::min(28, h / 4);
    s << "<defs>" << verticalGradient("b", top, bottom) << "<clipPath id='in'><rect x='8' y='8' width='" << (w - 16) << "' height='" << (h - 20)
      << "' rx='" << r << "'/></clipPath></defs>";
    // The shadow ends at h - 2 while the body ends at h - 8, or h - 5 with half its stroke, so a
    // strip of about 3 shows underneath.
    s << "<rect x='2' y='8' width='" << (w - 4) << "' height='" << (h - 10) << "' rx='" << (r + 4)
      << "' fill='#2a1405' fill-opacity='0.55'/>";
    s << "<rect x='4' y='4' width='" << (w - 8) << "' height='" << (h - 12) << "' rx='" << (r + 2)
      << "' fill='url(#b)' stroke='#4a2810' stroke-width='6'/>";
    // Grain lines run the full width from x = 0 and rely on the clip to keep them inside the frame
    // and its rounded corners.
    s << "<g clip-path='url(#in)' stroke='#6a3a16' stroke-opacity='0.22' stroke-width='2' "
         "fill='none'>";
    // Lines are 26 apart, with i flipping the bend between -5 and +5 so that neighbours differ. T
    // mirrors the first curve, making the second half bend the other way. For h = 100 they fall at
    // y = 22, 48 and 74.
    for (int y = 22, i = 0; y < h; y += 26, ++i) {
        s << "<path d='M0 " << y << " Q" << (w / 3) << ' ' << (y + (i % 2 ? 5 : -5)) << ' '
          << (w / 2) << ' ' << y << " T" << w << ' ' << y << "'/>";
    }
    s << "</g>";
    s << "<rect x='13' y='13' width='" << (w - 26) << "' height='" << (h - 30) << "' rx='"
      << std::max(4, r - 6)
      << "' fill='none' stroke='#ffe0ab' stroke-opacity='0.45' stroke-width='2.5'/>";
    s << "</svg>";
    return s.str();
}

std::string shelf(int w, int h) {
    auto s = svgOpen(w, h);
    s << "<defs><linearGradient id='s' x1='0' y1='0' x2='0' y2='1'><stop offset='0' "
         "stop-color='#c98b4e'/>"
         "<stop offset='0.5' stop-color='#a56634'/><stop offset='1' "
         "stop-color='#7a4620'/></linearGradient></defs>";
    // The rectangle fills the picture to its edges, so the outer half of the 6-wide stroke falls
    // outside and 3 remains visible.
    s << "<rect x='0' y='0' width='" << w << "' height='" << h
      << "' rx='30' fill='url(#s)' stroke='#4a2810' "
      << "stroke-width='6'/>";
    s << "<g stroke='#5a3214' stroke-opacity='0.25' stroke-width='2' fill='none'>";
    // No clip is used here; the lines instead start and end 20 from the sides and stop 10 short of
    // the bottom. A height of 150 gives four, at y = 24, 54, 84 and 114.
    for (int y = 24; y < h - 10; y += 30) {
        s << "<path d='M20 " << y << " Q" << (w / 4) << ' ' << (y + 6) << ' ' << (w / 2) << ' ' << y
          << " T" << (w - 20) << ' ' << y << "'/>";
    }
    s << "</g><rect x='12' y='8' width='" << (w - 24)
      << "' height='6' rx='3' fill='#ffe0ab' fill-opacity='0.4'/>";
    s << "</svg>";
    return s.str();
}

std::string tile(int w, int h) {
    auto s = svgOpen(w, h);
    // The id "t" given to the gradient must match the one passed to raisedRect, or the body loses
    // its fill; pill pairs "p" in the same way.
    s << "<defs>" << verticalGradient("t", kTileWood.top, kTileWood.bottom) << "</defs>"
      << raisedRect(w, h, 26, "t", kTileWood.edge, 5);
    s << "<rect x='16' y='12' width='" << (w - 32)
      << "' height='8' rx='4' fill='#fff2d8' fill-opacity='0.55'/>";
    s << "</svg>";
    return s.str();
}

std::string pill(int w, int h, ButtonTone tone) {
    const Tone t = toneOf(tone);
    auto s = svgOpen(w, h);
    // Half the height left after a margin of 12, which rounds the ends fully: h = 92 gives 40.
    const int r = (h - 12) / 2;
    s << "<defs>" << verticalGradient("p", t.top, t.bottom) << "</defs>"
      << raisedRect(w, h, r, "p", t.edge, 4);
    // The highlight stays centred: for w = 300 and h = 92 it starts at 40 / 2 + 10 = 30 and is 300
    // - 40 - 20 = 240 wide, ending 30 from the right. The minimum of 4 keeps the width positive on
    // a narrow pill.
    s << "<rect x='" << (r / 2 + 10) << "' y='9' width='" << std::max(4, w - r - 20) << "' height='"
      << (h / 6) << "' rx='" << (h / 12) << "' fill='#ffffff' fill-opacity='0.35'/>";
    s << "</svg>";
    return s.str();
}

std::string round(int size, ButtonTone tone) {
    const Tone t = toneOf(tone);
    auto s = svgOpen(size, size);
    const float c = static_cast<float>(size) / 2.0f;
    // The margin of 5 leaves room for the lower disc's shift of 3. At size 100 the radius is 45
    // and that disc, centred at y = 53, ends at 98.
    const float r = c - 5.0f;
    s << "<defs>" << verticalGradient("r", t.top, t.bottom) << "</defs>";
    s << "<circle cx='" << c << "' cy='" << (c + 3) << "' r='" << r << "' fill='" << t.edge
      << "'/>";
    // Moved up 1 and made 1 smaller than the disc beneath, so the edge colour shows as a thicker
    // rim at the bottom than at the top.
    s << "<circle cx='" << c << "' cy='" << (c - 1) << "' r='" << (r - 1)
      << "' fill='url(#r)' stroke='" << t.edge << "' stroke-width='4'/>";
    s << "<ellipse cx='" << c << "' cy='" << (c - r * 0.55f) << "' rx='" << (r * 0.55f) << "' ry='"
      << (r * 0.18f) << "' fill='#ffffff' fill-opacity='0.35'/>";
    s << "</svg>";
    return s.str();
}

std::string badge(int size, bool green) {
    auto s = svgOpen(size, size);
    const float c = static_cast<float>(size) / 2.0f;
    // The radius is 2 short of the half size because half of the 4-wide stroke lies outside it:
    // size 40 gives 18 + 2 = 20, exactly the picture's edge.
    s << "<circle cx='" << c << "' cy='" << c << "' r='" << (c - 2) << "' fill='"
      << (green ? "#4fae35" : "#d8432c") << "' stroke='#fff4de' stroke-width='4'/>";
    s << "</svg>";
    return s.str();
}

std::string shade(int w, int h) {
    auto s = svgOpen(w, h);
    // A corner radius of half the height turns the strip into a capsule when it is wider than it
    // is high.
    s << "<rect x='0' y='0' width='" << w << "' height='" << h << "' rx='" << (h / 2)
      << "' fill='#2a1405' fill-opacity='0.78' stroke='#f3c98a' stroke-opacity='0.5' "
         "stroke-width='3'/>";
    s << "</svg>";
    return s.str();
}

std::string icon(Icon which, int size) {
    // The picture is size pixels square but keeps 100 x 100 drawing units, so strokes scale with
    // it: at size 70 a stroke of 10 comes out 7 pixels wide.
    auto s = svgOpen(size, size, 100, 100);
    s << iconBody(which) << "</svg>";
    return s.str();
}

}  // namespace tt::ui::art
