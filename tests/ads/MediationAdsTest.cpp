// The mediation adapter over the local ad service: the consent question asked once, the
// growing retry delays on game time, and payouts that run their callback at most once.

#include <gtest/gtest.h>

#include "AdsRig.h"

namespace {

using tt::platform::AdFormat;
using tt::platform::AdStandInSettings;
using tt::test::AdsRig;

TEST(MediationAds, ConsentIsAskedOnceBeforeAnyAdLoads) {
    for (bool agree : {true, false}) {
        SCOPED_TRACE(agree);
        AdsRig rig(false);
        std::function<void()> yes, no;
        int asked = 0;
        rig.mediation.hooks.askConsent = [&](std::function<void()> a, std::function<void()> d) {
            ++asked;
            yes = std::move(a);
            no = std::move(d);
        };
        rig.step(3.0);
        EXPECT_EQ(1, asked);
        EXPECT_FALSE(rig.service.initialized());
        EXPECT_FALSE(rig.service.IsLoading(AdFormat::Interstitial));
        EXPECT_FALSE(rig.service.IsReady(AdFormat::Rewarded));
        (agree ? yes : no)();
        (agree ? no : yes)();  // a second answer changes nothing
        EXPECT_EQ(agree ? 1 : 0, rig.store.getInt("GDPR_Consent", -1));
        EXPECT_TRUE(rig.service.initialized()) << "declined still starts, without consent";
        EXPECT_EQ(agree, rig.service.consent());
        EXPECT_EQ("false", rig.service.metaData("is_child_directed"));
        EXPECT_TRUE(rig.service.IsLoading(AdFormat::Interstitial));
        EXPECT_TRUE(rig.service.IsLoading(AdFormat::Banner));

        // The next start reads the answer and asks nothing.
        tt::ads::MediationAds again(rig.service, rig.store, rig.reporting, {});
        again.hooks.askConsent = [&](auto, auto) { ++asked; };
        again.CheckConsent();
        EXPECT_EQ(1, asked);
    }
}

// Seven failed loads in a row wait 2, 4, 8, 16, 32, 64 and 64 s of game time; a fill resets
// the count, so the next failure waits 2 s again.
TEST(MediationAds, FailedLoadsRetryAfterGrowingDelays) {
    AdsRig rig;
    rig.store.setFloat(AdStandInSettings::kFillRateKey, 0.0f);
    rig.store.setFloat(AdStandInSettings::kLoadSecondsKey, 0.0f);
    std::vector<double> failures;
    int seen = 0;
    auto watch = [&](double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            rig.scene.frame(tt::test::kStep);
            if (rig.mediation.interstitialRetryAttempt != seen) {
                seen = rig.mediation.interstitialRetryAttempt;
                if (seen > 0) failures.push_back(rig.scene.time().time());
            }
        }
    };
    watch(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
    ASSERT_EQ(8u, failures.size());
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(expected[i], failures[i + 1] - failures[i], 1.5 / 60.0) << "retry " << i + 1;
    // The banner keeps its own count the same way.
    EXPECT_EQ(8, rig.mediation.bannerRetryAttempt);

    rig.store.setFloat(AdStandInSettings::kFillRateKey, 1.0f);
    watch(65);
    EXPECT_EQ(0, rig.mediation.interstitialRetryAttempt);
    EXPECT_TRUE(rig.mediation.IsInterstitialReady());
    EXPECT_EQ(1, rig.reporting.count("af_inters_api_called"));

    // Shown and closed: the reload fails again, and waits 2 s.
    rig.store.setFloat(AdStandInSettings::kFillRateKey, 0.0f);
    failures.clear();
    ASSERT_TRUE(rig.mediation.ShowInterstitial({}, "Win"));
    rig.step(6);
    ASSERT_TRUE(rig.service.Close());
    const double closedAt = rig.scene.time().time();
    watch(2.5);
    ASSERT_EQ(2u, failures.size());
    EXPECT_NEAR(closedAt, failures[0], 1.5 / 60.0);
    EXPECT_NEAR(2.0, failures[1] - failures[0], 1.5 / 60.0);
}

// A reload stops the pending retry: it neither fires later nor counts twice.
TEST(MediationAds, AReloadStopsThePendingRetry) {
    AdsRig rig;
    rig.store.setFloat(AdStandInSettings::kFillRateKey, 0.0f);
    rig.step(1.5);  // the first load failed: a retry in 2 s
    ASSERT_EQ(1, rig.mediation.interstitialRetryAttempt);
    ASSERT_TRUE(rig.mediation.interstitialRetryRoutine);
    rig.store.setFloat(AdStandInSettings::kFillRateKey, 1.0f);
    rig.mediation.LoadInterstitial();
    EXPECT_FALSE(rig.mediation.interstitialRetryRoutine);
    rig.step(1.2);  // filled
    ASSERT_TRUE(rig.mediation.IsInterstitialReady());
    EXPECT_EQ(0, rig.mediation.interstitialRetryAttempt);
    rig.step(5.0);  // past the old retry time: nothing more happens
    EXPECT_FALSE(rig.mediation.interstitialRetryRoutine);
    EXPECT_EQ(1, rig.reporting.count("af_inters_api_called"));
}

// A second payout for the same show runs nothing, and a payout after the video was closed
// (or for a later video) never runs a stale callback.
TEST(MediationAds, APayoutRunsItsCallbackAtMostOnce) {
    AdsRig rig;
    rig.step(1.5);
    int first = 0;
    ASSERT_TRUE(rig.mediation.ShowRewardedVideo([&first] { ++first; }));
    rig.service.events.rewarded("Reward", 1);
    rig.service.events.rewarded("Reward", 1);
    EXPECT_EQ(1, first);
    rig.step(0.2);
    rig.service.Close();
    rig.step(1.5);  // the next video has loaded

    int second = 0;
    ASSERT_TRUE(rig.mediation.ShowRewardedVideo([&second] { ++second; }));
    rig.step(1.0);
    rig.service.Close();  // early: no payout
    rig.service.events.rewarded("Reward", 1);  // a late report of the closed video
    EXPECT_EQ(0, second);
    EXPECT_EQ(1, first);
    EXPECT_FALSE(rig.mediation.rewardedPending());
}

TEST(MediationAds, ImpressionsReportTheirRevenue) {
    AdsRig rig;
    rig.step(1.5);
    rig.service.events.paidImpression(nullptr);  // no data: nothing is sent
    EXPECT_EQ(0, rig.reporting.count("ad_impression Interstitial"));
    ASSERT_TRUE(rig.mediation.ShowInterstitial({}, "Win"));
    EXPECT_EQ(1, rig.reporting.count("ad_impression Interstitial"));
    EXPECT_TRUE(rig.markedPause) << "the coming return is the ad's";
    EXPECT_EQ(1, rig.reporting.count("af_inters_displayed"));
}

// A kind's own fill share overrides the shared one; a kind without its own follows the shared.
TEST(MediationAds, EachKindFillsByItsOwnShareOrTheSharedOne) {
    struct Case {
        const char* name;
        float shared;
        std::vector<std::pair<AdFormat, float>> own;
        bool interstitial, rewarded, banner, appOpen;
    };
    const std::vector<Case> cases = {
        {"shared fills", 1.0f, {}, true, true, true, true},
        {"shared empty", 0.0f, {}, false, false, false, false},
        {"videos alone", 0.0f, {{AdFormat::Rewarded, 1.0f}}, false, true, false, false},
        {"all but interstitials and app-open", 1.0f,
         {{AdFormat::Interstitial, 0.0f}, {AdFormat::AppOpen, -3.0f}}, false, true, true, false},
        {"banner over 1 is 1", 0.0f, {{AdFormat::Banner, 7.0f}}, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsRig rig;
        rig.store.setFloat(AdStandInSettings::kFillRateKey, c.shared);
        for (const auto& [format, share] : c.own)
            rig.store.setFloat(AdStandInSettings::kKindFillRateKeys[static_cast<int>(format)],
                               share);
        rig.step(0.1);
        rig.service.Load(AdFormat::AppOpen);
        rig.step(1.5);
        EXPECT_EQ(c.interstitial, rig.service.IsReady(AdFormat::Interstitial));
        EXPECT_EQ(c.rewarded, rig.service.IsReady(AdFormat::Rewarded));
        EXPECT_EQ(c.banner, rig.service.IsReady(AdFormat::Banner));
        EXPECT_EQ(c.appOpen, rig.service.IsReady(AdFormat::AppOpen));
    }
}

}  // namespace
