/*
 * Writes the home screen's pictures as complete SVG documents, returned as strings. Each function
 * opens a document with the wanted pixel size and a fixed coordinate box, then appends shapes in
 * that box's units, so one drawing serves every size. Later shapes cover earlier ones, which makes
 * the order of the strings part of the picture. The functions share no changing state and can be
 * called in any order.
 */
#include "ui/HomeArt.h"

#include <array>
#include <fmt/format.h>

#include "ui/ArtKit.h"

namespace tt::ui::art {

namespace {

// w and h are the drawn size, while vw and vh are the coordinate box that the shapes are written
// in. The caller must append the closing tag.
std::string open(int w, int h, int vw, int vh) { return svgOpen(w, h, vw, vh).str(); }

}  // namespace

// The teeth are joined first and placed inside the group so that they inherit its fill and
// outline. The hub comes after them and hides their inner ends: a tooth reaches from 44 to 22
// units from the centre, and the hub's radius is 30.
std::string gearIcon(int size) {
    std::string teeth;
    for (int i = 0; i < 8; ++i) {
        // One upright tooth turned about the centre: i = 2 gives 90 degrees, a tooth pointing
        // right.
        teeth += fmt::format(
            "<rect x='42' y='6' width='16' height='22' rx='3' transform='rotate({} 50 50)'/>",
            i * 45);
    }
    return open(size, size, 100, 100) + "<g fill='#fff4de' stroke='#4a2408' stroke-width='4'>" +
           teeth +
           "<circle cx='50' cy='50' r='30'/></g>"
           "<circle cx='50' cy='50' r='12' fill='#8a5429' stroke='#4a2408' stroke-width='4'/>"
           "</svg>";
}

// The roof line goes first, so the walls cover its inner edge; the door goes last, on top of the
// walls.
std::string homeIcon(int size) {
    return open(size, size, 100, 100) +
           "<path d='M10 50 L50 14 L90 50' fill='none' stroke='#4a2408' stroke-width='9' "
           "stroke-linecap='round' stroke-linejoin='round'/>"
           "<path d='M22 46 L22 88 L78 88 L78 46 L50 22 Z' fill='#d9a162' stroke='#4a2408' "
           "stroke-width='5' stroke-linejoin='round'/>"
           "<rect x='42' y='60' width='16' height='28' rx='3' fill='#8a5429' stroke='#4a2408' "
           "stroke-width='4'/></svg>";
}

std::string wheelIcon(int size) {
    // Four colours used twice in the same order, so no two neighbours match, not even the last
    // slice and the first.
    static constexpr std::array<const char*, 8> colours{"#e24c3c", "#f6c440", "#3a84de",
                                                        "#60b654", "#e24c3c", "#f6c440",
                                                        "#3a84de", "#60b654"};
    std::string slices;
    for (int i = 0; i < 8; ++i) {
        // One slice of 45 degrees, from straight up to 40 * sin 45 = 28.3 right of and above the
        // centre, which gives the point 78.3, 21.7. Eight turns of it close the circle.
        slices += fmt::format(
            "<path d='M50 50 L50 10 A40 40 0 0 1 78.3 21.7 Z' fill='{}' "
            "transform='rotate({} 50 50)'/>",
            colours[static_cast<std::size_t>(i)], i * 45);
    }
    // The rim and hub cover the slices' outer edges and the point where they meet. The pointer
    // comes last, so it lies over the rim.
    return open(size, size, 100, 100) + slices +
           "<circle cx='50' cy='50' r='40' fill='none' stroke='#6b3a14' stroke-width='7'/>"
           "<circle cx='50' cy='50' r='9' fill='#fff4de' stroke='#6b3a14' stroke-width='4'/>"
           "<path d='M50 2 L58 16 L42 16 Z' fill='#fff4de' stroke='#6b3a14' stroke-width='3'/>"
           "</svg>";
}

// The fold lines stand at x 36 and 64, where the outline has its corners, and the dashed route
// ends at 80, 30, under the red dot. Move these together.
std::string mapIcon(int size) {
    return open(size, size, 100, 100) +
           "<path d='M10 22 L36 12 L64 22 L90 12 L90 78 L64 88 L36 78 L10 88 Z' fill='#f3d49a' "
           "stroke='#6b3a14' stroke-width='5' stroke-linejoin='round'/>"
           "<path d='M36 12 L36 78 M64 22 L64 88' stroke='#b98a4e' stroke-width='4'/>"
           "<path d='M20 70 Q34 50 50 58 T80 30' fill='none' stroke='#e24c3c' stroke-width='5' "
           "stroke-dasharray='7 6' stroke-linecap='round'/>"
           "<circle cx='80' cy='30' r='7' fill='#e24c3c' stroke='#6b3a14' stroke-width='3'/>"
           "</svg>";
}

// The cloth starts at x 28, exactly the pole's right edge (20 + 8).
std::string flagIcon(int size) {
    return open(size, size, 100, 100) +
           "<rect x='20' y='10' width='8' height='84' rx='3' fill='#8a5429' stroke='#4a2408' "
           "stroke-width='3'/>"
           "<path d='M28 14 Q50 4 64 16 T88 18 L88 52 Q72 42 58 52 T28 50 Z' fill='#e24c3c' "
           "stroke='#6b3a14' stroke-width='4' stroke-linejoin='round'/>"
           "<path d='M48 22 L52 32 L62 32 L54 38 L57 48 L48 42 L39 48 L42 38 L34 32 L44 32 Z' "
           "fill='#f6c440'/></svg>";
}

// The glass fill has alpha 55 hex, about a third. The liquid is drawn over it from 39.5 to 60.5,
// just inside the 4-wide outline centred on 37 and 63, and the red layer ends at 56, where the
// blue begins.
std::string skinIcon(int size) {
    return open(size, size, 100, 100) +
           "<rect x='34' y='8' width='32' height='10' rx='4' fill='#8a5429' stroke='#4a2408' "
           "stroke-width='3'/>"
           "<path d='M37 18 L37 80 Q37 94 50 94 Q63 94 63 80 L63 18' fill='#ffffff55' "
           "stroke='#4a2408' stroke-width='4'/>"
           "<path d='M39.5 56 L60.5 56 L60.5 80 Q60.5 91 50 91 Q39.5 91 39.5 80 Z' "
           "fill='#3a84de'/>"
           "<rect x='39.5' y='38' width='21' height='18' fill='#e24c3c'/>"
           "<path d='M70 30 L88 12' stroke='#6b3a14' stroke-width='7' stroke-linecap='round'/>"
           "<path d='M66 34 L72 28 L78 34 Q74 44 64 44 Z' fill='#f6c440' stroke='#6b3a14' "
           "stroke-width='3'/></svg>";
}

// The bowl takes its fill from the gradient by its id, so the id and the reference must change
// together. The light middle stop makes the shine.
std::string cupIcon(int size) {
    return open(size, size, 100, 100) +
           "<defs><linearGradient id='c' x1='0' y1='0' x2='1' y2='0'>"
           "<stop offset='0' stop-color='#f6c440'/><stop offset='0.5' stop-color='#fff1a8'/>"
           "<stop offset='1' stop-color='#d99a1e'/></linearGradient></defs>"
           "<path d='M26 14 L74 14 L72 44 Q68 64 50 66 Q32 64 28 44 Z' fill='url(#c)' "
           "stroke='#8a5a14' stroke-width='4'/>"
           "<path d='M26 22 Q10 22 12 36 Q14 48 29 50 M74 22 Q90 22 88 36 Q86 48 71 50' "
           "fill='none' stroke='#8a5a14' stroke-width='5'/>"
           "<rect x='44' y='66' width='12' height='14' fill='#d99a1e' stroke='#8a5a14' "
           "stroke-width='3'/>"
           "<rect x='30' y='80' width='40' height='12' rx='3' fill='#8a5429' stroke='#4a2408' "
           "stroke-width='3'/></svg>";
}

// Uses a box of 40, unlike the icons. The bar ends at y 23 and the dot starts at 26, which leaves
// a gap of 3.
std::string markDot(int size) {
    return open(size, size, 40, 40) +
           "<circle cx='20' cy='20' r='17' fill='#e24c3c' stroke='#fff4de' stroke-width='4'/>"
           "<rect x='17.5' y='9' width='5' height='14' rx='2.5' fill='#fff4de'/>"
           "<circle cx='20' cy='29' r='3' fill='#fff4de'/></svg>";
}

std::string tubeShelf(int width, int height, bool sorted) {
    // Four tubes of four units each on a wooden shelf, in the board's colours.
    static constexpr std::array<const char*, 4> palette{"#e24c3c", "#3a84de", "#f6c440",
                                                        "#60b654"};
    // Each row is a tube, listed from the bottom up, as indexes into the palette. Every colour
    // appears exactly four times, so the mixed shelf holds the same units as the sorted one.
    static constexpr std::array<std::array<int, 4>, 4> mixed{
        {{{1, 0, 2, 1}}, {{3, 2, 0, 0}}, {{2, 1, 3, 3}}, {{0, 3, 1, 2}}}};
    std::string svg = open(width, height, 520, 300);
    svg += "<rect x='10' y='250' width='500' height='30' rx='8' fill='#8a5429' stroke='#4a2408' "
           "stroke-width='5'/>"
           "<rect x='20' y='280' width='14' height='16' fill='#6b3a14'/>"
           "<rect x='486' y='280' width='14' height='16' fill='#6b3a14'/>";
    for (int t = 0; t < 4; ++t) {
        // Tubes are 60 wide and 110 apart, so the last one spans 390 to 450.
        const int x = 60 + t * 110;
        for (int u = 0; u < 4; ++u) {
            const int colour = sorted ? t : mixed[static_cast<std::size_t>(t)]
                                                 [static_cast<std::size_t>(u)];
            // Units stack upwards in steps of their height: the bottom one starts at y 196, the
            // next at 152, the top one at 64.
            const int y = 196 - u * 44;
            if (u == 0) {
                // The bottom unit is rounded to follow the glass, staying 4 clear of the walls and
                // of the base at y 250.
                svg += fmt::format(
                    "<path d='M{} {} L{} {} Q{} 246 {} 246 Q{} 246 {} {} Z' fill='{}'/>", x + 4,
                    y, x + 56, y, x + 56, x + 30, x + 4, x + 4, y + 20,
                    palette[static_cast<std::size_t>(colour)]);
                // The curve leaves the right side at y 196, while the glass runs straight down to
                // 220. This rectangle fills the corner that would otherwise stay empty.
                svg += fmt::format("<rect x='{}' y='{}' width='52' height='24' fill='{}'/>", x + 4,
                                   y, palette[static_cast<std::size_t>(colour)]);
            } else {
                svg += fmt::format("<rect x='{}' y='{}' width='52' height='44' fill='{}'/>", x + 4,
                                   y, palette[static_cast<std::size_t>(colour)]);
            }
        }
        // Drawn after the units so that its faint white (alpha 33 hex, a fifth) tints them like
        // glass. Its base at y 250 rests on the top of the shelf.
        svg += fmt::format(
            "<path d='M{} 40 L{} 220 Q{} 250 {} 250 Q{} 250 {} 220 L{} 40' fill='#ffffff33' "
            "stroke='#fff4de' stroke-width='5'/>",
            x, x, x, x + 30, x + 60, x + 60, x + 60);
        // The lip is 8 wider than the tube, 4 on each side, and hides the open ends of the glass
        // at y 40.
        svg += fmt::format("<rect x='{}' y='30' width='68' height='14' rx='5' fill='#fff4de' "
                           "stroke='#4a2408' stroke-width='3'/>",
                           x - 4);
    }
    return svg + "</svg>";
}

}  // namespace tt::ui::art
