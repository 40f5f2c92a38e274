#include "modes/ParTable.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "modes/DailyChallengeMode.h"
#include "platform/foundation/resources/Resources.h"

namespace tt::modes::test {
namespace {

const platform::Resources& shipped() {
    static const platform::Resources resources(std::filesystem::path(TT_SOURCE_DIR) / "resources");
    return resources;
}

struct FixedMode : GameMode {
    FixedMode(play::PlayAnalytics& a, Mode m, int n) : GameMode(a), mode(m) { level = n; }
    Mode GetMode() const override { return mode; }
    Mode mode;
};

TEST(ParTable, EachModeFindsTheParOfTheTextItPlays) {
    ParTable pars(shipped());
    EventLog events;
    // Campaign 7 has its own file; 600 is past the shipped ones and plays the file it cycles
    // to (435); the daily level 0 plays campaign text 20 (the default start level).
    EXPECT_EQ(pars.ForLevel(FixedMode(events, Mode::Campaign, 7)), 8);
    EXPECT_EQ(pars.ForLevel(FixedMode(events, Mode::Campaign, 600)),
              pars.ForLevel(FixedMode(events, Mode::Campaign, CampaignMode::FallbackLevel(600))));
    EXPECT_EQ(CampaignMode::FallbackLevel(600), 435);
    platform::MemoryStore store;
    DailyChallengeData daily(store);
    MapLevelTexts texts;
    DailyChallengeMode day(events, daily, texts);
    day.SetLevel(0);
    EXPECT_EQ(pars.ForLevel(day), 14);

    // A challenge level plays the file its mode maps it to.
    pars.SetChallenge({{105, 9}});
    pars.SetChallengeFileOf([](Mode, int level) { return level + 100; });
    EXPECT_EQ(pars.ForLevel(FixedMode(events, Mode::ChallenegeNormal, 5)), 9);
    EXPECT_EQ(pars.ForLevel(FixedMode(events, Mode::ChallenegeHard, 6)), std::nullopt);
}

TEST(ParTable, RowsWithoutALevelAndAParAreSkipped) {
    const auto pars =
        ParTable::Parse("solution,par,level\nx,5,3\ny,,4\nz,0,5\nw,7,six\nv,6,1\n", "test");
    EXPECT_EQ(pars, (std::map<int, int>{{1, 6}, {3, 5}}));
    EXPECT_TRUE(ParTable::Parse("level,moves\n1,5\n", "test").empty()) << "no par column";
}

TEST(ParTable, TheLineFillsEachNumberIntoItsOwnText) {
    EXPECT_EQ(ParLine("{0} moves", "best {0}", 12, 9), "12 moves · best 9");
    EXPECT_EQ(ParLine("Ходов: {0}", "лучший {0}", 3, 2), "Ходов: 3 · лучший 2");
}

}  // namespace
}  // namespace tt::modes::test
