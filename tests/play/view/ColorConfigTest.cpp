/*
 * Checks the colour table from three sides: the shipped file against the known colour codes, the
 * built-in copy against that file, and the parser against bad input given inline. The shipped
 * colours must also be easy to tell from one another and from the grey of hidden units.
 */
#include "play/view/ColorConfig.h"

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "core/ColourCodes.h"
#include "platform/foundation/resources/Resources.h"

namespace tt::play {
namespace {

ColorConfig shipped() {
    return ColorConfig::Load(
        platform::Resources(std::filesystem::path(TT_SOURCE_DIR) / "resources"));
}

// Applies the Rec. 709 weights to the stored values without linearising them, which is enough for
// comparing lighter with darker.
float luminance(const platform::Colour& c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

TEST(ColorConfig, ShippedTableCoversExactlyTheCodesTheLoaderAdmits) {
    ColorConfig table = shipped();
    // The equal count, a hit for each code and a known code in each entry together rule out
    // missing, extra and doubled codes.
    ASSERT_EQ(static_cast<std::size_t>(core::colourCount()), table.entries().size());
    for (char code : core::kColourCodes)
        EXPECT_NE(nullptr, table.Lookup(static_cast<char16_t>(code))) << code;
    for (const ColorEntry& e : table.entries())
        EXPECT_TRUE(core::isKnownColourCode(static_cast<char>(e.code)));
    EXPECT_EQ(nullptr, table.Lookup(u'f'));
}

TEST(ColorConfig, BuiltInCopyMatchesTheShippedFile) {
    ColorConfig file = shipped(), builtIn = ColorConfig::BuiltIn();
    ASSERT_EQ(file.entries().size(), builtIn.entries().size());
    // Compared by index, so the order of the entries has to match as well.
    for (std::size_t i = 0; i < file.entries().size(); ++i) {
        EXPECT_EQ(file.entries()[i].code, builtIn.entries()[i].code);
        EXPECT_EQ(file.entries()[i].liquidColor, builtIn.entries()[i].liquidColor);
        EXPECT_EQ(file.entries()[i].surfaceColor, builtIn.entries()[i].surfaceColor);
    }
}

TEST(ColorConfig, ColoursAreFarApartAndTheirSurfacesLighter) {
    ColorConfig table = shipped();
    const auto& all = table.entries();
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_GT(luminance(all[i].surfaceColor), luminance(all[i].liquidColor))
            << static_cast<char>(all[i].code);
        // Far from the grey of hidden units too.
        auto d = [](const platform::Colour& a, const platform::Colour& b) {
            return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) +
                             (a.b - b.b) * (a.b - b.b));
        };
        EXPECT_GT(d(all[i].liquidColor, ColorConfig::kHiddenColor), 0.15f);
        // Starting at i + 1 visits each pair once and never compares a colour with itself.
        for (std::size_t j = i + 1; j < all.size(); ++j)
            EXPECT_GT(d(all[i].liquidColor, all[j].liquidColor), 0.2f)
                << static_cast<char>(all[i].code) << " vs " << static_cast<char>(all[j].code);
    }
}

// Only the first 0 and the 3 survive. The others fall out for a colour that is not hex, a code of
// two characters, a code already taken and missing fields.
TEST(ColorConfig, BadEntriesAreSkippedAndTheRestKept) {
    auto table = ColorConfig::Parse(R"({"colors":[
        {"code":"0","liquid":"#FF0000","surface":"#FF8080"},
        {"code":"1","liquid":"red","surface":"#FF8080"},
        {"code":"22","liquid":"#00FF00","surface":"#80FF80"},
        {"code":"0","liquid":"#0000FF","surface":"#8080FF"},
        {"liquid":"#0000FF"},
        {"code":"3","liquid":"#0000FF80","surface":"#8080FF"}]})",
                                    "test");
    ASSERT_TRUE(table);
    ASSERT_EQ(2u, table->entries().size());
    // Still red: the first entry for a code wins over the later blue one.
    EXPECT_EQ((platform::Colour{1, 0, 0, 1}), table->Lookup(u'0')->liquidColor);
    // The optional last two digits are alpha: 80 in hex is 128 of 255.
    EXPECT_NEAR(128.0f / 255.0f, table->Lookup(u'3')->liquidColor.a, 1e-6f);
    // Valid JSON is refused too when its top level is not an object.
    EXPECT_FALSE(ColorConfig::Parse("[1,2]", "test"));
    EXPECT_FALSE(ColorConfig::Parse("{not json", "test"));
}

TEST(ColorConfig, HiddenGreysAreTheGameOnes) {
    // This is 54/255; the next value is 117/255.
    EXPECT_NEAR(0.2117647f, ColorConfig::kHiddenColor.r, 1e-6f);
    EXPECT_NEAR(0.4588235f, ColorConfig::kHiddenSurfaceColor.g, 1e-6f);
    EXPECT_EQ(1.0f, ColorConfig::kHiddenSurfaceColor.a);
}

}  // namespace
}  // namespace tt::play
