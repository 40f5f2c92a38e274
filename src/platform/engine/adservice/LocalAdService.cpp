/*
 * Plays the part of an ad network inside the game: it builds its own ad screens as scene nodes,
 * simulates loading with a timer and a fill rate, and reports the outcome through the callbacks in
 * `events`. A format goes from Load through a countdown in update to finishLoad, which marks it
 * ready or reports no fill; Show then uses up that ready ad. Interstitials and app-open ads share
 * one card, rewarded ads have a video screen, and `current` lets just one of these be up at a
 * time, while the banner runs beside them on its own flags. Create must come first, then Init or
 * InitAppOpen, because Load starts nothing for a format whose side has not been started.
 */
#include "platform/engine/adservice/LocalAdService.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/engine/assets/TextureCache.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/foundation/log/Log.h"
#include "platform/foundation/store/KeyValueStore.h"

namespace tt::platform {

namespace {

// The house ads' art: a wooden card advertising the game's own modes.
constexpr const char* kCardArt =
    "<svg xmlns='http://www.w3.org/2000/svg' width='600' height='860' viewBox='0 0 600 860'>"
    "<rect x='6' y='6' width='588' height='848' rx='42' fill='#6b3d1c' stroke='#3a1e0a' "
    "stroke-width='12'/>"
    "<rect x='34' y='34' width='532' height='792' rx='28' fill='#f6e6c4'/>"
    "<rect x='34' y='34' width='532' height='330' rx='28' fill='#2f6f8f'/>"
    "<g stroke='#fff7e8' stroke-width='8' fill='none'>"
    "<path d='M150 120 V300 a40 40 0 0 0 80 0 V120'/><path d='M260 120 V300 a40 40 0 0 0 80 0 "
    "V120'/><path d='M370 120 V300 a40 40 0 0 0 80 0 V120'/></g>"
    "<path d='M154 230 V300 a36 36 0 0 0 72 0 V230 Z' fill='#e8543a'/>"
    "<path d='M264 180 V300 a36 36 0 0 0 72 0 V180 Z' fill='#f2b230'/>"
    "<path d='M374 260 V300 a36 36 0 0 0 72 0 V260 Z' fill='#4fb061'/>"
    "<rect x='150' y='690' width='300' height='96' rx='48' fill='#4fb061' stroke='#2c7a3a' "
    "stroke-width='6'/></svg>";
// Drawn at 76 by 44, the size of the badge nodes on the card and on the banner; the word "Ad" is a
// separate label on top.
constexpr const char* kBadgeArt =
    "<svg xmlns='http://www.w3.org/2000/svg' width='76' height='44' viewBox='0 0 76 44'>"
    "<rect x='2' y='2' width='72' height='40' rx='10' fill='#ffc857' stroke='#3a1e0a' "
    "stroke-width='3'/></svg>";
// The disc behind the card's countdown. Its 100-unit view box is rasterised at 96 by 96 to match
// its node.
constexpr const char* kRoundArt =
    "<svg xmlns='http://www.w3.org/2000/svg' width='96' height='96' viewBox='0 0 100 100'>"
    "<circle cx='50' cy='50' r='44' fill='#000000' fill-opacity='0.55' stroke='#fff4de' "
    "stroke-width='5'/></svg>";
// Filled solid, unlike the countdown disc, so that the cross stays readable over whatever ad lies
// behind it.
constexpr const char* kCloseArt =
    "<svg xmlns='http://www.w3.org/2000/svg' width='96' height='96' viewBox='0 0 100 100'>"
    "<circle cx='50' cy='50' r='44' fill='#3a1e0a' stroke='#fff4de' stroke-width='5'/>"
    "<path d='M34 34 L66 66 M66 34 L34 66' stroke='#fff4de' stroke-width='9' "
    "stroke-linecap='round'/></svg>";
// A still picture: the only thing that moves on the video screen is the progress bar and its
// caption below.
constexpr const char* kVideoArt =
    "<svg xmlns='http://www.w3.org/2000/svg' width='720' height='420' viewBox='0 0 720 420'>"
    "<defs><linearGradient id='v' x1='0' y1='0' x2='0' y2='1'><stop offset='0' "
    "stop-color='#f2b230'/><stop offset='1' stop-color='#c0532a'/></linearGradient></defs>"
    "<rect width='720' height='420' fill='url(#v)'/>"
    "<g fill='#3a1e0a' fill-opacity='0.25'><circle cx='140' cy='330' r='60'/>"
    "<circle cx='600' cy='90' r='80'/></g>"
    "<path d='M320 150 L420 210 L320 270 Z' fill='#fff7e8'/></svg>";
constexpr const char* kBannerArt =
    "<svg xmlns='http://www.w3.org/2000/svg' width='720' height='100' viewBox='0 0 720 100'>"
    "<rect width='720' height='100' fill='#2b1608'/>"
    "<rect x='0' y='0' width='720' height='6' fill='#ffc857'/>"
    "<g fill='none' stroke='#fff7e8' stroke-width='5'><path d='M620 22 V70 a12 12 0 0 0 24 0 "
    "V22'/><path d='M660 22 V70 a12 12 0 0 0 24 0 V22'/></g>"
    "<path d='M622 50 V70 a10 10 0 0 0 20 0 V50 Z' fill='#e8543a'/>"
    "<path d='M662 36 V70 a10 10 0 0 0 20 0 V36 Z' fill='#4fb061'/></svg>";

// The same cream as #fff4de in the round drawings (255 = ff, 244 = f4, 222 = de); kInk below
// likewise equals their #3a1e0a. Change both forms together.
const Colour kCream = Colour::fromBytes(255, 244, 222);
const Colour kInk = Colour::fromBytes(58, 30, 10);

// `at` is the offset of the node's centre from the anchor point, in canvas units with y upwards,
// so negative values move in from a top or right anchor.
Node& rectNode(Scene& scene, Node& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 at) {
    Node& n = scene.createNode(name, &parent);
    n.addComponent<RectTransform>().place(anchor, size, at);
    return n;
}

// Without a texture cache the Image is still added, just with no texture, so touch handling and
// layout work the same. Decorations leave `catchesTouches` off so that a tap reaches the button
// underneath.
Image& picture(Node& n, TextureCache* textures, const char* key, const char* svg, int w, int h,
               bool catchesTouches = false) {
    auto& image = n.addComponent<Image>();
    if (textures) image.texture = textures->getSvgText(key, svg, w, h);
    image.setRaycastTarget(catchesTouches);
    return image;
}

// Labels never take touches: most of them lie on a button's picture and would otherwise swallow
// its taps.
Text& label(Node& n, float size, Colour colour, bool bold = false) {
    auto& text = n.addComponent<Text>();
    text.fontSize = size;
    text.bold = bold;
    text.setColour(colour);
    text.setRaycastTarget(false);
    text.shrinkToFit = true;
    return text;
}

// The finite test has to come first, since std::clamp would let a NaN through. Negative times
// become 0 and long ones stop at an hour.
float clampSeconds(float v, float fallback) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 3600.0f) : fallback;
}

// A key of the mediation's form: 9 lower-case hexadecimal characters.
bool wellFormedKey(std::string_view key) {
    // The cast matters because isdigit is undefined for negative char values. Upper-case letters
    // are refused.
    return key.size() == 9 && std::all_of(key.begin(), key.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

// These names also end up in the paid impression (as the unit when none was given, and in front of
// "_house"), so renaming one changes what listeners receive.
std::string_view nameOf(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial:
        return "Interstitial";
    case AdFormat::Rewarded:
        return "Rewarded";
    case AdFormat::Banner:
        return "Banner";
    case AdFormat::AppOpen:
        return "AppOpen";
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers can warn
    // when a new format lacks a case.
    return "Interstitial";
}

// Every value is brought into range here, so the code that uses the settings does no checks of its
// own. Without a store the struct's defaults apply.
AdStandInSettings AdStandInSettings::Read(const KeyValueStore* store) {
    AdStandInSettings s;
    if (store == nullptr) return s;
    const float fill = store->getFloat(kFillRateKey, s.fillRate);
    s.fillRate = std::isfinite(fill) ? std::clamp(fill, 0.0f, 1.0f) : 1.0f;
    // Runs after the general rate has been clamped, because that rate is the default for each
    // format. With a general rate of 0.5 and one format set to 0, the other three stay at 0.5.
    for (int k = 0; k < 4; ++k) {
        const float kind = store->getFloat(kKindFillRateKeys[k], s.fillRate);
        s.kindFillRate[k] = std::isfinite(kind) ? std::clamp(kind, 0.0f, 1.0f) : s.fillRate;
    }
    s.loadSeconds = clampSeconds(store->getFloat(kLoadSecondsKey, s.loadSeconds), 1.0f);
    s.closeSeconds = clampSeconds(store->getFloat(kCloseSecondsKey, s.closeSeconds), 5.0f);
    s.videoSeconds = clampSeconds(store->getFloat(kVideoSecondsKey, s.videoSeconds), 5.0f);
    s.pays = store->getInt(kPaysKey, 1) != 0;
    s.autoClose = store->getInt(kAutoCloseKey, 0) != 0;
    const float revenue = store->getFloat(kRevenueKey, static_cast<float>(s.revenue));
    // A negative or non-finite revenue is reported as 0.
    s.revenue = std::isfinite(revenue) && revenue >= 0.0f ? revenue : 0.0;
    return s;
}

// Builds all the ad screens once, hidden, under one root that also carries the service. The
// service keeps handles to the nodes it later switches and looks each one up before use.
LocalAdService& LocalAdService::Create(Scene& scene, TextureCache* textures,
                                       const KeyValueStore* settings) {
    Node& root = scene.createNode("AdService");
    // A high sorting order puts the ads above the game's own canvases of lower order. The service
    // reads this canvas's scale for the banner, so both must stay on the same node.
    root.addComponent<Canvas>().setSortingOrder(200);
    auto& self = root.addComponent<LocalAdService>(settings);
    // The buttons hold a weak reference, so a click that arrives after the service is gone does
    // nothing.
    WeakRef<LocalAdService> weak(&self);
    auto closeButton = [weak] {
        if (auto* service = weak.get()) service->Close();
    };

    // The card of interstitials and app-open ads.
    Node& card = scene.createNode("HouseAdCard", &root);
    card.addComponent<RectTransform>().stretchToParent();
    card.addComponent<Image>().setColour(Colour::fromBytes(8, 6, 10, 230));  // takes every touch
    Node& board = rectNode(scene, card, "Card", {0.5f, 0.5f}, {600, 860}, {0, 0});
    picture(board, textures, "adservice-card", kCardArt, 600, 860, true);
    // The card serves two formats, so the click asks at that moment which one is showing.
    board.addComponent<Button>().onClick.addListener([weak] {
        if (auto* service = weak.get()) service->Click(service->ShowingFormat());
    });
    Node& title = rectNode(scene, board, "Title", {0.5f, 0.5f}, {500, 80}, {0, -20});
    self.cardTitle = &label(title, 50.0f, kInk, true);
    Node& line = rectNode(scene, board, "Line", {0.5f, 0.5f}, {480, 120}, {0, -140});
    Text& lineText = label(line, 32.0f, kInk);
    lineText.wrap = true;
    lineText.setText("Pour, sort and collect new tubes every day.");
    // Centred on the green pill of the card art: the pill runs from y 690 to 786, its middle 738
    // is 308 below the card's middle at 430, hence -308.
    Node& play = rectNode(scene, board, "Play", {0.5f, 0.5f}, {300, 96}, {0, -308});
    label(play, 44.0f, kCream, true).setText("PLAY");
    Node& badge = rectNode(scene, board, "AdBadge", {0.0f, 1.0f}, {76, 44}, {70, -60});
    picture(badge, textures, "adservice-badge", kBadgeArt, 76, 44);
    Node& badgeText = rectNode(scene, badge, "Text", {0.5f, 0.5f}, {70, 40}, {0, 0});
    label(badgeText, 26.0f, kInk, true).setText("Ad");
    Node& countdown = rectNode(scene, board, "Countdown", {1.0f, 1.0f}, {96, 96}, {-60, -60});
    picture(countdown, textures, "adservice-round", kRoundArt, 96, 96);
    Node& countdownText = rectNode(scene, countdown, "Seconds", {0.5f, 0.5f}, {80, 80}, {0, 0});
    self.cardCountdown = &label(countdownText, 46.0f, kCream, true);
    card.setActive(false);
    self.cardNode = card.handle();

    // The rewarded video.
    Node& video = scene.createNode("RewardedVideo", &root);
    video.addComponent<RectTransform>().stretchToParent();
    video.addComponent<Image>().setColour(Colour::fromBytes(8, 6, 10, 245));
    Node& screen = rectNode(scene, video, "Screen", {0.5f, 0.5f}, {720, 420}, {0, 160});
    picture(screen, textures, "adservice-video", kVideoArt, 720, 420, true);
    screen.addComponent<Button>().onClick.addListener([weak] {
        if (auto* service = weak.get()) service->Click(AdFormat::Rewarded);
    });
    Node& track = rectNode(scene, video, "Track", {0.5f, 0.5f}, {600, 22}, {0, -90});
    auto& trackImage = track.addComponent<Image>();
    trackImage.setColour(Colour::fromBytes(60, 34, 16));
    trackImage.setRaycastTarget(false);
    // Same place and size as the track, and created after it so that it is drawn on top; the
    // emptied part of the bar lets the track show through.
    Node& bar = rectNode(scene, video, "Progress", {0.5f, 0.5f}, {600, 22}, {0, -90});
    auto& barImage = bar.addComponent<Image>();
    barImage.setColour(Colour::fromBytes(255, 200, 87));
    barImage.fill = Image::Fill::Horizontal;
    barImage.setRaycastTarget(false);
    self.videoProgress = &barImage;
    Node& caption = rectNode(scene, video, "Caption", {0.5f, 0.5f}, {640, 70}, {0, -180});
    self.videoCaption = &label(caption, 40.0f, kCream);
    video.setActive(false);
    self.videoNode = video.handle();

    // One close button for both, top right of the screen.
    Node& close = rectNode(scene, root, "ButtonClose", {1.0f, 1.0f}, {96, 96}, {-70, -80});
    // A child of the root rather than of either screen, so it has to be raised above the shown
    // screen each time, which refresh does.
    picture(close, textures, "adservice-close", kCloseArt, 96, 96, true);
    close.addComponent<Button>().onClick.addListener(closeButton);
    close.setActive(false);
    self.closeNode = close.handle();

    // The banner strip along the bottom.
    Node& banner = rectNode(scene, root, "Banner", {0.5f, 0.0f}, {720, kBannerUnits},
                            {0, kBannerUnits * 0.5f});
    picture(banner, textures, "adservice-banner", kBannerArt, 720, 100, true);
    banner.addComponent<Button>().onClick.addListener([weak] {
        if (auto* service = weak.get()) service->Click(AdFormat::Banner);
    });
    Node& bannerBadge = rectNode(scene, banner, "AdBadge", {0.0f, 0.5f}, {76, 44}, {54, 0});
    picture(bannerBadge, textures, "adservice-badge", kBadgeArt, 76, 44);
    Node& bannerBadgeText = rectNode(scene, bannerBadge, "Text", {0.5f, 0.5f}, {70, 40}, {0, 0});
    label(bannerBadgeText, 26.0f, kInk, true).setText("Ad");
    Node& bannerLine = rectNode(scene, banner, "Text", {0.0f, 0.5f}, {470, 70}, {340, 0});
    self.bannerText = &label(bannerLine, 32.0f, kCream);
    self.bannerText.get()->setText("Timber Tubes: new wooden skins!");
    banner.setActive(false);
    self.bannerNode = banner.handle();
    return self;
}

// A second call returns true and changes nothing, so the consent given first stays. A malformed
// key leaves the service unstarted, and Load then ignores every format except app-open, which has
// its own switch.
bool LocalAdService::Init(std::string_view appKey, bool consentFlag) {
    if (started) return true;
    if (!wellFormedKey(appKey)) {
        log().warn("Ad service: the app key is not 9 lower-case hexadecimal characters; no ads");
        return false;
    }
    started = true;
    consentGiven = consentFlag;
    log().info("Ad service started (consent {})", consentFlag ? "given" : "refused");
    // Rewarded ads are the only ones loaded unasked, here and again after each one closes; callers
    // request the others.
    Load(AdFormat::Rewarded);
    return true;
}

bool LocalAdService::InitAppOpen() {
    appOpenStarted = true;
    return true;
}

// Setting a key again replaces its value, so each key is stored once.
void LocalAdService::SetMetaData(std::string key, std::string value) {
    for (auto& [k, v] : meta) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    meta.emplace_back(std::move(key), std::move(value));
}

// An unknown key yields a reference to a static empty string, so the result never dangles on a
// miss; a caller cannot tell it from a key stored with an empty value.
const std::string& LocalAdService::metaData(std::string_view key) const {
    static const std::string none;
    for (const auto& [k, v] : meta)
        if (k == key) return v;
    return none;
}

// Starts a simulated request. The ad unit is remembered even if nothing is started, and an empty
// one keeps the previous unit. A format already loading or ready is left alone, so repeated calls
// neither restart the timer nor count as requests.
void LocalAdService::Load(AdFormat format, std::string_view adUnit) {
    const int i = index(format);
    if (!adUnit.empty()) units[i] = std::string(adUnit);
    const bool on = format == AdFormat::AppOpen ? appOpenStarted : started;
    if (!on || loading[i] || ready[i]) return;
    loading[i] = true;
    loadLeft[i] = settings().loadSeconds;
    // With no load time the result arrives inside this call, so the loaded or loadFailed callback
    // can run before Load returns.
    if (loadLeft[i] <= 0.0f) finishLoad(format);
}

bool LocalAdService::IsReady(AdFormat format) const {
    return ready[index(format)];
}

// Throws the ready ad away. For a banner this takes the strip down, but the wish to show it
// remains, so the next filled load brings it back.
void LocalAdService::Discard(AdFormat format) {
    ready[index(format)] = false;
    if (format == AdFormat::Banner) placeBanner();
}

bool LocalAdService::IsLoading(AdFormat format) const {
    return loading[index(format)];
}

// Settles one request. The flags change before the callbacks run, so a listener may call Load or
// Show from inside them. After a miss nothing is retried here; another Load has to ask again.
void LocalAdService::finishLoad(AdFormat format) {
    const int i = index(format);
    loading[i] = false;
    // Fills spread evenly over the requests: the n-th fills when the running share moves on.
    const float rate = settings().fillRateFor(format);
    // Counts finished requests per format. At a rate of 0.5, n = 0 compares floor(0.5) = 0 with 0
    // and misses, n = 1 compares 1 with 0 and fills, so every second request fills. A rate of 1
    // always fills and 0 never does.
    const int n = requests[i]++;
    const bool fills = std::floor(static_cast<double>(n + 1) * rate) >
                       std::floor(static_cast<double>(n) * rate);
    if (!fills) {
        if (auto& e = eventsFor(format); e.loadFailed) e.loadFailed(format, kNoFillCode, "No fill");
        return;
    }
    ready[i] = true;
    if (auto& e = eventsFor(format); e.loaded) e.loaded(format);
    if (format == AdFormat::Banner && bannerWanted) placeBanner();
    // Availability is announced only when it changes; Show clears the flag when it uses up the ad.
    if (format == AdFormat::Rewarded && !rewardedWasAvailable) {
        rewardedWasAvailable = true;
        if (events.rewardedAvailability) events.rewardedAvailability(true);
    }
}

// Gives Interstitial when nothing is showing as well, so the result means something only while
// `current` is set.
AdFormat LocalAdService::ShowingFormat() const {
    switch (current) {
    case Screen::Rewarded:
        return AdFormat::Rewarded;
    case Screen::AppOpen:
        return AdFormat::AppOpen;
    default:
        return AdFormat::Interstitial;
    }
}

// Puts a ready ad on screen. A banner only records the wish and returns whether the strip is up
// now; if not, a later load raises it. For the other formats a refusal reports showFailed and
// returns false, leaving a ready ad ready for another try.
bool LocalAdService::Show(AdFormat format, std::string_view where) {
    if (format == AdFormat::Banner) {
        bannerWanted = true;
        placeBanner();
        return bannerUp;
    }
    const int i = index(format);
    if (!ready[i] || current != Screen::None) {
        if (auto& e = eventsFor(format); e.showFailed)
            e.showFailed(format, ready[i] ? 1 : kNoFillCode,
                              ready[i] ? "Another ad is showing" : "No ad loaded");
        return false;
    }
    // One load pays for one show. This and `current` are set before any callback runs, so a
    // listener that calls Show again is refused instead of stacking a second ad.
    ready[i] = false;
    ++shows[i];
    const AdStandInSettings s = settings();
    current = format == AdFormat::Rewarded ? Screen::Rewarded
              : format == AdFormat::AppOpen ? Screen::AppOpen
                                            : Screen::Interstitial;
    placement = std::string(where);
    elapsed = 0.0f;
    videoDone = false;
    // Fixed for the whole show: a duration changed meanwhile applies from the next ad.
    limit = current == Screen::Rewarded ? s.videoSeconds : s.closeSeconds;
    if (format == AdFormat::Rewarded && rewardedWasAvailable) {
        rewardedWasAvailable = false;
        if (events.rewardedAvailability) events.rewardedAvailability(false);
    }
    // Over the banner too: a full-screen ad covers the whole screen.
    if (Node* n = (current == Screen::Rewarded ? videoNode : cardNode).get()) {
        n->setActive(true);
        n->setAsLastSibling();
    }
    if (Text* t = cardTitle.get())
        t->setText(current == Screen::AppOpen ? "Welcome back!" : "Timber Tubes");
    node().setAsLastSibling();
    // Must follow the raising of the card or video, which would otherwise cover the close button;
    // it also sets the first countdown text before a frame is drawn.
    refresh();
    // The pause notification goes out on the next frame, not from inside the caller (which may
    // itself be handling a resume).
    pendingPause = true;
    log().info("Ad service: {} shown ({})", nameOf(format), placement);
    Events& e = eventsFor(format);
    if (e.opened) e.opened(format);
    if (e.paidImpression) {
        // The impression is a local passed by pointer, valid only during the callback; a listener
        // that needs it later must copy it.
        const AdImpression impression{kNetworkName,
                                      units[i].empty() ? std::string(nameOf(format)) : units[i],
                                      std::string(nameOf(format)) + "_house", placement, "ZZ",
                                      s.revenue};
        e.paidImpression(&impression);
    }
    return true;
}

void LocalAdService::HideBanner() {
    bannerWanted = false;
    placeBanner();
}

bool LocalAdService::BannerShowing() const {
    return bannerUp;
}

// The strip's own height in screen pixels, 0 when it is down. The gap that bottomEdge adds below
// the strip is not included.
float LocalAdService::BannerPixels() const {
    if (!bannerUp) return 0.0f;
    const auto* canvas = node().getComponent<Canvas>();
    return std::round(kBannerUnits * (canvas ? canvas->scaleFactor() : 1.0f));
}

// The one place that decides whether the strip is up: it must be both wanted and loaded. Callers
// change either flag and then call this.
void LocalAdService::placeBanner() {
    Node* n = bannerNode.get();
    bannerUp = bannerWanted && ready[index(AdFormat::Banner)];
    if (n == nullptr) return;
    n->setActive(bannerUp);
    if (!bannerUp) return;
    const auto* canvas = node().getComponent<Canvas>();
    const float scale = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    // bottomEdge gives pixels while the layout uses canvas units: an edge of 60 pixels at scale
    // 1.5 lifts the strip by 40 units. A scale of 0 is replaced by 1 above, which keeps this
    // division valid.
    const float edge = bottomEdge ? std::max(0.0f, bottomEdge()) / scale : 0.0f;
    if (auto* rect = n->getComponent<RectTransform>())
        rect->place({0.5f, 0.0f}, {720, kBannerUnits}, {0, edge + kBannerUnits * 0.5f});
}

bool LocalAdService::closable() const {
    if (current == Screen::None) return false;
    if (current == Screen::Rewarded) return true;  // early, without the reward
    // The small allowance covers float error in the summed frame times, so the button does not
    // come a frame late.
    return elapsed + 1e-4f >= limit;
}

// Returns false and leaves the ad up while its countdown runs, or when nothing is showing.
bool LocalAdService::Close() {
    if (!closable()) return false;
    end();
    return true;
}

// Only reports the click; the ad stays up and its countdown goes on.
void LocalAdService::Click(AdFormat format) {
    if (auto& e = eventsFor(format); e.clicked) e.clicked(format);
}

void LocalAdService::end() {
    // Read before `current` is cleared, since afterwards ShowingFormat would answer Interstitial
    // for every ad.
    const AdFormat format = ShowingFormat();
    log().info("Ad service: {} closed after {:.1f} s", nameOf(format), elapsed);
    current = Screen::None;
    // An ad closed before the next frame must not pause the game after it has gone.
    pendingPause = false;
    for (NodeHandle* h : {&cardNode, &videoNode, &closeNode})
        if (Node* n = h->get()) n->setActive(false);
    // Resumes only a pause this ad made; a scene that was already paused when the ad came up stays
    // paused.
    if (pausedScene) {
        pausedScene = false;
        if (Scene* s = scene()) s->resume();
    }
    // Sent after the screen is down and the scene resumed, so a listener can show the next ad
    // straight away.
    if (auto& e = eventsFor(format); e.closed) e.closed(format);
    // The mediation keeps a rewarded video coming by itself.
    if (format == AdFormat::Rewarded) Load(AdFormat::Rewarded);
}

void LocalAdService::update() {
    // Unscaled time keeps loads and countdowns independent of the game's time scale.
    const float dt = std::max(0.0f, time().unscaledDeltaTime());
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner,
                       AdFormat::AppOpen}) {
        const int i = index(f);
        if (!loading[i]) continue;
        loadLeft[i] -= dt;
        // Sixty fixed steps of 1/60 s add up to a hair under one second in floats.
        if (loadLeft[i] <= 1e-4f) finishLoad(f);
    }
    if (bannerUp) placeBanner();  // follows the screen's size and edge
    if (current == Screen::None) return;
    if (pendingPause) {
        pendingPause = false;
        if (Scene* s = scene(); s && !s->paused()) {
            pausedScene = true;
            s->pause();
        }
    }
    elapsed += dt;
    // The only place a reward is given, once per show because of videoDone. Closing the video
    // earlier ends the show before this point, so nothing is paid.
    if (current == Screen::Rewarded && !videoDone && elapsed + 1e-4f >= limit) {
        videoDone = true;
        if (settings().pays && events.rewarded) events.rewarded("Reward", 1);
    }
    refresh();
    // A rewarded video waits for videoDone because closable is true for it from the start and
    // would close it without the reward. If the reward listener has already closed the ad,
    // closable is false and end does not run twice.
    if (settings().autoClose && (current == Screen::Rewarded ? videoDone : closable())) end();
}

void LocalAdService::refresh() {
    if (current == Screen::None) return;
    if (Node* c = closeNode.get()) {
        c->setActive(closable());
        c->setAsLastSibling();
    }
    const float left = std::max(0.0f, limit - elapsed);
    // Rounds up so that 0 appears only at the end: 4.2 s left shows 5. The small subtraction stops
    // a float remainder such as 3.00005 from showing 4.
    const int whole = static_cast<int>(std::ceil(left - 1e-4f));
    if (current == Screen::Rewarded) {
        // The bar empties as time runs: with a limit of 5 s and 2 s gone it is at 3 / 5 = 0.6. A
        // zero limit gives an empty bar instead of a division by zero.
        if (Image* bar = videoProgress.get()) bar->setFillAmount(limit > 0 ? left / limit : 0.0f);
        if (Text* t = videoCaption.get())
            t->setText(videoDone ? std::string("Reward earned")
                                 : "Reward in " + std::to_string(whole) + " s");
        return;
    }
    if (Text* t = cardCountdown.get()) {
        t->setText(std::to_string(whole));
        // Hides the parent, the round disc, and the number with it, once the close button takes
        // over.
        t->node().parent()->setActive(!closable());
    }
}

}  // namespace tt::platform
