// App-open ads on return from the background: off by default, only after a long enough
// pause, never after the game's own ads, never with an old ad, never two at once.

#include <gtest/gtest.h>

#include "AdsRig.h"

namespace {

using tt::platform::AdFormat;
using tt::test::AdsRig;

// The app goes to the background for `seconds` of wall time and comes back.
void background(AdsRig& rig, int seconds) {
    rig.scene.pause();
    rig.utc += std::chrono::seconds(seconds);
    rig.scene.resume();
    rig.step(0.1);
}

TEST(AppOpenAdManager, ShownOnlyAfterALongEnoughPause) {
    struct Case {
        int enable;
        int seconds;
        bool shown;
    };
    for (Case c : {Case{0, 60, false}, Case{1, 8, false}, Case{1, 10, false}, Case{1, 11, true}}) {
        SCOPED_TRACE(std::to_string(c.enable) + " after " + std::to_string(c.seconds) + " s");
        AdsRig rig;
        rig.store.setInt("OPEN_ADS_ENABLE", c.enable);
        rig.step(2.0);
        EXPECT_EQ(1, rig.store.getInt("COUNT_OPEN_GAME"));
        EXPECT_EQ(c.enable == 1, rig.service.IsReady(AdFormat::AppOpen)) << "loaded only when on";
        rig.step(20.0);
        background(rig, c.seconds);
        EXPECT_EQ(c.shown ? 1 : 0, rig.service.shownCount(AdFormat::AppOpen));
        if (!c.shown) continue;
        EXPECT_TRUE(rig.appOpen.isShowingAd);
        EXPECT_EQ(1, rig.reporting.count("Ads_Open"));
        EXPECT_EQ(1, rig.reporting.count("af_app_opened"));
        // Another return while it shows shows no second one.
        background(rig, 30);
        EXPECT_EQ(1, rig.service.shownCount(AdFormat::AppOpen));
        rig.step(6.0);
        ASSERT_TRUE(rig.service.Close());
        EXPECT_FALSE(rig.appOpen.isShowingAd);
        rig.step(1.5);
        EXPECT_TRUE(rig.service.IsReady(AdFormat::AppOpen)) << "the next one loads";
    }
}

// The return from an interstitial or a rewarded video is the game's own: no app-open ad then,
// and the next ordinary return may show one.
TEST(AppOpenAdManager, NeverAfterTheGamesOwnAds) {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        SCOPED_TRACE(tt::platform::nameOf(format));
        AdsRig rig;
        rig.store.setInt("OPEN_ADS_ENABLE", 1);
        rig.step(2.0);
        const bool shown = format == AdFormat::Interstitial
                               ? rig.mediation.ShowInterstitial({}, "Win")
                               : rig.mediation.ShowRewardedVideo({});
        ASSERT_TRUE(shown);
        rig.step(0.1);
        ASSERT_TRUE(rig.scene.paused());
        rig.utc += std::chrono::seconds(40);
        rig.step(6.0);
        ASSERT_TRUE(rig.service.Close());
        rig.step(0.1);
        EXPECT_EQ(0, rig.service.shownCount(AdFormat::AppOpen));
        EXPECT_FALSE(tt::ads::AppOpenAdManager::isJustPauseByMediation);
        background(rig, 20);
        EXPECT_EQ(1, rig.service.shownCount(AdFormat::AppOpen));
    }
}

TEST(AppOpenAdManager, AnAdLoadedFiveHoursAgoIsNotShown) {
    AdsRig rig;
    rig.store.setInt("OPEN_ADS_ENABLE", 1);
    rig.step(2.0);
    ASSERT_TRUE(rig.service.IsReady(AdFormat::AppOpen));
    background(rig, 5 * 3600);
    EXPECT_EQ(0, rig.service.shownCount(AdFormat::AppOpen));
}

TEST(AppOpenAdManager, TheStoreLinkSkipsTheComingReturn) {
    AdsRig rig;
    rig.store.setInt("OPEN_ADS_ENABLE", 1);
    rig.step(2.0);
    tt::ads::AppOpenAdManager::MarkPauseByMediation();
    background(rig, 60);
    EXPECT_EQ(0, rig.service.shownCount(AdFormat::AppOpen));
    background(rig, 60);
    EXPECT_EQ(1, rig.service.shownCount(AdFormat::AppOpen));
}

}  // namespace
