#pragma once

// When an interstitial, the banner or a rewarded video may be shown, with the logging of every
// request. It never talks to the ad service itself: every show, hide and availability question
// goes to MediationAds. The screens reach it through the ad hooks (InterstitialAds, BannerAds,
// RewardedVideo) it implements.
//
// Its clock is real time since start (the time scale does not slow it; a fixed-step run
// advances it by the step). Settings are read from the store at every use.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ads/AdHooks.h"
#include "ads/AdsReporting.h"
#include "ads/RewardedVideoStandIn.h"

namespace tt::platform {
class KeyValueStore;
}

namespace tt::ads {

class MediationAds;

// The placements the screens name when they ask the interstitial hook. The victory screens
// decide themselves whether a campaign win tries at the victory or at Next
// (SHOW_INTER_CLICK_NEXT); every victory placement waits the per-level gap.
namespace placement {
inline constexpr std::string_view kVictory = "victory";
inline constexpr std::string_view kVictoryNext = "victory_next";
inline constexpr std::string_view kWin = "Win";
inline constexpr std::string_view kRestart = "Restart";
}  // namespace placement

class AdsManager : public InterstitialAds, public BannerAds, public RewardedVideo {
public:
    struct Hooks {
        std::function<double()> clock;     // real seconds since start
        std::function<int()> levelUnlock;  // "LEVEL_UNLOCK"
        std::function<int()> levelPlay;    // the level being played
        std::function<void(std::string_view key)> showNoti;
    };

    AdsManager(platform::KeyValueStore& store, MediationAds& mediation, AdsReporting& reporting,
               Hooks hooks);

    // Settings.
    int MIN_LEVEL_NOT_SHOWINTERTITIAL() const;
    int MIN_LEVEL_NOT_BANNER() const;
    int TIME_SHOWINTERTITIAL_NOT_SHOWINTERTITIAL() const;
    std::string TIME_NOT_SHOWINTERTITIAL_BY_LEVEL() const;
    int TIME_NOT_SHOWINTERTITIAL_RESTARTGAME() const;
    int TIME_SHOWREWARD_NOT_SHOWINTERTITIAL() const;
    int SHOW_INTER_CLICK_NEXT() const;

    // Interstitials. Each returns at once; onClosed runs when the ad closes, or at once when
    // none was shown. True when one was shown.
    bool ShowFullBannerWin(std::function<void()> onClosed = {});
    bool ShowInterRestartGame(std::function<void()> onClosed = {});
    bool ShowFullBanner(std::function<void()> onClosed = {});
    bool ShowFullBannerLimitTime(float minimumGap, const std::string& placementName,
                                 std::function<void()> onClosed = {});
    float GetTimeNotShowInterByLevel(int level);
    void InterSuccess();
    // The table's entries, in order; malformed ones are left out.
    static std::vector<std::pair<int, int>> ParseLevelTable(std::string_view text);

    // Banner. True when one was asked of the adapter.
    bool ShowBanner(std::function<void()> onShow, std::function<void()> onClose);
    bool ShowBannerTop() { return ShowBanner({}, {}); }
    bool ShowBannerBottom() { return ShowBanner({}, {}); }
    void HideBanner() override;
    void DestroyBanner() { HideBanner(); }

    // Rewarded video. success runs only once the service reported the payout; closed runs when
    // the video goes away, or at once when none could be shown. True when one was shown.
    bool ShowVideoReward(std::function<void()> success, std::string_view purpose,
                         float timeScale = 1.0f, std::function<void()> closed = {});

    // The app came back from the background.
    void OnResume();

    // The hooks the screens call.
    bool IsInterstitialReady() const override;
    bool ShowInterstitial(std::string_view where, std::function<void()> onClosed) override;
    void ShowBanner() override { ShowBanner({}, {}); }
    bool IsBannerShowing() const override;
    float BannerHeight() const override;
    using RewardedVideo::ShowRewarded;
    bool ShowRewarded(std::string_view purpose, std::function<void()> onReward,
                      std::function<void()> onClosed = {}) override;

    Hooks hooks;

    float lastTimeIntertisal = 0.0f;
    float lastTimeVideoReward = 0.0f;
    bool isShowInter = false;
    std::optional<std::vector<std::pair<int, int>>> levelTimeShowInter;

private:
    float now() const;
    int levelUnlock() const { return hooks.levelUnlock ? hooks.levelUnlock() : 1; }
    int levelPlay() const { return hooks.levelPlay ? hooks.levelPlay() : 0; }

    platform::KeyValueStore& store;
    MediationAds& mediation;
    AdsReporting& reporting;
};

}  // namespace tt::ads
