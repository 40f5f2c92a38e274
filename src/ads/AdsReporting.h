#pragma once

// What the ads report, and where: the analytics events, the attribution events and the
// warehouse records of every ad request. The game wires these to its analytics and tracking
// facades; each does nothing by default, so a test overrides only what it looks at.

#include <string>

#include "platform/engine/adservice/LocalAdService.h"

namespace tt::ads {

class AdsReporting {
public:
    virtual ~AdsReporting() = default;
    // Analytics events.
    virtual void LogShowInterSuccess(int /*levelPlay*/) {}
    virtual void LogShowInterFail(int /*levelPlay*/) {}
    virtual void LogShowReward(int /*levelPlay*/, const std::string& /*purpose*/) {}
    virtual void LogShowRewardSuccess(int /*levelPlay*/, const std::string& /*purpose*/) {}
    virtual void LogShowRewardFail(int /*levelPlay*/, const std::string& /*purpose*/) {}
    virtual void LogEarnReward(int /*levelPlay*/, const std::string& /*purpose*/) {}
    virtual void LogShowOpenAds(int /*levelUnlock*/) {}
    virtual void LogTrackGDPR(bool /*agreed*/) {}
    // "ad_impression" with the impression's network, unit, instance and revenue.
    virtual void LogAdImpression(const platform::AdImpression& /*impression*/) {}
    // Attribution.
    virtual void SendAttribution(const std::string& /*name*/) {}
    virtual void ReportAdRevenue(const platform::AdImpression& /*impression*/) {}
    // Warehouse records.
    virtual void LogAdsInter(int /*levelUnlock*/, const std::string& /*placement*/) {}
    virtual void LogAdsReward(int /*levelUnlock*/, const std::string& /*purpose*/) {}
};

}  // namespace tt::ads
