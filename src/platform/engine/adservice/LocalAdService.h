#pragma once

// The ad network on the desktop: a local, deterministic stand-in for the mediation service and
// the app-open network. Its ads are real overlays drawn above the game: a house-ad card for
// interstitials and app-open ads (closable once its countdown ends), a video with a countdown
// for rewarded ads, and a strip along the bottom of the screen for the banner.
//
// Fill, load time, payouts and closing are settings in the key-value store, read at every load
// and show, so tests and designers can walk the no-fill and unpaid paths:
//   ADS_STANDIN_FILL_RATE     share of loads that fill, 0..1 (default 1); spread evenly, no
//                             randomness: 0.5 fills every second load
//   ADS_STANDIN_FILL_RATE_INTERSTITIAL, _REWARDED, _BANNER, _APP_OPEN
//                             the share for that kind alone (default: the share above), e.g.
//                             videos that fill while every other kind stays empty
//   ADS_STANDIN_LOAD_SECONDS  real seconds a load takes (default 1)
//   ADS_STANDIN_CLOSE_SECONDS real seconds before a card's close button shows (default 5)
//   ADS_STANDIN_VIDEO_SECONDS real seconds of a rewarded video (default 5)
//   ADS_STANDIN_PAYS          1: a video watched to the end reports its payout (default 1)
//   ADS_STANDIN_AUTO_CLOSE    1: every ad closes itself as soon as it can be closed (default 0)
//   ADS_STANDIN_REVENUE       revenue of one impression in USD (default 0.002)
// Times count real (unscaled) frame time, so a fixed-step run repeats exactly.
//
// A full-screen ad sends the scene the pause notification on the frame after it opens and the
// resume notification when it closes, as a phone does when an ad's activity covers the game.
// Events are delivered on the main thread, from inside the calls and update().

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/render/Image.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"

namespace tt::platform {

class KeyValueStore;
class Scene;
class TextureCache;

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };
std::string_view nameOf(AdFormat format);

// One paid impression as the network reports it.
struct AdImpression {
    std::string adNetwork;
    std::string adUnit;
    std::string instanceName;
    std::string placement;
    std::string country;
    double revenue = 0.0;  // USD
};

struct AdStandInSettings {
    static constexpr const char* kFillRateKey = "ADS_STANDIN_FILL_RATE";
    static constexpr const char* kLoadSecondsKey = "ADS_STANDIN_LOAD_SECONDS";
    static constexpr const char* kCloseSecondsKey = "ADS_STANDIN_CLOSE_SECONDS";
    static constexpr const char* kVideoSecondsKey = "ADS_STANDIN_VIDEO_SECONDS";
    static constexpr const char* kPaysKey = "ADS_STANDIN_PAYS";
    static constexpr const char* kAutoCloseKey = "ADS_STANDIN_AUTO_CLOSE";
    static constexpr const char* kRevenueKey = "ADS_STANDIN_REVENUE";
    // The per-kind shares, by AdFormat.
    static constexpr const char* kKindFillRateKeys[4] = {
        "ADS_STANDIN_FILL_RATE_INTERSTITIAL", "ADS_STANDIN_FILL_RATE_REWARDED",
        "ADS_STANDIN_FILL_RATE_BANNER", "ADS_STANDIN_FILL_RATE_APP_OPEN"};

    float fillRate = 1.0f;
    float kindFillRate[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float loadSeconds = 1.0f;
    float closeSeconds = 5.0f;
    float videoSeconds = 5.0f;
    bool pays = true;
    bool autoClose = false;
    double revenue = 0.002;

    float fillRateFor(AdFormat format) const { return kindFillRate[static_cast<int>(format)]; }

    // Out-of-range values are clamped (a negative time is 0, a fill rate stays in 0..1).
    static AdStandInSettings Read(const KeyValueStore* store);
};

class LocalAdService : public Component {
public:
    static constexpr const char* kNetworkName = "TimberHouseAds";
    // Canvas units of the banner strip (720 wide, like the screens).
    static constexpr float kBannerUnits = 100.0f;
    static constexpr int kNoFillCode = 509;

    struct Events {
        std::function<void(AdFormat)> loaded;
        std::function<void(AdFormat, int code, const std::string& description)> loadFailed;
        std::function<void(AdFormat)> opened;  // a full-screen ad is on screen
        std::function<void(AdFormat, int code, const std::string& description)> showFailed;
        std::function<void(AdFormat)> closed;
        std::function<void(AdFormat)> clicked;
        std::function<void(bool available)> rewardedAvailability;
        std::function<void(const std::string& rewardName, int amount)> rewarded;  // paid out
        // Null when the impression came without its data.
        std::function<void(const AdImpression*)> paidImpression;
    };

    // Builds the overlays (hidden) on a canvas of their own above every screen. settings may
    // be null (the defaults).
    static LocalAdService& Create(Scene& scene, TextureCache* textures,
                                  const KeyValueStore* settings);

    explicit LocalAdService(const KeyValueStore* settings) : store(settings) {}

    // Starts the network. The key is checked for its form, never logged. Rewarded videos load
    // by themselves from now on; the other formats load when asked.
    bool Init(std::string_view appKey, bool consent);
    bool initialized() const { return started; }
    // The app-open network starts on its own; true once it is ready.
    bool InitAppOpen();
    bool consent() const { return consentGiven; }
    void SetConsent(bool consent) { consentGiven = consent; }
    void SetMetaData(std::string key, std::string value);
    const std::string& metaData(std::string_view key) const;

    // Starts a load unless one is running or an ad of that format is ready. adUnit: the
    // network's unit id, when the format has one (it names the impression's unit).
    void Load(AdFormat format, std::string_view adUnit = {});
    bool IsReady(AdFormat format) const;
    // Drops a ready ad (an expired one) so the next load fetches a new one.
    void Discard(AdFormat format);
    bool IsLoading(AdFormat format) const;
    // Full-screen formats: shows the ready ad (false, with showFailed, when none is ready or
    // another full-screen ad is up). Banner: displays the strip now or as soon as it loads.
    bool Show(AdFormat format, std::string_view placement = {});
    void HideBanner();
    bool BannerShowing() const;
    // Screen pixels the strip takes at the bottom while it shows; 0 otherwise.
    float BannerPixels() const;
    // Where the screen's usable bottom edge is, in screen pixels (a home bar's inset): the
    // strip sits on it.
    std::function<float()> bottomEdge;

    // The full-screen ad on screen, if any.
    bool Showing() const { return current != Screen::None; }
    AdFormat ShowingFormat() const;
    // The player's close button: true when the ad on screen could be closed now.
    bool Close();
    // A tap on the ad itself (its call to action).
    void Click(AdFormat format);
    // The app's pause as the network hears it.
    void SetPause(bool paused) { appPaused = paused; }
    bool pauseSeen() const { return appPaused; }

    int shownCount(AdFormat format) const { return shows[index(format)]; }
    // Seconds the ad on screen has been up (real time).
    float showingFor() const { return elapsed; }

    // The mediation's events, and those of the app-open network (AppOpen ads only).
    Events events;
    Events appOpenEvents;

protected:
    void update() override;

private:
    enum class Screen { None, Interstitial, Rewarded, AppOpen };
    static int index(AdFormat f) { return static_cast<int>(f); }
    bool closable() const;
    void finishLoad(AdFormat format);
    void refresh();
    void placeBanner();
    void end();
    Events& eventsFor(AdFormat f) { return f == AdFormat::AppOpen ? appOpenEvents : events; }
    AdStandInSettings settings() const { return AdStandInSettings::Read(store); }

    const KeyValueStore* store;
    bool started = false;
    bool appOpenStarted = false;
    bool consentGiven = false;
    std::vector<std::pair<std::string, std::string>> meta;
    bool ready[4] = {false, false, false, false};
    bool loading[4] = {false, false, false, false};
    float loadLeft[4] = {0, 0, 0, 0};
    int requests[4] = {0, 0, 0, 0};
    int shows[4] = {0, 0, 0, 0};
    std::string units[4];
    bool bannerWanted = false;
    bool bannerUp = false;
    bool appPaused = false;
    bool pendingPause = false;
    bool pausedScene = false;  // the scene was paused by the ad on screen
    Screen current = Screen::None;
    std::string placement;
    float elapsed = 0.0f;
    float limit = 0.0f;  // card: seconds to the close button; video: its length
    bool videoDone = false;
    bool rewardedWasAvailable = false;

    NodeHandle cardNode, videoNode, bannerNode, closeNode;
    WeakRef<Text> cardTitle, cardCountdown, videoCaption, bannerText;
    WeakRef<Image> videoProgress;
};

}  // namespace tt::platform
