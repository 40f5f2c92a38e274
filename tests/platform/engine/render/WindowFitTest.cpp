#include "platform/engine/render/WindowFit.h"

#include <gtest/gtest.h>

namespace tt::platform {
namespace {

// The opening size for the usable area of common displays: portrait 9:16, at most 90 % of
// the height and 95 % of the width, never above the 720 x 1280 the screens are drawn for.
TEST(WindowFit, TheOpeningSizeFitsTheDisplay) {
    struct Case {
        int usableW, usableH;
        int w, h;
    };
    const Case cases[] = {
        {1920, 1040, 527, 936},   // full HD with a panel
        {1366, 728, 369, 655},    // a small laptop
        {1280, 800, 405, 720},    // no panel at all
        {3840, 2100, 720, 1280},  // 4K: the full reference size, no bigger
        {1080, 1880, 720, 1280},  // a portrait monitor
        {600, 1024, 518, 922},    // a tall tablet: the height decides
        {400, 1400, 380, 676},    // a narrow strip: the width decides
        {10, 10, 16, 16},         // nonsense stays usable
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.usableW) + "x" + std::to_string(c.usableH));
        const WindowRect size = OpeningSize(c.usableW, c.usableH);
        EXPECT_EQ(size.w, c.w);
        EXPECT_EQ(size.h, c.h);
        if (c.usableH >= 16) {
            EXPECT_LE(size.h, c.usableH) << "never taller than the display";
        }
    }
}

TEST(WindowFit, WideOutputsShowAPortraitColumnInTheMiddle) {
    EXPECT_EQ(PortraitColumn(720, 1280), (WindowRect{0, 0, 720, 1280}));
    EXPECT_EQ(PortraitColumn(360, 800), (WindowRect{0, 0, 360, 800})) << "taller: all of it";
    EXPECT_EQ(PortraitColumn(1280, 720), (WindowRect{437, 0, 405, 720}));
    EXPECT_EQ(PortraitColumn(721, 1280), (WindowRect{0, 0, 720, 1280}));
}

TEST(WindowFit, ARememberedWindowReopensOnlyWhereItStillFits) {
    const std::vector<WindowRect> displays{{0, 0, 1920, 1040}, {1920, 0, 1280, 1000}};
    EXPECT_TRUE(FitsOnADisplay({100, 50, 527, 936}, displays));
    EXPECT_TRUE(FitsOnADisplay({2000, 10, 500, 900}, displays)) << "on the second display";
    EXPECT_FALSE(FitsOnADisplay({1800, 50, 527, 936}, displays)) << "across the edge";
    EXPECT_FALSE(FitsOnADisplay({3300, 50, 527, 936}, displays)) << "a display unplugged";
    EXPECT_FALSE(FitsOnADisplay({0, 0, 720, 1280}, displays)) << "taller than any display";

    const std::optional<WindowRect> parsed = ParseWindowRect("-20,35,527,936");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, (WindowRect{-20, 35, 527, 936}));
    EXPECT_EQ(FormatWindowRect(*parsed), "-20,35,527,936");
    for (const char* bad : {"", "1,2,3", "1,2,300,400,5", "a,2,300,400", "1,2,8,400", " 1,2,300,400"})
        EXPECT_FALSE(ParseWindowRect(bad)) << bad;
}

}  // namespace
}  // namespace tt::platform
