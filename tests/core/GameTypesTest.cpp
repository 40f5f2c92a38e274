/*
 * Checks the fixed texts of the game's enums in both directions: value to text with nameOf, text
 * to value with fromName. One template walks a whole table per enum, so a reordered, renamed or
 * added entry fails until the expected list agrees. The last test covers input that matches no
 * entry.
 */
#include "core/GameTypes.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tt::core {
namespace {

// Every value's text, in value order, as the analytics and warehouse receivers expect it
// (misspellings are part of the interface).
template <typename E, std::size_t N>
void expectNames(const std::vector<std::string>& expected, const std::array<std::string_view, N>&) {
    // The array argument serves only to deduce N. Sizes must agree first, because the loop indexes
    // the expected list up to N.
    ASSERT_EQ(expected.size(), N);
    for (std::size_t i = 0; i < N; ++i) {
        // Relies on the enum's values running from 0 without holes, in table order.
        const auto value = static_cast<E>(static_cast<int>(i));
        EXPECT_EQ(nameOf(value), expected[i]) << i;
        auto back = fromName<E>(expected[i]);
        // Must hold before the optional is dereferenced below.
        ASSERT_TRUE(back.has_value()) << expected[i];
        EXPECT_EQ(*back, value);
    }
}

TEST(GameTypesTest, EveryValueHasItsSentTextAndReadsBack) {
    expectNames<TypeBuff>({"Undo", "Hint", "Drain", "AddTube", "None"}, kTypeBuffNames);
    expectNames<Mode>({"Campaign", "DailyChallenege", "ChallenegeNormal", "ChallenegeHard"},
                      kModeNames);
    expectNames<ModeChallenge>({"Normal", "Hard"}, kModeChallengeNames);
    expectNames<RewardFor>({"Spin", "X2Coin", "X2Powerup", "SkipLevel", "GetSkin", "GetTheme",
                            "PlayDailyChallenge", "GiftBox", "X2Chest", "PlayAgainChallenge",
                            "X2RewardChallenge", "AddTime"},
                           kRewardForNames);
    expectNames<EarnSourceFrom>({"SpinReward", "InGameplay", "InShop", "Chest", "BuyCoin",
                                 "VideoAds", "Victory", "Win", "GiftBox", "Card"},
                                kEarnSourceFromNames);
    expectNames<TypeResource>(
        {"None", "Undo", "Hint", "Drain", "AddTube", "Coin", "SkinTube", "Theme"},
        kTypeResourceNames);
    expectNames<TypeOfState>({"Unlock", "Lock", "Selected", "Own"}, kTypeOfStateNames);
    expectNames<TypePanel>({"homePanel", "dailyPanel", "collectionPanel", "skinPanel"},
                           kTypePanelNames);
}

TEST(GameTypesTest, OutsideValuesAndUnknownTextsStayInsideTheTables) {
    // A stored number cast to an enum can be anything; its text must still be a known one.
    EXPECT_EQ(nameOf(static_cast<TypeBuff>(9)), "None");
    EXPECT_EQ(nameOf(static_cast<TypeBuff>(-1)), "None");
    EXPECT_EQ(nameOf(static_cast<Mode>(4)), "Campaign");
    EXPECT_EQ(nameOf(static_cast<TypeResource>(8)), "None");
    // Matching is exact in case, blanks and spelling; "DailyChallenge" fails because the table
    // holds "DailyChallenege".
    for (std::string_view text : {"", "undo", "DailyChallenge", "Undo ", "AddTube\n"})
        EXPECT_FALSE(fromName<TypeBuff>(text).has_value() || fromName<Mode>(text).has_value())
            << '"' << text << '"';
}

}  // namespace
}  // namespace tt::core
