#pragma once

// Turns a picture of a level (a screenshot of its tubes) into a level string: the tubes are
// runs of a marker colour along one picture row, and each tube's units are read at fixed
// heights and matched to the nearest palette colour (a colour's palette position is its code).
// Its settings are a JSON file, so one file describes one layout of screenshots.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tt::tools {

// RGBA, each 0..1.
struct PixelColour {
    float r = 0, g = 0, b = 0, a = 1;
    static PixelColour fromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                 std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    friend bool operator==(const PixelColour&, const PixelColour&) = default;
};

// Each of the four channels differs by less than tolerance.
bool Matches(const PixelColour& x, const PixelColour& y, float tolerance);
// |dr| + |dg| + |db| + |da|.
float Distance(const PixelColour& x, const PixelColour& y);
// "#RRGGBB" or "#RRGGBBAA".
std::optional<PixelColour> ParseHex(std::string_view text);
std::string ToHex(const PixelColour& colour);

// A picture in memory, rows from the top, as PNG files store them.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<PixelColour> pixels;
    std::string name;  // the file name without its folder and extension

    const PixelColour& at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    // A PNG file; nullopt with error set when it can't be read.
    static std::optional<Picture> Load(const std::filesystem::path& file, std::string* error);
};

struct ScanLine {
    int row = 0;                // picture row of the tube marks (from the top)
    std::vector<int> unitRows;  // picture rows of the units, bottom unit first
};

// What one scan line found, for the report.
struct UnitReading {
    int row = 0;
    int index = -1;        // palette position, -1 when nothing matched
    float distance = -1;   // to that palette colour
};
struct ColumnReading {
    int x = 0;
    std::vector<UnitReading> units;  // the units read, up to the first unmatched one
    std::string text;                // the tube's codes, empty for an empty tube
};
struct RowReading {
    std::string text;
    std::vector<ColumnReading> columns;
};

class Texture2DPixelTool {
public:
    std::vector<PixelColour> palette;
    std::string layout;  // name of the screenshots' layout these settings read
    float displaySize[2] = {720, 1280};
    ScanLine oneRowScan, topRowScan, bottomRowScan;
    PixelColour markerColor{1, 1, 1, 1};
    float colorTolerance = 0.01f;
    float maxColorDistance = 0.1f;
    float markerBreakDistance = 0.3f;
    float runGapDivisor = 10;
    float runEndGap = 10;
    int minRunLength = 3;
    bool uniqueColors = true;
    std::string outputFolder;
    int twoRowLevel = 5;

    // Settings from JSON text; nullopt with error set for a malformed file.
    static std::optional<Texture2DPixelTool> FromJson(std::string_view json, std::string* error);
    std::string ToJson() const;

    // Adds the colour under a point of the picture shown at displaySize; false when it was
    // already in the palette (uniqueColors) or the point is outside.
    bool PickPaletteColor(const Picture& picture, float x, float y);
    RowReading ReadLevel(const Picture& picture, const ScanLine& line) const;
    // The picture's level: one row for levels numbered below twoRowLevel, else two rows.
    struct Level {
        int number = 0;
        std::string text;
        std::vector<RowReading> rows;
    };
    Level ReadPicture(const Picture& picture, int number) const;
};

// The level number in a picture name: the number after its first two characters.
std::optional<int> LevelNumberOfName(std::string_view name);

// Writes text and a line break.
bool WriteText(std::string_view text, const std::filesystem::path& file);

// Renumbers the codes of a level text so the used ones are the lowest codes.
std::string CompactCodes(std::string_view text);
// The tubes spread over `rows` rows (1 to 3), the first rows taking one more when they don't
// divide evenly; nullopt for another number of rows.
std::optional<std::string> SplitRows(std::string_view text, int rows);

}  // namespace tt::tools
