#pragma once

// Rewarded videos until the mediation adapter exists: a full-screen overlay with a countdown
// that pays out when it reaches zero and can be closed early without a reward. It counts real
// (unscaled) frame time, so with a fixed step it ends on the same frame every run; tests can
// also finish or close it by hand.

#include <functional>
#include <string>
#include <string_view>

#include "core/GameTypes.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Component.h"

namespace tt::platform {
class Node;
class Scene;
class TextureCache;
}  // namespace tt::platform

namespace tt::ads {

using core::nameOf;
using core::RewardFor;

// What the screens ask of a rewarded video. onReward runs only for a video watched to the end;
// onClosed runs whenever the overlay goes away (after onReward when there is one).
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    // purpose: a RewardFor or TypeBuff name ("SkipLevel", "Hint"). False (nothing shown,
    // nothing paid) when a video is already playing.
    virtual bool ShowRewarded(std::string_view purpose, std::function<void()> onReward,
                              std::function<void()> onClosed = {}) = 0;
    bool ShowRewarded(RewardFor purpose, std::function<void()> onReward,
                      std::function<void()> onClosed = {}) {
        return ShowRewarded(nameOf(purpose), std::move(onReward), std::move(onClosed));
    }
};

class RewardedVideoStandIn : public platform::Component, public RewardedVideo {
public:
    static constexpr float kDefaultSeconds = 5.0f;

    explicit RewardedVideoStandIn(float seconds) : seconds(seconds) {}

    // Builds the overlay (hidden) under parent, which should be a canvas drawn above the screens.
    static RewardedVideoStandIn& Create(platform::Scene& scene, platform::Node& parent,
                                        platform::TextureCache* textures,
                                        float seconds = kDefaultSeconds);

    using RewardedVideo::ShowRewarded;
    bool ShowRewarded(std::string_view purpose, std::function<void()> onReward,
                      std::function<void()> onClosed = {}) override;
    // The player's close button: no reward.
    void CloseEarly();
    // Jumps to the end and pays (tests, and the end of the countdown).
    void Finish();

    bool showing() const { return isShowing; }
    float remaining() const { return secondsLeft; }
    const std::string& purpose() const { return current; }
    int shownCount() const { return shown; }
    int paidCount() const { return paid; }

    float seconds;
    // Caption under the countdown, given the whole seconds left; the screens localise it.
    std::function<std::string(int secondsLeft)> caption;
    // Gives texts their language's face.
    std::function<void(platform::Text&)> applyFont;

protected:
    void update() override;

private:
    void end(bool reward);
    void refresh();

    platform::WeakRef<platform::Image> dial;
    platform::WeakRef<platform::Text> number;
    platform::WeakRef<platform::Text> captionText;
    platform::WeakRef<platform::Image> stripe;
    std::function<void()> onReward;
    std::function<void()> onClosed;
    std::string current;
    float secondsLeft = 0.0f;
    float elapsed = 0.0f;
    bool isShowing = false;
    int shown = 0;
    int paid = 0;
};

}  // namespace tt::ads
