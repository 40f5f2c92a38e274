// The placement policy over the local ad service: the interstitial gates as a table, the
// placements' gaps, the gap counted from the return from an ad, the banner's level,
// and rewarded videos that pay only once the service reported the payout.

#include <gtest/gtest.h>

#include "AdsRig.h"

namespace {

using tt::platform::AdFormat;
using tt::test::AdsRig;

// Level, seconds since the last interstitial and since a paid video, the placement: shown?
TEST(AdsManager, InterstitialGates) {
    struct Case {
        int level;
        float sinceInter;
        float sinceVideo;
        const char* where;
        bool shown;
    };
    const Case cases[] = {
        {3, 1000, 1000, "Win", false},   // not past MIN_LEVEL_NOT_SHOWINTERTITIAL (3)
        {4, 1000, 1000, "Win", true},
        {10, 50, 1000, "Win", false},  // the default table's 50 s must be exceeded
        {10, 50.1f, 1000, "Win", true},
        {10, 1000, 15, "Win", false},  // within 15 s of a paid video
        {10, 1000, 15.1f, "Win", true},
        {10, 1000, 15, "Restart", false},  // whatever the placement
        {10, 179, 1000, "Restart", false},  // the restart's own 180 s
        {10, 181, 1000, "Restart", true},
        {10, 16, 1000, "Other", true},  // any other placement: 15 s
        {10, 15, 1000, "Other", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.where) + " level " + std::to_string(c.level) + " after " +
                     std::to_string(c.sinceInter) + " s / " + std::to_string(c.sinceVideo) + " s");
        AdsRig rig;
        rig.step(1.5);  // the first interstitial has loaded
        ASSERT_TRUE(rig.mediation.IsInterstitialReady());
        rig.levelUnlock = c.level;
        rig.clock = 1000.0;
        rig.policy.lastTimeIntertisal = 1000.0f - c.sinceInter;
        rig.policy.lastTimeVideoReward = 1000.0f - c.sinceVideo;
        bool closed = false;
        EXPECT_EQ(c.shown, rig.policy.ShowInterstitial(c.where, [&closed] { closed = true; }));
        EXPECT_EQ(c.shown, rig.service.Showing());
        EXPECT_EQ(c.shown ? 1 : 0, rig.reporting.count("af_inters_ad_eligible"));
        EXPECT_EQ(!c.shown, closed) << "a refused request goes straight on";
        if (c.shown) {
            EXPECT_FLOAT_EQ(rig.policy.lastTimeIntertisal, 1000.0f);
            const std::string placement = std::string(c.where) == "Other" ? "Other" : c.where;
            EXPECT_EQ(1, rig.reporting.count("dwh inter " + std::to_string(c.level) + " " +
                                             placement));
            EXPECT_EQ(1, rig.reporting.count("Ads_Inter_Success"));
        }
    }
}

TEST(AdsManager, PerLevelGapTable) {
    struct Case {
        const char* table;
        int level;
        float gap;
    };
    const Case cases[] = {
        {"1-50,15-20,15-99", 20, 20},  // largest fromLevel not above; first of equals
        {"1-50,15-20,15-99", 10, 50},
        {"1-50,15-20,15-99", 15, 20},
        {"word-5,0-30", 40, 15},  // nothing usable: the fallback gap
        {"", 40, 15},
        {" 5 - 40 , x , 3-2-1, 8-0, -2-9, 20-", 7, 40},
        {"10-70", 9, 15},  // below every entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.table + "' level " + std::to_string(c.level));
        AdsRig rig;
        rig.store.setText("TIME_NOT_SHOWINTERTITIAL_BY_LEVEL", c.table);
        EXPECT_FLOAT_EQ(c.gap, rig.policy.GetTimeNotShowInterByLevel(c.level));
    }
    // The table is read once a run: a new value waits for the next start.
    AdsRig rig;
    EXPECT_FLOAT_EQ(50, rig.policy.GetTimeNotShowInterByLevel(30));
    rig.store.setText("TIME_NOT_SHOWINTERTITIAL_BY_LEVEL", "1-5");
    EXPECT_FLOAT_EQ(50, rig.policy.GetTimeNotShowInterByLevel(30));
}

// The screens' placements and the gap each waits: the victories the per-level table's, the
// restart its own 180 s, anything else the plain 15 s. Victories log as "Win".
TEST(AdsManager, EachPlacementWaitsItsOwnGap) {
    struct Case {
        const char* where;
        float since;
        bool shown;
        const char* logged;
    };
    for (Case c : {Case{"victory", 50, false, ""}, Case{"victory", 51, true, "Win"},
                   Case{"victory_next", 50, false, ""}, Case{"victory_next", 51, true, "Win"},
                   Case{"Win", 51, true, "Win"}, Case{"Restart", 51, false, ""},
                   Case{"Restart", 181, true, "Restart"}, Case{"GiftShop", 16, true, "GiftShop"}}) {
        SCOPED_TRACE(std::string(c.where) + " after " + std::to_string(c.since));
        AdsRig rig;
        rig.step(1.5);
        rig.clock = 1000.0;
        rig.policy.lastTimeIntertisal = 1000.0f - c.since;
        EXPECT_EQ(c.shown, rig.policy.ShowInterstitial(c.where, {}));
        EXPECT_EQ(c.shown ? 1 : 0, rig.reporting.count(std::string("dwh inter 10 ") + c.logged));
    }
}

// An interstitial that kept the game in the background for 40 s: the gap counts from the
// return, and the ad's own return shows no app-open ad.
TEST(AdsManager, TheGapCountsFromTheReturnFromTheAd) {
    AdsRig rig;
    rig.store.setInt("OPEN_ADS_ENABLE", 1);
    rig.step(60.0);
    const double shownAt = rig.now();
    ASSERT_TRUE(rig.policy.ShowFullBannerWin());
    rig.step(40.0);
    EXPECT_TRUE(rig.scene.paused()) << "a full-screen ad sends the pause notification";
    ASSERT_TRUE(rig.service.Close());
    EXPECT_FALSE(rig.scene.paused());
    EXPECT_NEAR(rig.policy.lastTimeIntertisal, shownAt + 40.0, 0.05);
    EXPECT_FALSE(rig.policy.isShowInter);
    EXPECT_EQ(0, rig.service.shownCount(AdFormat::AppOpen));
    rig.step(49.0);  // 89 s after the ad started, 49 s after the return
    EXPECT_FALSE(rig.policy.ShowFullBannerWin());
    rig.step(1.2);
    EXPECT_TRUE(rig.policy.ShowFullBannerWin());
}

TEST(AdsManager, NoFillLogsAFailureAndPlayGoesOn) {
    AdsRig rig;
    rig.store.setFloat(tt::platform::AdStandInSettings::kFillRateKey, 0.0f);
    rig.step(60.0);
    bool wentOn = false;
    EXPECT_FALSE(rig.policy.ShowFullBannerWin([&wentOn] { wentOn = true; }));
    EXPECT_TRUE(wentOn);
    EXPECT_EQ(1, rig.reporting.count("Ads_Inter_Fail"));
    EXPECT_EQ(0.0f, rig.policy.lastTimeIntertisal) << "no clock moves";
    EXPECT_FALSE(rig.service.Showing());
}

TEST(AdsManager, BannerOnlyPastItsLevel) {
    for (int level : {3, 4}) {
        SCOPED_TRACE(level);
        AdsRig rig;
        rig.levelUnlock = level;
        rig.step(0.1);
        rig.policy.ShowBanner();
        rig.step(1.5);
        EXPECT_EQ(level > 3, rig.policy.IsBannerShowing());
        EXPECT_EQ(level > 3 ? 100.0f : 0.0f, rig.policy.BannerHeight());
        rig.policy.HideBanner();
        EXPECT_FALSE(rig.policy.IsBannerShowing());
    }
}

// A video pays through its success callback only after the service reported the payout: not
// when none is ready, not when closed early, not when the service does not pay.
TEST(AdsManager, RewardedVideosPayOnlyWhenPaid) {
    struct Case {
        const char* name;
        float fill;
        int pays;
        double closeAfter;  // 0: watched to the end
        bool paid;
    };
    for (Case c : {Case{"watched", 1, 1, 0, true}, Case{"closed early", 1, 1, 2.0, false},
                   Case{"service does not pay", 1, 0, 0, false},
                   Case{"none ready", 0, 1, 0, false}}) {
        SCOPED_TRACE(c.name);
        AdsRig rig;
        rig.store.setFloat(tt::platform::AdStandInSettings::kFillRateKey, c.fill);
        rig.store.setInt(tt::platform::AdStandInSettings::kPaysKey, c.pays);
        rig.step(1.5);
        int success = 0;
        int closed = 0;
        const bool shown = rig.policy.ShowVideoReward([&success] { ++success; }, "X2Coin", 1.0f,
                                                      [&closed] { ++closed; });
        EXPECT_EQ(c.fill > 0, shown);
        if (c.closeAfter > 0) {
            rig.step(c.closeAfter);
            EXPECT_TRUE(rig.service.Close());
        } else {
            rig.step(5.5);
            rig.service.Close();
        }
        rig.step(0.5);
        EXPECT_EQ(c.paid ? 1 : 0, success);
        EXPECT_EQ(1, closed);
        EXPECT_EQ(c.paid ? 1 : 0, rig.reporting.count("Ads_Reward_Earn X2Coin"));
        EXPECT_EQ(c.paid ? 1 : 0, rig.reporting.count("dwh reward 10 X2Coin"));
        EXPECT_EQ(1, rig.reporting.count("Ads_Reward X2Coin"));
        EXPECT_EQ(1, rig.reporting.count("af_rewarded_ad_eligible"));
        EXPECT_EQ(c.fill > 0 ? 0 : 1, rig.reporting.count("Ads_Reward_Fail X2Coin"));
        EXPECT_EQ(c.fill > 0 ? std::vector<std::string>{}
                             : std::vector<std::string>{"video_unavailable"},
                  rig.notices);
        if (c.paid) {
            // And no interstitial for the next 15 s.
            rig.clock = rig.policy.lastTimeVideoReward + 15.0;
            EXPECT_FALSE(rig.policy.ShowFullBanner());
        }
    }
}

}  // namespace
