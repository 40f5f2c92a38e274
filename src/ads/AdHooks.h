#pragma once

// The interstitial and the banner as the screens ask for them. Until the mediation adapter
// exists the game has none: an interstitial request shows nothing and goes straight on, and
// the banner never shows, so it reserves no space.

#include <functional>
#include <string_view>

namespace tt::ads {

class InterstitialAds {
public:
    virtual ~InterstitialAds() = default;
    virtual bool IsInterstitialReady() const = 0;
    // Shows one for placement if one is ready; onClosed runs when the player is back in the
    // game, or at once when nothing was shown. True when one was shown.
    virtual bool ShowInterstitial(std::string_view placement, std::function<void()> onClosed) = 0;
};

class BannerAds {
public:
    virtual ~BannerAds() = default;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShowing() const = 0;
    // Points the banner takes at the bottom of the screen while it shows; 0 otherwise.
    virtual float BannerHeight() const = 0;
};

class NoInterstitials : public InterstitialAds {
public:
    bool IsInterstitialReady() const override { return false; }
    bool ShowInterstitial(std::string_view, std::function<void()> onClosed) override {
        if (onClosed) onClosed();
        return false;
    }
};

class NoBanner : public BannerAds {
public:
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsBannerShowing() const override { return false; }
    float BannerHeight() const override { return 0.0f; }
};

}  // namespace tt::ads
