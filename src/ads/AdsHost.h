#pragma once

// The ads' place in the frame loop: the adapter's retry routines on game time, the pause and
// resume notifications for the three managers, and what the game must know while an ad shows
// (the pause owners are held under a full-screen ad; the banner's height is kept clear).

#include <functional>

#include "platform/engine/scene/Component.h"

namespace tt::platform {
class LocalAdService;
}

namespace tt::ads {

class AdsManager;
class AppOpenAdManager;
class MediationAds;

class AdsHost : public platform::Component {
public:
    AdsHost(platform::LocalAdService& service, MediationAds& mediation, AdsManager& policy,
            AppOpenAdManager* appOpen)
        : service(service), mediation(mediation), policy(policy), appOpen(appOpen) {}

    // Runs once, in the first frame's update (after every component's start).
    std::function<void()> onFirstFrame;
    // Held while a full-screen ad is up.
    std::function<void(bool held)> holdPause;
    // The banner's screen pixels at the bottom, whenever they change.
    std::function<void(int pixels)> bannerPixels;

protected:
    void update() override;
    void onPause() override;
    void onResume() override;

private:
    void follow();

    platform::LocalAdService& service;
    MediationAds& mediation;
    AdsManager& policy;
    AppOpenAdManager* appOpen;
    bool held = false;
    int lastBanner = -1;
};

}  // namespace tt::ads
