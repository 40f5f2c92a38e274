/*
 * Tests reading levels out of screenshots, and the text helpers that tidy the result. Pictures are
 * drawn pixel by pixel, saved as PNG and loaded again, so the reader sees what it would get from a
 * file. A marker run on the scan row locates each tube, and the pixels in that tube's column are
 * matched with the palette, whose positions become the colour codes.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "tools/LevelCodes.h"
#include "tools/picture/Texture2DPixelTool.h"

namespace tt::tools {
namespace {

// Equal to neither the marker nor a palette colour below, so a pixel nobody painted is not an
// exact match for either.
constexpr std::uint32_t kBackground = 0x402010ff;
constexpr std::uint32_t kMarker = 0xffffffff;

// A screenshot drawn by hand: RGBA bytes 0xRRGGBBAA, saved as a real PNG and read back.
class Sketch {
public:
    Sketch(int w, int h) : w(w), h(h), pixels(static_cast<std::size_t>(w * h), kBackground) {}
    // Both ends are included, and nothing is clipped: callers must keep x0 and x1 within 0 and w -
    // 1, or the pixels land in another row or outside the vector.
    void span(int y, int x0, int x1, std::uint32_t colour) {
        for (int x = x0; x <= x1; ++x) pixels[static_cast<std::size_t>(y * w + x)] = colour;
    }
    void dot(int x, int y, std::uint32_t colour) { span(y, x, x, colour); }
    Picture save(const std::filesystem::path& file) const {
        // This format fixes the order of the bytes in memory as red, green, blue, alpha on every
        // platform, which is why the channels are written one byte at a time below.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < h; ++y) {
            // Rows are pitch bytes apart, which can be more than 4 * w, so the row start must not
            // be computed from the width.
            auto* row = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < w; ++x) {
                const std::uint32_t c = pixels[static_cast<std::size_t>(y * w + x)];
                row[4 * x + 0] = static_cast<std::uint8_t>(c >> 24);
                row[4 * x + 1] = static_cast<std::uint8_t>(c >> 16);
                row[4 * x + 2] = static_cast<std::uint8_t>(c >> 8);
                row[4 * x + 3] = static_cast<std::uint8_t>(c);
            }
        }
        EXPECT_EQ(0, IMG_SavePNG(s, file.string().c_str()));
        SDL_FreeSurface(s);
        std::string error;
        auto picture = Picture::Load(file, &error);
        EXPECT_TRUE(picture) << error;
        // ASSERT macros cannot be used in a function that returns a value, so a failed load is
        // recorded above and an empty picture is returned.
        return picture ? *picture : Picture{};
    }

private:
    int w, h;
    std::vector<std::uint32_t> pixels;
};

// Takes the bytes from the top down: 0x402010ff becomes red 0x40, green 0x20, blue 0x10 and alpha
// 0xff.
PixelColour colour(std::uint32_t rgba) {
    return PixelColour::fromBytes(static_cast<std::uint8_t>(rgba >> 24),
                                  static_cast<std::uint8_t>(rgba >> 16),
                                  static_cast<std::uint8_t>(rgba >> 8),
                                  static_cast<std::uint8_t>(rgba));
}

// White is one step of blue away from the marker, so the two stay different colours.
constexpr std::uint32_t kBlack = 0x000000ff, kBlue = 0x0000ffff, kYellow = 0xffff00ff,
                        kWhite = 0xfffffeff, kRed = 0xff0000ff;

// The order of the palette sets the codes expected below: black 0, blue 1, yellow 2, white 3, red
// 4. Each scan names the marker row and then the unit rows from the bottom of the tube upwards, as
// y grows downwards. With twoRowLevel at 5, picture 3 is read as one row and picture 7 as two.
Texture2DPixelTool tool() {
    Texture2DPixelTool t;
    t.palette = {colour(kBlack), colour(kBlue), colour(kYellow), colour(kWhite), colour(kRed)};
    t.markerColor = colour(kMarker);
    t.oneRowScan = {10, {40, 30, 20}};
    t.topRowScan = {10, {40, 30, 20}};
    t.bottomRowScan = {60, {90, 80, 70}};
    t.twoRowLevel = 5;
    return t;
}

// Three tubes marked at row 10 (x 10..19, 50..59, 90..99, the last touching the right edge).
Sketch threeTubes(std::uint32_t units[3][3]) {
    Sketch s(100, 100);
    const int centres[3] = {14, 54, 94};
    for (int t = 0; t < 3; ++t) {
        // Ten pixels from centre - 4 to centre + 5, so the midpoint of 10 and 19 rounds down to
        // 14, the column where the units are drawn.
        s.span(10, centres[t] - 4, std::min(99, centres[t] + 5), kMarker);
        for (int u = 0; u < 3; ++u) s.dot(centres[t], 40 - 10 * u, units[t][u]);
    }
    return s;
}

TEST(PictureToLevel, CodesOfPalettePositions) {
    EXPECT_EQ('0', CodeOf(0));
    EXPECT_EQ('9', CodeOf(9));
    EXPECT_EQ('a', CodeOf(10));
    EXPECT_EQ('e', CodeOf(14));
    // There are fifteen codes, 0 to 9 and a to e, so position 15 is the first without one.
    EXPECT_EQ('\0', CodeOf(15));
    EXPECT_EQ(14, PositionOfCode('e'));
}

TEST(PictureToLevel, ReadsTubesAndColoursOnAllFourChannels) {
    test::TempDir dir;
    // Blue and black differ only in blue, yellow and white nearly only in blue.
    std::uint32_t units[3][3] = {{kBlue, kBlack, kBlue}, {kYellow, kWhite, kRed}, {kRed, kBlue, kBlack}};
    const Picture picture = threeTubes(units).save(dir / "Lv3.png");
    const RowReading row = tool().ReadLevel(picture, tool().oneRowScan);
    ASSERT_EQ(3u, row.columns.size());
    EXPECT_EQ(14, row.columns[0].x);
    EXPECT_EQ(94, row.columns[2].x);  // the run reaching the right edge is closed there
    EXPECT_EQ("101;234;410", row.text);
    // PNG keeps colours exactly, so a painted palette colour is matched at distance zero.
    EXPECT_FLOAT_EQ(0.0f, row.columns[0].units[0].distance);
}

TEST(PictureToLevel, OneColourAloneIsAnEmptyTubeAndReadingStopsAtAnUnknownColour) {
    test::TempDir dir;
    // The first tube is all red and the second has one blue unit before the unknown grey, so each
    // shows a single colour and is written as empty. The red above the grey is not read. The third
    // gives blue and red before its grey, hence "14".
    std::uint32_t units[3][3] = {{kRed, kRed, kRed}, {kBlue, 0x7f7f7fff, kRed}, {kBlue, kRed, 0x7f7f7fff}};
    const Picture picture = threeTubes(units).save(dir / "Lv1.png");
    const RowReading row = tool().ReadLevel(picture, tool().oneRowScan);
    ASSERT_EQ(3u, row.columns.size());
    EXPECT_EQ(";;14", row.text);
    EXPECT_EQ(1u, row.columns[1].units.size());
}

TEST(PictureToLevel, ShortMarkerRunsAreNoTubes) {
    test::TempDir dir;
    Sketch s(100, 50);
    s.span(10, 20, 23, kMarker);  // 4 pixels: more than minRunLength 3
    s.span(10, 60, 62, kMarker);  // 3 pixels: too short
    const Picture picture = s.save(dir / "Lv1.png");
    // No unit rows are given, so this looks at the marker runs alone.
    EXPECT_EQ(1u, tool().ReadLevel(picture, {10, {}}).columns.size());
}

TEST(PictureToLevel, PictureNumberPicksOneOrTwoRows) {
    test::TempDir dir;
    Sketch s(100, 100);
    for (int row : {10, 60}) {
        s.span(row, 10, 19, kMarker);
        s.span(row, 50, 59, kMarker);
    }
    // Each row of tubes has units in only one of its two tubes, so the texts show both which rows
    // were read and that the empty tubes keep their place.
    s.dot(14, 40, kRed), s.dot(14, 30, kBlue), s.dot(14, 20, kRed);
    s.dot(54, 90, kBlack), s.dot(54, 80, kBlue), s.dot(54, 70, kBlack);
    const Picture picture = s.save(dir / "Lv7.png");
    const auto t = tool();
    EXPECT_EQ(std::optional<int>(3), LevelNumberOfName("Lv3"));
    EXPECT_EQ(std::optional<int>(12), LevelNumberOfName("L_12"));
    EXPECT_FALSE(LevelNumberOfName("ab").has_value());
    // Picture 3 stops at the upper row, although the lower one is drawn too. Picture 7 adds it
    // after a bar, where its empty first tube comes before "010".
    EXPECT_EQ("414;", t.ReadPicture(picture, 3).text);
    EXPECT_EQ("414;|;010", t.ReadPicture(picture, 7).text);
}

TEST(PictureToLevel, CompactCodes) {
    struct Case {
        const char* text;
        const char* compact;
    };
    // The expected texts fill gaps from the top: the highest code takes the lowest free one until
    // none is left. In the first case 7 becomes 0, 5 becomes 1 and 3 becomes 2. Separators stay as
    // they are.
    const Case cases[] = {
        {"33;55;77", "22;11;00"},
        {"ee00;00ee", "1100;0011"},  // the last code, e, is renumbered too
        {"0123;3210", "0123;3210"},
        {"a9;9a|;", "01;10|;"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.compact, CompactCodes(c.text)) << c.text;
}

TEST(PictureToLevel, SplitRows) {
    struct Case {
        const char* text;
        int rows;
        std::optional<std::string> split;
    };
    // Tubes per row are rounded up, so 8 tubes in 3 rows give 3, 3 and 2. With one row an old bar
    // turns into a plain separator, which keeps the empty tubes around it. Blank text gives an
    // empty result, whereas 0 or 4 rows give no value.
    const Case cases[] = {
        {"1;2;3;4;5;6;7;8", 3, "1;2;3|4;5;6|7;8"},
        {"a;b;c;d;e;f|g;h;i;j;k;l", 2, "a;b;c;d;e;f|g;h;i;j;k;l"},
        {"12;21|;", 1, "12;21;;"},
        {"  ", 2, ""},
        {"1;2", 0, std::nullopt},
        {"1;2", 4, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(c.split, SplitRows(c.text, c.rows)) << c.text;
}

TEST(PictureToLevel, SettingsRoundTripThroughJson) {
    const Texture2DPixelTool t = tool();
    std::string error;
    const auto back = Texture2DPixelTool::FromJson(t.ToJson(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(t.palette.size(), back->palette.size());
    EXPECT_EQ(t.bottomRowScan.unitRows, back->bottomRowScan.unitRows);
    EXPECT_EQ(t.twoRowLevel, back->twoRowLevel);
    // In order: cut-off JSON, a colour given by name, a scan without its unit rows, and a divisor
    // of zero.
    for (const char* bad : {"{", R"({"palette":["red"]})", R"({"oneRowScan":{"row":1}})",
                            R"({"runGapDivisor":0})"}) {
        EXPECT_FALSE(Texture2DPixelTool::FromJson(bad, &error)) << bad;
    }
}

TEST(PictureToLevel, PickingAddsOnlyNewColours) {
    test::TempDir dir;
    Sketch s(100, 100);
    s.dot(5, 5, 0x123456ff);
    const Picture picture = s.save(dir / "Lv1.png");
    Texture2DPixelTool t = tool();
    // The display size equals the picture size, so click positions are pixel positions and 5.7 and
    // 5.2 both fall on pixel 5.
    t.displaySize[0] = 100, t.displaySize[1] = 100;
    EXPECT_TRUE(t.PickPaletteColor(picture, 5.7f, 5.2f));
    EXPECT_FALSE(t.PickPaletteColor(picture, 5, 5));  // already there
    EXPECT_EQ("#123456FF", ToHex(t.palette.back()));
}

}  // namespace
}  // namespace tt::tools
