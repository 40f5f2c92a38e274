/*
 * Reads tube levels out of screenshots and reworks the resulting level text. Settings come in
 * through FromJson, which gives up on the first bad value, and ToJson writes them back.
 * ReadPicture picks the scan lines by level number and hands each to ReadLevel, which first finds
 * the tube columns along the marker row and then matches palette colours up each column. A
 * colour's palette index becomes its code, so reordering the palette changes the text read from
 * the same picture. CompactCodes and SplitRows work on level text alone and need no picture.
 */
#include "tools/picture/Texture2DPixelTool.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "tools/LevelCodes.h"

namespace tt::tools {

namespace {

using Json = nlohmann::ordered_json;

// The largest difference in a single channel, so one channel far off is enough to fail a match.
// ReadLevel also uses it to decide when a pixel ends a marker run at once.
float channelGap(const PixelColour& x, const PixelColour& y) {
    return std::max({std::fabs(x.r - y.r), std::fabs(x.g - y.g), std::fabs(x.b - y.b),
                     std::fabs(x.a - y.a)});
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Json scanJson(const ScanLine& line) {
    return Json{{"row", line.row}, {"unitRows", line.unitRows}};
}

ScanLine scanFrom(const Json& j) {
    ScanLine line;
    line.row = j.at("row").get<int>();
    line.unitRows = j.at("unitRows").get<std::vector<int>>();
    return line;
}

// Throws on bad text instead of returning an error: its calls sit inside FromJson's try block,
// which turns the exception into the error string.
PixelColour colourFrom(const Json& j) {
    const auto parsed = ParseHex(j.get<std::string>());
    if (!parsed) throw std::runtime_error("bad colour '" + j.get<std::string>() + "'");
    return *parsed;
}

}  // namespace

// The bound is strict, so a tolerance of 0 matches nothing, not even an equal colour. At 0.01,
// bytes two steps apart match (2/255 is about 0.0078) and three steps apart don't (about 0.0118).
bool Matches(const PixelColour& x, const PixelColour& y, float tolerance) {
    return channelGap(x, y) < tolerance;
}

float Distance(const PixelColour& x, const PixelColour& y) {
    return std::fabs(x.r - y.r) + std::fabs(x.g - y.g) + std::fabs(x.b - y.b) +
           std::fabs(x.a - y.a);
}

std::optional<PixelColour> ParseHex(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    // Alpha starts at 255, so the six-digit form is opaque: "#1A2B3C" runs the loop for i = 0, 2
    // and 4 and fills only the first three bytes.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = hexDigit(text[i + 1]);
        const int lo = i + 2 < text.size() ? hexDigit(text[i + 2]) : -1;
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return PixelColour::fromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::string ToHex(const PixelColour& colour) {
    auto byte = [](float v) {
        // Rounding, not truncating, gives back the byte a colour was made from even when v * 255
        // lands just under it. The clamp keeps each value to two hex digits, which the fixed
        // buffer below relies on.
        return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    char out[10];
    std::snprintf(out, sizeof out, "#%02X%02X%02X%02X", byte(colour.r), byte(colour.g),
                  byte(colour.b), byte(colour.a));
    return out;
}

std::optional<Texture2DPixelTool> Texture2DPixelTool::FromJson(std::string_view text,
                                                               std::string* error) {
    try {
        const Json j = Json::parse(text);
        Texture2DPixelTool tool;
        for (const auto& colour : j.value("palette", Json::array())) {
            tool.palette.push_back(colourFrom(colour));
        }
        if (tool.palette.size() > static_cast<std::size_t>(kMaxColours)) {
            throw std::runtime_error("the palette has more than " + std::to_string(kMaxColours) +
                                     " colours");
        }
        tool.layout = j.value("layout", std::string());
        if (j.contains("displaySize")) {
            tool.displaySize[0] = j["displaySize"].at(0).get<float>();
            tool.displaySize[1] = j["displaySize"].at(1).get<float>();
        }
        if (j.contains("oneRowScan")) tool.oneRowScan = scanFrom(j["oneRowScan"]);
        if (j.contains("topRowScan")) tool.topRowScan = scanFrom(j["topRowScan"]);
        if (j.contains("bottomRowScan")) tool.bottomRowScan = scanFrom(j["bottomRowScan"]);
        if (j.contains("markerColor")) tool.markerColor = colourFrom(j["markerColor"]);
        // The member's current value is the fallback, so a missing key keeps its default, while a
        // string in place of a number throws and fails the whole load.
        tool.colorTolerance = j.value("colorTolerance", tool.colorTolerance);
        tool.maxColorDistance = j.value("maxColorDistance", tool.maxColorDistance);
        tool.markerBreakDistance = j.value("markerBreakDistance", tool.markerBreakDistance);
        tool.runGapDivisor = j.value("runGapDivisor", tool.runGapDivisor);
        tool.runEndGap = j.value("runEndGap", tool.runEndGap);
        tool.minRunLength = j.value("minRunLength", tool.minRunLength);
        tool.uniqueColors = j.value("uniqueColors", tool.uniqueColors);
        tool.outputFolder = j.value("outputFolder", tool.outputFolder);
        tool.twoRowLevel = j.value("twoRowLevel", tool.twoRowLevel);
        // ReadLevel divides the picture width by this value.
        if (tool.runGapDivisor <= 0) throw std::runtime_error("runGapDivisor must be above 0");
        return tool;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string Texture2DPixelTool::ToJson() const {
    Json j;
    j["layout"] = layout;
    Json colours = Json::array();
    for (const auto& colour : palette) colours.push_back(ToHex(colour));
    j["palette"] = colours;
    j["displaySize"] = {displaySize[0], displaySize[1]};
    j["oneRowScan"] = scanJson(oneRowScan);
    j["topRowScan"] = scanJson(topRowScan);
    j["bottomRowScan"] = scanJson(bottomRowScan);
    j["markerColor"] = ToHex(markerColor);
    // The float is widened to double, so 0.01f appears in the file as a longer decimal; reading it
    // back gives the same float.
    j["colorTolerance"] = colorTolerance;
    j["maxColorDistance"] = maxColorDistance;
    j["markerBreakDistance"] = markerBreakDistance;
    j["runGapDivisor"] = runGapDivisor;
    j["runEndGap"] = runEndGap;
    j["minRunLength"] = minRunLength;
    j["uniqueColors"] = uniqueColors;
    j["outputFolder"] = outputFolder;
    j["twoRowLevel"] = twoRowLevel;
    return j.dump(1);
}

bool Texture2DPixelTool::PickPaletteColor(const Picture& picture, float x, float y) {
    const float larger = std::max(displaySize[0], displaySize[1]);
    // Points are scaled down only when the larger display side exceeds 2048. With a side of 4096,
    // s is 0.5 and the point (100, 3000) reads pixel (50, 1500); at the default 720 by 1280, s is
    // 1.
    const float s = larger > 0 ? std::min(1.0f, 2048.0f / larger) : 1.0f;
    const int px = static_cast<int>(x * s);
    const int py = static_cast<int>(y * s);
    if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) return false;
    const PixelColour colour = picture.at(px, py);
    if (uniqueColors && std::any_of(palette.begin(), palette.end(), [&](const PixelColour& c) {
            return Matches(c, colour, colorTolerance);
        })) {
        return false;
    }
    // A full palette also returns false. New colours go at the end, so the codes of the earlier
    // ones stay as they are.
    if (palette.size() >= static_cast<std::size_t>(kMaxColours)) return false;
    palette.push_back(colour);
    return true;
}

RowReading Texture2DPixelTool::ReadLevel(const Picture& picture, const ScanLine& line) const {
    RowReading reading;
    if (line.row < 0 || line.row >= picture.height) return reading;
    std::vector<int> columns;
    std::vector<int> run;
    int lastMarker = -10000;
    auto closeRun = [&] {
        // A run of minRunLength pixels or fewer is not recorded but stays in the list, so marker
        // pixels that follow within the gap can still extend it. With the default 3, a run needs
        // at least 4 pixels; columns 100 to 104 give a tube at 102.
        if (static_cast<int>(run.size()) > minRunLength) {
            long sum = 0;
            for (int x : run) sum += x;
            columns.push_back(static_cast<int>(sum / static_cast<long>(run.size())));
            run.clear();
        }
    };
    const float gap = static_cast<float>(picture.width) / runGapDivisor;
    for (int x = 0; x < picture.width; ++x) {
        const PixelColour& pixel = picture.at(x, line.row);
        // A pixel slightly off the marker colour leaves the run open until it is more than
        // runEndGap past the last marker: with 10 and a marker at 100, column 110 keeps it open
        // and 111 closes it. A pixel further off than markerBreakDistance closes it immediately.
        if (Matches(pixel, markerColor, colorTolerance)) {
            // Drops a short leftover run too far back to belong to this mark. In a picture 720
            // wide with divisor 10, the gap is 72 pixels.
            if (static_cast<float>(x - lastMarker) > gap) run.clear();
            run.push_back(x);
            lastMarker = x;
        } else if (static_cast<float>(x - lastMarker) > runEndGap ||
                   channelGap(pixel, markerColor) > markerBreakDistance) {
            closeRun();
        }
    }
    closeRun();  // a run that reaches the right edge is a tube too

    for (int x : columns) {
        ColumnReading column;
        column.x = x;
        std::vector<int> indices;
        for (int row : line.unitRows) {
            // Units are read from the bottom up, so the first row outside the picture or without a
            // palette match ends the tube.
            if (row < 0 || row >= picture.height) break;
            const PixelColour& pixel = picture.at(x, row);
            int best = -1;
            float bestDistance = 0;
            for (std::size_t i = 0; i < palette.size(); ++i) {
                if (!Matches(palette[i], pixel, colorTolerance)) continue;
                const float d = Distance(palette[i], pixel);
                // On equal distances the earlier palette entry wins.
                if (best < 0 || d < bestDistance) {
                    best = static_cast<int>(i);
                    bestDistance = d;
                }
            }
            // Distance sums four channels, each already below colorTolerance, so at the default
            // 0.01 the sum stays under 0.04 and this limit of 0.1 matters only for tolerances
            // above 0.025.
            if (best < 0 || bestDistance >= maxColorDistance) break;
            column.units.push_back({row, best, bestDistance});
            indices.push_back(best);
        }
        // Codes are written only when the units differ: indices 2, 2, 1 give text, while 2, 2, 2
        // or no units leave it empty. The readings stay in column.units either way.
        const bool mixed = std::any_of(indices.begin(), indices.end(),
                                       [&](int i) { return i != indices.front(); });
        if (mixed) {
            for (int i : indices) column.text += CodeOf(i);
        }
        // Testing the columns as well as the text keeps a separator after a leading empty tube, so
        // each tube holds its place.
        if (!reading.text.empty() || !reading.columns.empty()) reading.text += ';';
        reading.text += column.text;
        reading.columns.push_back(std::move(column));
    }
    return reading;
}

Texture2DPixelTool::Level Texture2DPixelTool::ReadPicture(const Picture& picture,
                                                          int number) const {
    Level level;
    level.number = number;
    if (number < twoRowLevel) {
        level.rows.push_back(ReadLevel(picture, oneRowScan));
        level.text = level.rows[0].text;
    } else {
        level.rows.push_back(ReadLevel(picture, topRowScan));
        level.rows.push_back(ReadLevel(picture, bottomRowScan));
        level.text = level.rows[0].text + "|" + level.rows[1].text;
    }
    return level;
}

std::optional<int> LevelNumberOfName(std::string_view name) {
    if (name.size() <= 2) return std::nullopt;
    const std::string_view digits = name.substr(2);
    int n = 0;
    // Parsing stops at the first non-digit, so "ab12_x" gives 12. A number too large for int gives
    // nullopt.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (error != std::errc{} || end == digits.data()) return std::nullopt;
    return n;
}

bool WriteText(std::string_view text, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    // Closing flushes the buffer, so a late write failure shows in the stream state tested next.
    out.close();
    return static_cast<bool>(out);
}

std::string CompactCodes(std::string_view text) {
    std::string result(text);
    std::vector<char> used, unused;
    for (int i = 0; i < kMaxColours; ++i) {
        const char code = CodeOf(i);
        (result.find(code) != std::string::npos ? used : unused).push_back(code);
    }
    // Both lists ascend; the highest used code moves to the lowest free one.
    while (!used.empty() && !unused.empty() && PositionOfCode(unused.front()) <
                                                   PositionOfCode(used.back())) {
        // The target code is absent from the text, so two colours can't merge. With positions 0, 2
        // and 5 in use, 5 becomes 1; the lowest free is then 3, above 2, and the loop ends.
        std::replace(result.begin(), result.end(), used.back(), unused.front());
        used.pop_back();
        unused.erase(unused.begin());
    }
    return result;
}

std::optional<std::string> SplitRows(std::string_view text, int rows) {
    if (rows < 1 || rows > 3) return std::nullopt;
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::string();
    const auto last = text.find_last_not_of(" \t\r\n");
    const std::string_view trimmed = text.substr(first, last - first + 1);
    std::vector<std::string_view> tubes;
    std::size_t start = 0;
    // Running one step past the end stores the last tube. Old row breaks count as plain
    // separators, and empty tubes are kept.
    for (std::size_t i = 0; i <= trimmed.size(); ++i) {
        if (i == trimmed.size() || trimmed[i] == ';' || trimmed[i] == '|') {
            tubes.push_back(trimmed.substr(start, i - start));
            start = i + 1;
        }
    }
    const std::size_t n = tubes.size();
    const std::size_t per = n / static_cast<std::size_t>(rows);
    const std::size_t extra = n % static_cast<std::size_t>(rows);
    std::string out;
    std::size_t index = 0;
    for (std::size_t row = 0; row < static_cast<std::size_t>(rows); ++row) {
        // Seven tubes over three rows give 3, 2 and 2. With fewer tubes than rows, the last rows
        // get none and add no '|'.
        const std::size_t count = per + (row < extra ? 1 : 0);
        for (std::size_t k = 0; k < count; ++k, ++index) {
            if (index > 0) out += k == 0 ? '|' : ';';
            out += tubes[index];
        }
    }
    return out;
}

}  // namespace tt::tools
