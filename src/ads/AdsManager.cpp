/*
 * Decides by unlocked level and elapsed seconds whether an ad may be shown, and passes permitted
 * requests to the mediation. The interstitial entry points differ in the minimum gap and placement
 * name they pick, and all end in ShowFullBannerLimitTime. That method compares two timestamps,
 * which callbacks given to the mediation write when an interstitial is about to show and when a
 * reward is paid. Those callbacks hold this, so the manager must outlive any pending ad.
 */
#include "ads/AdsManager.h"

#include <charconv>
#include <cmath>

#include "ads/MediationAds.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/store/KeyValueStore.h"

namespace tt::ads {

namespace {

std::string_view trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// A whole number above 0, and nothing else.
std::optional<int> positive(std::string_view s) {
    s = trim(s);
    int value = 0;
    // from_chars calls a partial parse a success, so the end pointer is compared too: "15s" parses
    // 15 and stops at the s. A number too large for int comes back as an error.
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || error != std::errc() || end != s.data() + s.size() || value <= 0)
        return std::nullopt;
    return value;
}

}  // namespace

AdsManager::AdsManager(platform::KeyValueStore& store, MediationAds& mediation,
                       AdsReporting& reporting, Hooks hooks)
    : hooks(std::move(hooks)), store(store), mediation(mediation), reporting(reporting) {}

int AdsManager::MIN_LEVEL_NOT_SHOWINTERTITIAL() const {
    return store.getInt("MIN_LEVEL_NOT_SHOWINTERTITIAL", 3);
}
int AdsManager::MIN_LEVEL_NOT_BANNER() const {
    return store.getInt("MIN_LEVEL_NOT_BANNER", 3);
}
int AdsManager::TIME_SHOWINTERTITIAL_NOT_SHOWINTERTITIAL() const {
    return store.getInt("TIME_SHOWINTERTITIAL_NOT_SHOWINTERTITIAL", 15);
}
std::string AdsManager::TIME_NOT_SHOWINTERTITIAL_BY_LEVEL() const {
    return store.getText("TIME_NOT_SHOWINTERTITIAL_BY_LEVEL", "1-50,15-50");
}
int AdsManager::TIME_NOT_SHOWINTERTITIAL_RESTARTGAME() const {
    return store.getInt("TIME_NOT_SHOWINTERTITIAL_RESTARTGAME", 180);
}
int AdsManager::TIME_SHOWREWARD_NOT_SHOWINTERTITIAL() const {
    return store.getInt("TIME_SHOWREWARD_NOT_SHOWINTERTITIAL", 15);
}
int AdsManager::SHOW_INTER_CLICK_NEXT() const {
    return store.getInt("SHOW_INTER_CLICK_NEXT", 1);
}

float AdsManager::now() const {
    // A missing clock or a non-finite reading counts as 0 seconds, so the gap checks always
    // compare finite numbers.
    const double t = hooks.clock ? hooks.clock() : 0.0;
    return std::isfinite(t) ? static_cast<float>(t) : 0.0f;
}

bool AdsManager::ShowFullBannerWin(std::function<void()> onClosed) {
    return ShowFullBannerLimitTime(GetTimeNotShowInterByLevel(levelUnlock()), "Win",
                                   std::move(onClosed));
}

bool AdsManager::ShowInterRestartGame(std::function<void()> onClosed) {
    return ShowFullBannerLimitTime(static_cast<float>(TIME_NOT_SHOWINTERTITIAL_RESTARTGAME()),
                                   "Restart", std::move(onClosed));
}

bool AdsManager::ShowFullBanner(std::function<void()> onClosed) {
    return ShowFullBannerLimitTime(static_cast<float>(TIME_SHOWINTERTITIAL_NOT_SHOWINTERTITIAL()),
                                   "Win", std::move(onClosed));
}

bool AdsManager::ShowFullBannerLimitTime(float minimumGap, const std::string& placementName,
                                         std::function<void()> onClosed) {
    // Runs the caller's continuation before returning false, so a screen waiting on onClosed goes
    // on. It holds onClosed by reference and must not be used after the move below.
    auto skip = [&onClosed] {
        if (onClosed) onClosed();
        return false;
    };
    const int level = levelUnlock();
    // The limit itself is still refused: with the default of 3, the first interstitial can come at
    // level 4.
    if (level <= MIN_LEVEL_NOT_SHOWINTERTITIAL()) return skip();
    const float t = now();
    // Both timestamps start at 0, so the start of the run counts like a shown ad: with a gap of
    // 15, a request at 15.0 s is refused and one at 15.1 s passes.
    if (t - lastTimeIntertisal <= minimumGap) return skip();
    if (t - lastTimeVideoReward <= static_cast<float>(TIME_SHOWREWARD_NOT_SHOWINTERTITIAL()))
        return skip();
    reporting.SendAttribution("af_inters_ad_eligible");
    // The mediation runs this callback just before it shows the ad, so the gap restarts there and
    // not at the close. A request refused by the mediation leaves the gap untouched. The level is
    // the one checked above.
    return mediation.ShowInterstitial(
        [this, level, placementName] {
            InterSuccess();
            reporting.LogAdsInter(level, placementName);
        },
        placementName, std::move(onClosed));
}

// Entries are split at commas and blanks are trimmed: "1-50, 15-30,x,3-4-5" gives (1,50) and
// (15,30). An empty text makes one pass with an empty entry and yields no pairs.
std::vector<std::pair<int, int>> AdsManager::ParseLevelTable(std::string_view text) {
    std::vector<std::pair<int, int>> pairs;
    text = trim(text);
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = trim(text.substr(0, comma));
        const std::size_t dash = entry.find('-');
        // Exactly two parts: a second dash (or a sign) makes it malformed.
        if (dash != std::string_view::npos && entry.find('-', dash + 1) == std::string_view::npos) {
            const auto from = positive(entry.substr(0, dash));
            const auto seconds = positive(entry.substr(dash + 1));
            if (from && seconds) pairs.emplace_back(*from, *seconds);
        }
        if (comma == std::string_view::npos) break;
        text = text.substr(comma + 1);
    }
    return pairs;
}

float AdsManager::GetTimeNotShowInterByLevel(int level) {
    // Parsed on the first call and kept while levelTimeShowInter is set; the fallback gap below is
    // read from the store on each call.
    if (!levelTimeShowInter) levelTimeShowInter = ParseLevelTable(TIME_NOT_SHOWINTERTITIAL_BY_LEVEL());
    float result = static_cast<float>(TIME_SHOWINTERTITIAL_NOT_SHOWINTERTITIAL());
    int best = -1;
    for (const auto& [from, seconds] : *levelTimeShowInter) {
        // The highest start not above the level wins, whatever the table's order, and among equal
        // starts the first stays. With "1-50,15-30", level 14 gives 50 and level 20 gives 30. With
        // no match the plain gap remains.
        if (level >= from && from > best) {
            result = static_cast<float>(seconds);
            best = from;
        }
    }
    return result;
}

void AdsManager::InterSuccess() {
    lastTimeIntertisal = now();
    isShowInter = true;
}

void AdsManager::OnResume() {
    // Only the first return after an interstitial restarts the gap, so time spent away during the
    // ad does not count towards it. Other returns leave the timestamp alone.
    if (!isShowInter) return;
    lastTimeIntertisal = now();
    isShowInter = false;
}

bool AdsManager::ShowBanner(std::function<void()> onShow, std::function<void()> onClose) {
    // On refusal neither callback is kept or run.
    if (levelUnlock() <= MIN_LEVEL_NOT_BANNER()) return false;
    mediation.ShowBannerAd(std::move(onShow), std::move(onClose));
    return true;
}

void AdsManager::HideBanner() {
    mediation.HideBannerAd();
}

bool AdsManager::ShowVideoReward(std::function<void()> success, std::string_view purposeName,
                                 float /*timeScale*/, std::function<void()> closed) {
    // Copied because the reward callback uses it later, when the caller's view may no longer be
    // valid.
    const std::string purpose(purposeName);
    // A second tap while the video plays is the same request, not a failed one.
    if (mediation.FullScreenShowing()) return false;
    reporting.SendAttribution("af_rewarded_ad_eligible");
    reporting.LogShowReward(levelPlay(), purpose);
    if (!mediation.IsRewardedVideoAvailable()) {
        reporting.LogShowRewardFail(levelPlay(), purpose);
        if (hooks.showNoti) hooks.showNoti("video_unavailable");
        if (closed) closed();
        return false;
    }
    reporting.LogShowRewardSuccess(levelPlay(), purpose);
    return mediation.ShowRewardedVideo(
        [this, purpose, success = std::move(success)] {
            // The gap after a reward runs from the payout, not from the video's close. The levels
            // are read at this moment, and the last record is made after success has run, so it
            // sees a level that success unlocked.
            lastTimeVideoReward = now();
            reporting.LogEarnReward(levelPlay(), purpose);
            if (success) success();
            reporting.LogAdsReward(levelUnlock(), purpose);
        },
        std::move(closed));
}

bool AdsManager::IsInterstitialReady() const {
    return mediation.IsInterstitialReady();
}

bool AdsManager::ShowInterstitial(std::string_view where, std::function<void()> onClosed) {
    // The victory placements share the per-level gap and are all recorded as "Win". An unlisted
    // name gets the plain gap and is recorded as given.
    if (where == placement::kVictory || where == placement::kVictoryNext ||
        where == placement::kWin)
        return ShowFullBannerWin(std::move(onClosed));
    if (where == placement::kRestart) return ShowInterRestartGame(std::move(onClosed));
    return ShowFullBannerLimitTime(static_cast<float>(TIME_SHOWINTERTITIAL_NOT_SHOWINTERTITIAL()),
                                   std::string(where), std::move(onClosed));
}

bool AdsManager::IsBannerShowing() const {
    return mediation.IsBannerShowing();
}

float AdsManager::BannerHeight() const {
    return IsBannerShowing() ? platform::LocalAdService::kBannerUnits : 0.0f;
}

bool AdsManager::ShowRewarded(std::string_view purpose, std::function<void()> onReward,
                              std::function<void()> onClosed) {
    return ShowVideoReward(std::move(onReward), purpose, 1.0f, std::move(onClosed));
}

}  // namespace tt::ads
