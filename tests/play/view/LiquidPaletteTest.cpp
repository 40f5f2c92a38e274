// The shipped liquid colours as players see them: every pair far enough apart to tell at a
// glance, each still the colour its name says, and the picture tool reading the same table.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/render/ColourVision.h"
#include "platform/foundation/resources/Resources.h"
#include "play/view/ColorConfig.h"

namespace tt::play::liquid_palette {
namespace {

namespace fs = std::filesystem;

nlohmann::json shippedJson(const std::string& path) {
    std::ifstream in(fs::path(TT_SOURCE_DIR) / "resources" / path);
    return nlohmann::json::parse(in);
}

ColorConfig shipped() {
    return ColorConfig::Load(platform::Resources(fs::path(TT_SOURCE_DIR) / "resources"));
}

// Code → name, from the table itself (the loader does not keep names).
std::map<char16_t, std::string> namesByCode() {
    std::map<char16_t, std::string> names;
    const nlohmann::json table = shippedJson("Config/Colors.json");
    for (const auto& item : table["colors"])
        names[static_cast<char16_t>(item["code"].get<std::string>().at(0))] =
            item["name"].get<std::string>();
    return names;
}

std::string hex(const platform::Colour& c) {
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)),
                  static_cast<int>(std::lround(c.a * 255)));
    return text;
}

TEST(LiquidPalette, EveryPairOfLiquidsIsAtLeastTwentyApart) {
    const ColorConfig table = shipped();
    const auto names = namesByCode();
    const auto& all = table.entries();
    ASSERT_EQ(15u, all.size());
    double smallest = 1e9;
    std::string closest;
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const double distance = platform::Ciede2000(all[i].liquidColor, all[j].liquidColor);
            const std::string pair = names.at(all[i].code) + "/" + names.at(all[j].code);
            EXPECT_GE(distance, 20.0) << pair;
            if (distance < smallest) {
                smallest = distance;
                closest = pair;
            }
        }
    }
    std::cout << "smallest liquid pair distance (CIEDE2000): " << smallest << " (" << closest
              << ")\n";
}

// CIELAB hue angle, lightness and chroma windows for each name. A retune that pulls two colours
// apart must not turn navy into purple or brown into orange on the way.
struct NameLook {
    const char* name;
    double hueFrom, hueTo;  // degrees, the window may wrap through 0
    double lightMin, lightMax;
    double chromaMin, chromaMax;
};

constexpr NameLook kLooks[] = {
    {"red", 20, 45, 40, 65, 50, 200},       {"pink", 345, 15, 50, 80, 35, 200},
    {"maroon", 0, 30, 15, 40, 30, 200},     {"orange", 55, 75, 55, 80, 50, 200},
    {"brown", 35, 70, 25, 50, 10, 35},      {"yellow", 85, 100, 75, 95, 50, 200},
    {"lime", 105, 130, 75, 95, 50, 200},    {"green", 130, 160, 40, 70, 40, 200},
    {"teal", 165, 200, 25, 50, 20, 200},    {"cyan", 200, 240, 55, 85, 25, 200},
    {"blue", 270, 300, 30, 55, 45, 200},    {"navy", 270, 305, 5, 25, 30, 200},
    {"purple", 305, 330, 25, 50, 45, 200},  {"lavender", 290, 320, 60, 80, 20, 200},
    {"white", 0, 360, 90, 100, 0, 5},
};

TEST(LiquidPalette, EachLiquidKeepsItsNamesHue) {
    const ColorConfig table = shipped();
    const auto names = namesByCode();
    std::map<std::string, platform::Colour> byName;
    for (const ColorEntry& entry : table.entries()) byName[names.at(entry.code)] = entry.liquidColor;
    ASSERT_EQ(std::size(kLooks), byName.size());
    for (const NameLook& look : kLooks) {
        SCOPED_TRACE(look.name);
        ASSERT_TRUE(byName.count(look.name));
        const platform::Lab lab = platform::ToLab(byName[look.name]);
        const double chroma = std::hypot(lab.a, lab.b);
        EXPECT_GE(lab.L, look.lightMin);
        EXPECT_LE(lab.L, look.lightMax);
        EXPECT_GE(chroma, look.chromaMin);
        EXPECT_LE(chroma, look.chromaMax);
        if (look.hueTo - look.hueFrom >= 360) continue;
        const double hue = std::fmod(std::atan2(lab.b, lab.a) * 180.0 / M_PI + 360.0, 360.0);
        const double into = std::fmod(hue - look.hueFrom + 360.0, 360.0);
        const double width = std::fmod(look.hueTo - look.hueFrom + 360.0, 360.0);
        EXPECT_LE(into, width) << "hue " << hue;
    }
}

// The lighter top of a liquid is the liquid taken 42 % of the way to white, so a retuned liquid
// brings its surface along.
TEST(LiquidPalette, EverySurfaceFollowsItsLiquid) {
    const ColorConfig table = shipped();
    for (const ColorEntry& entry : table.entries()) {
        const platform::Colour& l = entry.liquidColor;
        const platform::Colour& s = entry.surfaceColor;
        for (auto [liquid, surface] : {std::pair{l.r, s.r}, {l.g, s.g}, {l.b, s.b}}) {
            // Rounded to the nearest of 256 steps either way.
            EXPECT_NEAR((liquid + (1.0 - liquid) * 0.42) * 255.0, surface * 255.0, 0.5001)
                << static_cast<char>(entry.code) << " " << hex(l) << " " << hex(s);
        }
    }
}

// `tubes picture-to-level` matches screenshot pixels against its own list of the game's colours,
// in code order; it must be the table the game draws with.
TEST(LiquidPalette, ThePictureToolListsTheGamesLiquidsInCodeOrder) {
    const auto palette = shippedJson("Tools/PictureToLevel.json")["palette"];
    const ColorConfig table = shipped();
    ASSERT_EQ(table.entries().size(), palette.size());
    for (std::size_t i = 0; i < palette.size(); ++i)
        EXPECT_EQ(hex(table.entries()[i].liquidColor), palette[i].get<std::string>()) << i;
}

}  // namespace
}  // namespace tt::play::liquid_palette
