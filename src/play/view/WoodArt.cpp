/*
 * Writes the game's wooden and glass pictures as SVG text; turning them into textures is left to
 * the caller. Pictures that take a size start with header() and add shapes from back to front,
 * since SVG paints later elements over earlier ones. The others are fixed strings with their own
 * size. Wood grain comes from a small generator seeded inside each function, so the same arguments
 * give the same string.
 */
#include "play/view/WoodArt.h"

#include <cmath>
#include <cstdint>
#include <sstream>

namespace tt::play::art {
namespace {

// Deterministic grain: the same planks on every run.
struct Grain {
    // The seed picks the whole sequence, and each draw moves it on. Adding, removing or reordering
    // a draw therefore changes everything drawn after it.
    std::uint32_t state;
    // A linear congruential step that wraps at 32 bits. The low 8 bits, the least random ones, are
    // dropped; the 24 left fit a float exactly, so the result is at least 0 and below 1. Seed 7
    // moves to 1025555898, which gives about 0.239.
    float next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

// w and h are the size of the picture, vw and vh the units the shapes are written in. With no
// aspect ratio kept, the drawing stretches to fill w by h.
std::string header(int w, int h, int vw, int vh) {
    std::ostringstream s;
    s << "<svg xmlns='http://www.w3.org/2000/svg' width='" << w << "' height='" << h
      << "' viewBox='0 0 " << vw << ' ' << vh << "' preserveAspectRatio='none'>";
    return s.str();
}

// Draws `count` wavy lines running down from the top. Each takes four draws (place, sway, period,
// thickness) whatever the height is.
void grainLines(std::ostringstream& s, Grain& g, float x0, float width, float height, int count,
                const char* colour, float opacity) {
    for (int i = 0; i < count; ++i) {
        // Keeps to the middle 80% of the width. On a 120 unit plank that is 12 to 108 from its
        // left edge, and with a sway below 8 the line doesn't cross into the next plank.
        const float x = x0 + width * (0.1f + 0.8f * g.next());
        const float amp = 2.0f + 6.0f * g.next();
        const float period = 120.0f + 160.0f * g.next();
        s << "<path d='M" << x << " 0";
        // Four straight pieces to a wave. The period is at least 120, so the step is at least 30
        // and the loop ends.
        for (float y = 0; y <= height; y += period / 4.0f) {
            // Adding i shifts each line's phase by one radian, so neighbouring lines don't sway
            // together.
            const float dx = amp * std::sin(y / period * 6.2831853f + static_cast<float>(i));
            s << " L" << (x + dx) << ' ' << y;
        }
        s << "' fill='none' stroke='" << colour << "' stroke-opacity='" << opacity
          << "' stroke-width='" << (1.0f + 2.0f * g.next()) << "'/>";
    }
}

}  // namespace

// Composed in 720 x 1280 units whatever size is asked for, then stretched by the header: a 1440 x
// 1280 picture has planks twice as wide.
std::string woodBackground(int width, int height) {
    constexpr int kW = 720;
    constexpr int kH = 1280;
    std::ostringstream s;
    s << header(width, height, kW, kH);
    // Gradients measure themselves against the shape they fill, so 'plank' runs dark to light to
    // dark across each plank, not once across the whole board.
    s << "<defs>"
         "<linearGradient id='plank' x1='0' y1='0' x2='1' y2='0'>"
         "<stop offset='0' stop-color='#6f4220'/><stop offset='0.18' stop-color='#93602f'/>"
         "<stop offset='0.6' stop-color='#a36d38'/><stop offset='1' "
         "stop-color='#734524'/></linearGradient>"
         "<radialGradient id='vignette' cx='0.5' cy='0.42' r='0.8'>"
         "<stop offset='0.5' stop-color='#1e0e04' stop-opacity='0'/>"
         "<stop offset='1' stop-color='#1e0e04' stop-opacity='0.6'/></radialGradient>"
         "<linearGradient id='light' x1='0' y1='0' x2='0' y2='1'>"
         "<stop offset='0' stop-color='#ffd9a0' stop-opacity='0.18'/>"
         "<stop offset='0.5' stop-color='#ffd9a0' stop-opacity='0'/></linearGradient>"
         "</defs>";
    Grain g{7u};
    constexpr int kPlanks = 6;
    const float pw = static_cast<float>(kW) / kPlanks;
    for (int i = 0; i < kPlanks; ++i) {
        const float x = pw * static_cast<float>(i);
        s << "<rect x='" << x << "' y='0' width='" << pw << "' height='" << kH
          << "' fill='url(#plank)'/>";
        // Planks differ a little in tone.
        const float tone = g.next();
        // A thin wash over the plank, 0.04 to 0.12 opaque. The first plank draws 0.239, not above
        // 0.5, so it gets the light tint.
        s << "<rect x='" << x << "' y='0' width='" << pw << "' height='" << kH << "' fill='"
          << (tone > 0.5f ? "#2b1606" : "#f3c27e") << "' fill-opacity='"
          << (0.04f + 0.08f * g.next()) << "'/>";
        grainLines(s, g, x, pw, static_cast<float>(kH), 7, "#4a2a10", 0.35f);
        // A knot on some planks.
        if (g.next() > 0.45f) {
            // The centre lies 36 to 84 units into a 120 unit plank, so the ring, 16 to each side,
            // stays on it. A knot uses two more draws than no knot, which changes the planks after
            // it.
            const float kx = x + pw * (0.3f + 0.4f * g.next());
            const float ky = kH * (0.1f + 0.8f * g.next());
            s << "<ellipse cx='" << kx << "' cy='" << ky
              << "' rx='9' ry='15' fill='#4d2b10' fill-opacity='0.55'/>"
              << "<ellipse cx='" << kx << "' cy='" << ky
              << "' rx='16' ry='27' fill='none' stroke='#4d2b10' "
              << "stroke-opacity='0.3' stroke-width='2'/>";
        }
        // The seam: a dark gap 3 units wide with a lit edge of 2 beside it. It comes after grain
        // and knots so that they can't cover it.
        s << "<rect x='" << x << "' y='0' width='3' height='" << kH
          << "' fill='#2e1707' fill-opacity='0.7'/>";
        s << "<rect x='" << (x + 3) << "' y='0' width='2' height='" << kH
          << "' fill='#d9a066' fill-opacity='0.25'/>";
    }
    // The warm light fades out halfway down; the vignette goes on last so that it darkens the
    // edges over everything else.
    s << "<rect width='" << kW << "' height='" << kH << "' fill='url(#light)'/>";
    s << "<rect width='" << kW << "' height='" << kH << "' fill='url(#vignette)'/>";
    s << "</svg>";
    return s.str();
}

// One unit is one pixel here, so frame, corners and screws keep their size on any panel. The width
// must be above 24 and the height above 26, or the inner line's rectangle gets no size.
std::string woodPanel(int width, int height, bool dark) {
    std::ostringstream s;
    s << header(width, height, width, height);
    const char* top = dark ? "#8a5429" : "#d39a5a";
    const char* bottom = dark ? "#5f3616" : "#b0743b";
    s << "<defs><linearGradient id='board' x1='0' y1='0' x2='0' y2='1'><stop offset='0' "
         "stop-color='"
      << top << "'/><stop offset='1' stop-color='" << bottom << "'/></linearGradient>"
      << "<clipPath id='inside'><rect x='6' y='6' width='" << (width - 12) << "' height='"
      << (height - 12) << "' rx='18'/></clipPath></defs>";
    // The shadow reaches 2 units below the board's outline, which is all of it that shows.
    s << "<rect x='3' y='7' width='" << (width - 6) << "' height='" << (height - 8)
      << "' rx='22' fill='#1e0e04' fill-opacity='0.45'/>";
    s << "<rect x='4' y='4' width='" << (width - 8) << "' height='" << (height - 10)
      << "' rx='20' fill='url(#board)' stroke='#4a2810' stroke-width='6'/>";
    // The grain lines run across the full width and past the bottom; the clip cuts them off 6
    // units in, along the rounded corners.
    s << "<g clip-path='url(#inside)'>";
    // Seeded by size: 360 x 104 gives 11264 and 560 x 170 gives 17530, so the two HUD panels
    // differ in grain. The dark and light panels of one size share theirs.
    Grain g{static_cast<std::uint32_t>(width * 31 + height)};
    // Two lines more than fit, so the grain reaches the bottom edge. A height of 104 gives 6
    // lines, the last starting from 120 before its random shift.
    for (int i = 0; i < height / 22 + 2; ++i) {
        const float y = 10.0f + static_cast<float>(i) * 22.0f + 8.0f * g.next();
        const float amp = 2.0f + 3.0f * g.next();
        s << "<path d='M0 " << y;
        // A width that is a multiple of 40, as 360 and 560 are, ends the line exactly on the right
        // edge.
        for (int x = 0; x <= width; x += 40) {
            s << " L" << x << ' '
              << (y + amp * std::sin(static_cast<float>(x) / 70.0f + static_cast<float>(i)));
        }
        s << "' fill='none' stroke='#5a3214' stroke-opacity='0.22' stroke-width='2'/>";
    }
    s << "</g>";
    s << "<rect x='12' y='12' width='" << (width - 24) << "' height='" << (height - 26)
      << "' rx='14' fill='none' stroke='#f7d29a' stroke-opacity='0.35' stroke-width='2'/>";
    // Four screws, one in each corner; 360 x 104 puts them at x 22 and 338, y 22 and 78. The small
    // bright dot sits up and to the left of each centre.
    for (int cx : {22, width - 22}) {
        for (int cy : {22, height - 26}) {
            s << "<circle cx='" << cx << "' cy='" << cy << "' r='5' fill='#3a2a1c'/>"
              << "<circle cx='" << (cx - 1.5) << "' cy='" << (cy - 1.5)
              << "' r='1.6' fill='#d8c0a0'/>";
        }
    }
    s << "</svg>";
    return s.str();
}

// The outline is left open at the top, and the rim bar covers its two ends. The arc's radius of 47
// is half the 94 between the sides, so the bottom is a true half circle. glassBack uses the same
// outline, so change both together or they no longer line up.
std::string glassFront() {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='110' height='360' viewBox='0 0 110 360'>"
           "<defs><linearGradient id='shine' x1='0' y1='0' x2='1' y2='0'>"
           "<stop offset='0' stop-color='#ffffff' stop-opacity='0.0'/>"
           "<stop offset='0.5' stop-color='#ffffff' stop-opacity='0.55'/>"
           "<stop offset='1' stop-color='#ffffff' stop-opacity='0.0'/></linearGradient></defs>"
           "<path d='M8 16 L8 305 A47 47 0 0 0 102 305 L102 16' fill='none' stroke='#fff6e6' "
           "stroke-opacity='0.85' stroke-width='5' stroke-linejoin='round'/>"
           "<path d='M8 16 L8 305 A47 47 0 0 0 102 305 L102 16' fill='none' stroke='#6b4a2c' "
           "stroke-opacity='0.35' stroke-width='1.5' transform='translate(0 1.5)'/>"
           "<rect x='17' y='34' width='12' height='250' rx='6' fill='url(#shine)'/>"
           "<rect x='82' y='40' width='5' height='220' rx='2.5' fill='#ffffff' "
           "fill-opacity='0.28'/>"
           "<rect x='1' y='4' width='108' height='16' rx='8' fill='#f4e6cf' fill-opacity='0.92' "
           "stroke='#7a5533' stroke-width='2'/>"
           "<rect x='8' y='7' width='70' height='4' rx='2' fill='#ffffff' fill-opacity='0.8'/>"
           "</svg>";
}

// The same tube shape closed and filled without an outline, thinner in the middle than at the
// sides.
std::string glassBack() {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='110' height='360' viewBox='0 0 110 360'>"
           "<defs><linearGradient id='g' x1='0' y1='0' x2='1' y2='0'>"
           "<stop offset='0' stop-color='#fff1dc' stop-opacity='0.30'/>"
           "<stop offset='0.5' stop-color='#fff1dc' stop-opacity='0.12'/>"
           "<stop offset='1' stop-color='#fff1dc' stop-opacity='0.26'/></linearGradient></defs>"
           "<path d='M8 16 L8 305 A47 47 0 0 0 102 305 L102 16 Z' fill='url(#g)'/>"
           "</svg>";
}

std::string button(int width, int height, bool primary) {
    std::ostringstream s;
    s << header(width, height, width, height);
    const char* top = primary ? "#ffc857" : "#c98d52";
    const char* bottom = primary ? "#f08a24" : "#9a5f2e";
    const char* edge = primary ? "#a4520f" : "#5a3214";
    // Close to half the height, for pill-shaped ends. SVG caps a radius at half the side, so on an
    // 80 high button 36 is cut to 33 vertically on the 66 high face.
    const int r = height / 2 - 4;
    s << "<defs><linearGradient id='face' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='"
      << top << "'/><stop offset='1' stop-color='" << bottom << "'/></linearGradient></defs>";
    // The edge colour lies lower than the face, and the 7 units that show beneath it look like the
    // button's thickness.
    s << "<rect x='4' y='10' width='" << (width - 8) << "' height='" << (height - 12) << "' rx='"
      << r << "' fill='" << edge << "'/>";
    s << "<rect x='4' y='3' width='" << (width - 8) << "' height='" << (height - 14) << "' rx='"
      << r << "' fill='url(#face)' stroke='" << edge << "' stroke-width='4'/>";
    // The gloss is inset equally on both sides: at 240 x 80 it runs from 26 to 214.
    s << "<rect x='" << (r / 2 + 8) << "' y='9' width='" << (width - r - 16) << "' height='"
      << (height / 5) << "' rx='" << (height / 10) << "' fill='#ffffff' fill-opacity='0.35'/>";
    s << "</svg>";
    return s.str();
}

std::string woodBlock() {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='96' height='96' viewBox='0 0 96 96'>"
           "<defs><linearGradient id='w' x1='0' y1='0' x2='1' y2='1'>"
           "<stop offset='0' stop-color='#e0a868'/><stop offset='1' "
           "stop-color='#a5662f'/></linearGradient></defs>"
           "<rect x='4' y='8' width='88' height='84' rx='16' fill='#3a1e08' fill-opacity='0.45'/>"
           "<rect x='4' y='4' width='88' height='84' rx='16' fill='url(#w)' stroke='#5a3214' "
           "stroke-width='4'/>"
           "<path d='M20 30 Q48 22 76 32 M18 52 Q50 44 78 56 M22 72 Q48 66 74 74' fill='none' "
           "stroke='#6b3d17' "
           "stroke-opacity='0.35' stroke-width='2'/>"
           "<path d='M48 20 C66 34 66 56 48 72 C30 56 30 34 48 20 Z' fill='#6fa83a' "
           "stroke='#3f6a1c' "
           "stroke-width='3'/>"
           "<path d='M48 24 L48 70' stroke='#3f6a1c' stroke-width='2.5'/>"
           "</svg>";
}

// The gradient's default radius is half the box, the same as the circle's, so it reaches zero
// opacity right at the rim and leaves no hard edge.
std::string spark() {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32' viewBox='0 0 32 32'>"
           "<defs><radialGradient id='s'><stop offset='0' stop-color='#ffffff'/>"
           "<stop offset='0.35' stop-color='#fff0b0' stop-opacity='0.9'/>"
           "<stop offset='1' stop-color='#ffb040' stop-opacity='0'/></radialGradient></defs>"
           "<circle cx='16' cy='16' r='16' fill='url(#s)'/></svg>";
}

std::string shelf(int width, int height) {
    std::ostringstream s;
    s << header(width, height, width, height);
    s << "<defs><linearGradient id='top' x1='0' y1='0' x2='0' y2='1'>"
         "<stop offset='0' stop-color='#d9a062'/><stop offset='0.35' stop-color='#b67838'/>"
         "<stop offset='1' stop-color='#6e3f1a'/></linearGradient></defs>";
    s << "<rect x='2' y='2' width='" << (width - 4) << "' height='" << (height - 8)
      << "' rx='10' fill='url(#top)' stroke='#4a2810' stroke-width='4'/>";
    // A fixed seed, so shelves of one size look alike.
    Grain g{99u};
    for (int i = 0; i < 4; ++i) {
        const float y =
            static_cast<float>(height) * (0.3f + 0.15f * static_cast<float>(i)) + 3.0f * g.next();
        // T mirrors the control point of Q, so the line bends up 4 units on the left and down on
        // the right without a kink.
        s << "<path d='M10 " << y << " Q" << (width * 0.3) << ' ' << (y - 4) << ' '
          << (width * 0.55) << ' ' << y << " T" << (width - 10) << ' ' << (y + 2)
          << "' fill='none' stroke='#5a3214' stroke-opacity='0.3' "
          << "stroke-width='2'/>";
    }
    s << "</svg>";
    return s.str();
}

// The gradient's centre is off the middle, which puts the bright spot up and to the left. Radius
// 60 plus half the stroke is 63, just inside the 64 available.
std::string dial() {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='128' height='128' viewBox='0 0 128 128'>"
           "<defs><radialGradient id='d' cx='0.4' cy='0.35' r='0.7'><stop offset='0' "
           "stop-color='#ffe08a'/>"
           "<stop offset='1' stop-color='#e8892a'/></radialGradient></defs>"
           "<circle cx='64' cy='64' r='60' fill='url(#d)' stroke='#8a4a12' stroke-width='6'/>"
           "</svg>";
}

}  // namespace tt::play::art
