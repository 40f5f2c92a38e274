/*
 * Drives the ads from the component's frame, pause and resume calls: each update advances the
 * mediation's retry timers, then polls the service and tells the game only what changed since the
 * last poll.
 */
#include "ads/AdsHost.h"

#include <cmath>

#include "ads/AdsManager.h"
#include "ads/AppOpenAdManager.h"
#include "ads/MediationAds.h"
#include "platform/engine/adservice/LocalAdService.h"
#include "platform/engine/time/Time.h"

namespace tt::ads {

void AdsHost::update() {
    if (onFirstFrame) {
        // Moved out and cleared before the call, so it runs once.
        auto first = std::move(onFirstFrame);
        onFirstFrame = {};
        first();
    }
    mediation.Update(time().deltaTime());
    follow();
}

void AdsHost::follow() {
    const bool up = service.Showing();
    if (up != held) {
        held = up;
        if (holdPause) holdPause(up);
    }
    const int pixels = static_cast<int>(std::lround(service.BannerPixels()));
    // lastBanner starts at -1, so the first poll reports even 0.
    if (pixels != lastBanner) {
        lastBanner = pixels;
        if (bannerPixels) bannerPixels(pixels);
    }
}

void AdsHost::onPause() {
    follow();
    mediation.OnApplicationPause(true);
    if (appOpen) appOpen->OnApplicationPause(true);
}

void AdsHost::onResume() {
    policy.OnResume();
    mediation.OnApplicationPause(false);
    if (appOpen) appOpen->OnApplicationPause(false);
    follow();
}

}  // namespace tt::ads
