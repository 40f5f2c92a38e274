/*
 * Builds each picture as a string of SVG text, keeping no state between calls. A picture function
 * starts a stream with open, adds shapes in grid units and writes the closing tag before returning
 * the string. The size arguments go only to open, so the shapes keep their coordinates at whatever
 * size is asked for. SVG paints in document order, so backgrounds are written first and later
 * shapes cover them. The stars share starPoints and the round buttons share roundFace.
 */
#include "ui/DailySpinArt.h"

#include <cmath>
#include <sstream>

#include "ui/ArtKit.h"

namespace tt::ui::art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Most of these pictures are drawn on a 100 x 100 grid.
std::ostringstream open(int w, int h, int vw = 100, int vh = 100) {
    // The caller gets the stream with the opening already written, appends to it and must write
    // the closing svg tag itself.
    return svgOpen(w, h, vw, vh);
}

// Walks ten corners 36 degrees apart, alternating the outer and inner radius, which makes five
// points. SVG's y grows downwards, so starting at -90 degrees puts the first point straight up and
// the walk runs clockwise. With centre (50, 53) and radii 38 and 16, corner 0 is (50, 15) and
// corner 5 is (50, 69).
std::string starPoints(double cx, double cy, double outer, double inner) {
    std::ostringstream s;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = (-90.0 + 36.0 * i) * kPi / 180.0;
        s << cx + r * std::cos(a) << ',' << cy + r * std::sin(a) << ' ';
    }
    return s.str();
}

// Draws nothing by itself: it defines the gradient named g, which a shape in the same picture
// picks up through its fill url(#g).
const char* kGoldStar =
    "<defs><linearGradient id='g' x1='0' y1='0' x2='0' y2='1'>"
    "<stop offset='0' stop-color='#fff0a0'/><stop offset='0.5' stop-color='#f6c440'/>"
    "<stop offset='1' stop-color='#d08a1a'/></linearGradient></defs>";

// A round button face over its dark wooden lip.
void roundFace(std::ostringstream& s, const char* fill, const char* edge) {
    // Buttons call this before drawing their icon, because the face would otherwise be painted
    // over it.
    s << raisedDisc(48, 44, "#55300f", fill, edge);
}

}  // namespace

std::string dayTile(int size) {
    auto s = open(size, size);
    // An SVG outline is centred on the shape's edge, so with a width of 5 it reaches from 1.5 to
    // 98.5 and stays inside the grid.
    s << "<rect x='4' y='4' width='92' height='92' rx='18' fill='#d9a162' stroke='#6b3d1c' "
         "stroke-width='5'/>"
         "<rect x='11' y='10' width='78' height='40' rx='12' fill='#e8b97e' opacity='0.6'/>"
         "<path d='M16 70 Q50 78 84 70' stroke='#b47a44' stroke-width='3' fill='none'/></svg>";
    return s.str();
}

// Repeats dayTile's outer rectangle, so a cell can swap pictures without its tile shifting. The
// star is centred at y 53 instead of 50 because its top point rises 38 while its lower points drop
// only about 31: it spans roughly 15 to 84, near the tile's middle.
std::string dayDone(int size) {
    auto s = open(size, size);
    s << kGoldStar
      << "<rect x='4' y='4' width='92' height='92' rx='18' fill='#8a5429' stroke='#4a2408' "
         "stroke-width='5'/>"
      << "<polygon points='" << starPoints(50, 53, 38, 16)
      << "' fill='url(#g)' stroke='#7a4a08' stroke-width='4' stroke-linejoin='round'/></svg>";
    return s.str();
}

std::string daySelect(int size) {
    auto s = open(size, size);
    // The outer ring has no fill and the inner one is a quarter opaque, so a picture underneath
    // stays visible. The outer ring, 6 wide, reaches exactly to 0 and 100, the grid's limits.
    s << "<rect x='3' y='3' width='94' height='94' rx='20' fill='none' stroke='#fff4a8' "
         "stroke-width='6'/><rect x='9' y='9' width='82' height='82' rx='15' fill='#fff4a8' "
         "fill-opacity='0.25' stroke='#f08f24' stroke-width='3'/></svg>";
    return s.str();
}

std::string star(int size) {
    auto s = open(size, size);
    s << kGoldStar << "<polygon points='" << starPoints(50, 53, 46, 19)
      << "' fill='url(#g)' stroke='#7a4a08' stroke-width='4' stroke-linejoin='round'/></svg>";
    return s.str();
}

std::string arrow(int size, bool left) {
    auto s = open(size, size);
    roundFace(s, "#c98b4f", "#55300f");
    // The two chevrons mirror each other about x 50: the left one's tip is at 36, the right one's
    // at 64.
    s << (left ? "<path d='M60 26 L36 48 L60 70' " : "<path d='M40 26 L64 48 L40 70' ")
      << "fill='none' stroke='#fff4de' stroke-width='12' stroke-linecap='round' "
         "stroke-linejoin='round'/></svg>";
    return s.str();
}

std::string help(int size) {
    auto s = open(size, size);
    roundFace(s, "#3f8ee0", "#1e4f86");
    s << "<path d='M36 36 A14 14 0 1 1 56 50 Q50 54 50 62' fill='none' stroke='#fff' "
         "stroke-width='10' stroke-linecap='round'/><circle cx='50' cy='77' r='6' "
         "fill='#fff'/></svg>";
    return s.str();
}

std::string cupButton(int size) {
    auto s = open(size, size);
    roundFace(s, "#c98b4f", "#55300f");
    // The handles are written first so that the bowl lies over the ends where they join it.
    s << "<path d='M32 26 C18 26 18 46 36 50 M68 26 C82 26 82 46 64 50' fill='none' "
         "stroke='#f2cf6b' stroke-width='5'/>"
         "<path d='M30 22 H70 L66 42 C62 56 56 60 50 60 C44 60 38 56 34 42 Z' fill='#f2cf6b' "
         "stroke='#6e4610' stroke-width='3'/><rect x='45' y='60' width='10' height='8' "
         "fill='#d9a53c'/><rect x='34' y='68' width='32' height='10' rx='3' fill='#6b3d1c' "
         "stroke='#4a2408' stroke-width='2'/></svg>";
    return s.str();
}

std::string check(int size) {
    auto s = open(size, size);
    s << "<circle cx='50' cy='50' r='44' fill='#5cbc3c' stroke='#245f12' stroke-width='6'/>"
         "<path d='M28 52 L44 68 L74 34' fill='none' stroke='#fff' stroke-width='12' "
         "stroke-linecap='round' stroke-linejoin='round'/></svg>";
    return s.str();
}

std::string wheel(int size, int slots) {
    auto s = open(size, size, 200, 200);
    s << "<defs><radialGradient id='hub'><stop offset='0' stop-color='#fff0a0'/>"
         "<stop offset='1' stop-color='#b9852c'/></radialGradient></defs>"
         "<circle cx='100' cy='100' r='98' fill='#8a5a16'/>"
         "<circle cx='100' cy='100' r='92' fill='#e0b04a' stroke='#6e4610' stroke-width='3'/>";
    // A count of zero or less divides by 1 here and then skips both loops, leaving the bare disc
    // and its hub.
    const double step = 360.0 / (slots > 0 ? slots : 1);
    const char* fills[] = {"#e8b97e", "#a8693a"};
    for (int i = 0; i < slots; ++i) {
        // Clockwise from the top: (sin a, -cos a).
        const double a0 = (i * step - step / 2.0) * kPi / 180.0;
        const double a1 = (i * step + step / 2.0) * kPi / 180.0;
        const double r = 82.0;
        // With 8 slots step is 45, so slice 0 spans -22.5 to 22.5 degrees, from about (68.6, 24.2)
        // to (131.4, 24.2). The large-arc flag is 0, which fits slices of up to 180 degrees, that
        // is, two slots or more.
        s << "<path d='M100 100 L" << 100 + r * std::sin(a0) << ' ' << 100 - r * std::cos(a0)
          << " A" << r << ' ' << r << " 0 0 1 " << 100 + r * std::sin(a1) << ' '
          << 100 - r * std::cos(a1) << " Z' fill='" << fills[i % 2]
          << "' stroke='#55300f' stroke-width='2'/>";
    }
    // Studs sit half a step past each slice's centre, on the borders between slices. At distance
    // 87 a stud of radius 4 covers 83 to 91, between the slices' edge at 82 and the brass disc's
    // at 92.
    for (int i = 0; i < slots; ++i) {
        const double a = (i * step + step / 2.0) * kPi / 180.0;
        s << "<circle cx='" << 100 + 87 * std::sin(a) << "' cy='" << 100 - 87 * std::cos(a)
          << "' r='4' fill='#fff4c0' stroke='#6e4610' stroke-width='1.5'/>";
    }
    s << "<circle cx='100' cy='100' r='22' fill='url(#hub)' stroke='#6e4610' stroke-width='4'/>"
         "<circle cx='100' cy='100' r='8' fill='#6b3d1c'/></svg>";
    return s.str();
}

std::string wheelPointer(int width, int height) {
    auto s = open(width, height, 60, 80);
    s << "<path d='M30 78 L6 22 A26 26 0 1 1 54 22 Z' fill='#d8432c' stroke='#7d1f12' "
         "stroke-width='4' stroke-linejoin='round'/><circle cx='30' cy='24' r='10' "
         "fill='#f2cf6b' stroke='#6e4610' stroke-width='3'/></svg>";
    return s.str();
}

// Both branches use the same radius and outline width, so the icon keeps its size when a spin
// becomes used.
std::string spinIcon(int size, bool used) {
    auto s = open(size, size);
    if (used) {
        s << "<circle cx='50' cy='50' r='40' fill='#8a7a66' stroke='#4a3a28' stroke-width='6'/>"
             "<path d='M30 52 L44 66 L72 36' fill='none' stroke='#e8dccb' stroke-width='11' "
             "stroke-linecap='round' stroke-linejoin='round'/></svg>";
    } else {
        s << "<circle cx='50' cy='50' r='40' fill='#f6c440' stroke='#9a4c0e' stroke-width='6'/>"
             "<circle cx='50' cy='50' r='26' fill='none' stroke='#fff0a0' stroke-width='5'/>"
             "<path d='M50 30 V50 L64 58' fill='none' stroke='#9a4c0e' stroke-width='7' "
             "stroke-linecap='round'/></svg>";
    }
    return s.str();
}

std::string tutorialPage(int page, int width, int height) {
    auto s = open(width, height, 300, 200);
    s << "<rect x='4' y='4' width='292' height='192' rx='18' fill='#f4e2c0' stroke='#8a5429' "
         "stroke-width='6'/>";
    auto cell = [&s](double x, double y, const char* fill) {
        s << "<rect x='" << x << "' y='" << y << "' width='30' height='30' rx='6' fill='" << fill
          << "' stroke='#6b3d1c' stroke-width='2.5'/>";
    };
    // Pages 0 and 1 are matched by number; any other value gets the third picture.
    if (page == 0) {
        // A week of the calendar with today ringed.
        for (int i = 0; i < 7; ++i) cell(24 + i * 37.0, 85, i < 3 ? "#8a5429" : "#d9a162");
        // Star centres are the cells' corners plus 15, half a cell: 24 + 15 = 39 across and 85 +
        // 15 = 100 down.
        for (int i = 0; i < 3; ++i)
            s << "<polygon points='" << starPoints(39 + i * 37.0, 100, 11, 5)
              << "' fill='#f6c440' stroke='#7a4a08' stroke-width='1.5'/>";
        // Fits cell 3, which starts at 24 + 3 * 37 = 135, with 5 units to spare on each side; a
        // change of the cell spacing has to be repeated here.
        s << "<rect x='130' y='80' width='40' height='40' rx='9' fill='none' stroke='#f08f24' "
             "stroke-width='5'/>";
    } else if (page == 1) {
        // A month's stars filling towards its cup.
        s << "<path d='M120 40 H180 L176 62 C172 86 160 96 150 96 C140 96 128 86 124 62 Z' "
             "fill='#f2cf6b' stroke='#6e4610' stroke-width='4'/><rect x='143' y='96' width='14' "
             "height='16' fill='#d9a53c'/><rect x='124' y='112' width='52' height='18' rx='4' "
             "fill='#6b3d1c'/>";
        for (int i = 0; i < 5; ++i)
            s << "<polygon points='" << starPoints(50 + i * 50.0, 160, 14, 6) << "' fill='"
              << (i < 4 ? "#f6c440" : "#c9b89a") << "' stroke='#7a4a08' stroke-width='2'/>";
    } else {
        // A missed day picked again, played for a video.
        for (int i = 0; i < 5; ++i) cell(40 + i * 46.0, 70, i == 1 ? "#f6e2a0" : "#d9a162");
        // Fits cell 1, which starts at 40 + 46 = 86, with 6 units to spare on each side.
        s << "<rect x='80' y='64' width='42' height='42' rx='9' fill='none' stroke='#f08f24' "
             "stroke-width='5'/><rect x='110' y='130' width='80' height='46' rx='10' "
             "fill='#4fae35' stroke='#2b6a1a' stroke-width='4'/><path d='M140 142 L140 164 "
             "L160 153 Z' fill='#fff'/>";
    }
    s << "</svg>";
    return s.str();
}

std::string pageDot(int size, bool current) {
    auto s = open(size, size);
    // Only the circle's radius differs, not the picture's size, so dots in a row can change state
    // without moving their neighbours.
    s << "<circle cx='50' cy='50' r='" << (current ? 40 : 30) << "' fill='"
      << (current ? "#f6c440" : "#a8693a") << "' stroke='#55300f' stroke-width='8'/></svg>";
    return s.str();
}

}  // namespace tt::ui::art
