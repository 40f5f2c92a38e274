/*
 * Shows a timed overlay in place of a video and reports how it ended. Create lays out the hidden
 * nodes and ties them to one component. ShowRewarded stores the callbacks and makes the overlay
 * visible, update then counts the frames, and end hides it and runs the callbacks. Countdown,
 * Finish and CloseEarly all leave through end, and isShowing keeps a second video from starting
 * over a running one.
 */
#include "ads/RewardedVideoStandIn.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/assets/TextureCache.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"

namespace tt::ads {

using namespace platform;

namespace {

constexpr const char* kRingBack =
    "<svg xmlns='http://www.w3.org/2000/svg' width='240' height='240' viewBox='0 0 240 240'>"
    "<circle cx='120' cy='120' r='104' fill='#2a1405' fill-opacity='0.8' stroke='#ffc857' "
    "stroke-width='14'/></svg>";
constexpr const char* kClose =
    "<svg xmlns='http://www.w3.org/2000/svg' width='96' height='96' viewBox='0 0 100 100'>"
    "<circle cx='50' cy='50' r='44' fill='#000000' fill-opacity='0.45' stroke='#fff4de' "
    "stroke-width='5'/>"
    "<path d='M34 34 L66 66 M66 34 L34 66' stroke='#fff4de' stroke-width='9' "
    "stroke-linecap='round'/></svg>";
constexpr const char* kStripes =
    "<svg xmlns='http://www.w3.org/2000/svg' width='720' height='400' viewBox='0 0 720 400'>"
    "<defs><linearGradient id='g' x1='0' y1='0' x2='1' y2='1'><stop offset='0' "
    "stop-color='#3a6ea8'/>"
    "<stop offset='1' stop-color='#7a3a8a'/></linearGradient></defs><rect width='720' height='400' "
    "fill='url(#g)'/>"
    "<g fill='#ffffff' fill-opacity='0.08'><path d='M0 400 L200 0 H280 L80 400 Z'/>"
    "<path d='M240 400 L440 0 H520 L320 400 Z'/><path d='M480 400 L680 0 H760 L560 400 "
    "Z'/></g></svg>";

Node& rectNode(Scene& scene, Node& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 at) {
    Node& n = scene.createNode(name, &parent);
    n.addComponent<RectTransform>().place(anchor, size, at);
    return n;
}

}  // namespace

RewardedVideoStandIn& RewardedVideoStandIn::Create(Scene& scene, Node& parent,
                                                   TextureCache* textures, float seconds) {
    Node& root = scene.createNode("RewardedVideoStandIn", &parent);
    // Hidden from the start; ShowRewarded switches the root on and end switches it off again.
    root.setActive(false);
    root.addComponent<RectTransform>().stretchToParent();
    auto& backdrop = root.addComponent<Image>();
    backdrop.setColour(Colour::fromBytes(8, 6, 10, 240));  // catches every touch under it

    // Without a texture cache the images simply get no picture here. Touch handling is turned off
    // for each of them, so an image that must take touches has to turn it on again afterwards.
    auto svg = [&](Image& image, const char* key, const char* text, int w, int h) {
        if (textures) image.texture = textures->getSvgText(key, text, w, h);
        image.setRaycastTarget(false);
    };
    Node& screen = rectNode(scene, root, "Screen", {0.5f, 0.5f}, {720, 400}, {0, 160});
    auto& screenImage = screen.addComponent<Image>();
    svg(screenImage, "ads-video-stripes", kStripes, 720, 400);

    Node& back = rectNode(scene, root, "DialBack", {0.5f, 0.5f}, {240, 240}, {0, -220});
    svg(back.addComponent<Image>(), "ads-ring-back", kRingBack, 240, 240);
    // The time left, as a bar emptying from the right under the picture.
    Node& track = rectNode(scene, root, "Track", {0.5f, 0.5f}, {600, 22}, {0, -60});
    auto& trackImage = track.addComponent<Image>();
    trackImage.setColour(Colour::fromBytes(60, 34, 16));
    trackImage.setRaycastTarget(false);
    // Same size and place as the track, so the darker track shows through wherever the bar has
    // emptied.
    Node& bar = rectNode(scene, root, "Progress", {0.5f, 0.5f}, {600, 22}, {0, -60});
    auto& dialImage = bar.addComponent<Image>();
    dialImage.setColour(Colour::fromBytes(255, 200, 87));
    dialImage.fill = Image::Fill::Horizontal;
    dialImage.setRaycastTarget(false);

    Node& numberNode = rectNode(scene, root, "Seconds", {0.5f, 0.5f}, {200, 120}, {0, -220});
    auto& numberText = numberNode.addComponent<Text>();
    numberText.fontSize = 96.0f;
    numberText.bold = true;
    numberText.setColour(Colour::fromBytes(255, 244, 222));
    numberText.setRaycastTarget(false);

    Node& captionNode = rectNode(scene, root, "Caption", {0.5f, 0.5f}, {640, 60}, {0, -400});
    auto& caption = captionNode.addComponent<Text>();
    caption.fontSize = 38.0f;
    caption.setColour(Colour::fromBytes(255, 232, 190));
    caption.setRaycastTarget(false);

    Node& close = rectNode(scene, root, "ButtonClose", {1.0f, 1.0f}, {96, 96}, {-70, -80});
    auto& closeImage = close.addComponent<Image>();
    svg(closeImage, "ads-close", kClose, 96, 96);
    // svg has just switched this off, but the close button needs its picture to receive the touch.
    closeImage.setRaycastTarget(true);

    // From here the component gets its references. dial points at the progress bar, not at the
    // ring behind the number.
    auto& self = root.addComponent<RewardedVideoStandIn>(seconds);
    self.dial = &dialImage;
    self.number = &numberText;
    self.captionText = &caption;
    self.stripe = &screenImage;
    auto& closeButton = close.addComponent<Button>();
    // The listener holds only a weak reference, so a click after the component is gone does
    // nothing.
    WeakRef<RewardedVideoStandIn> weak(&self);
    closeButton.onClick.addListener([weak] {
        if (auto* video = weak.get()) video->CloseEarly();
    });
    return self;
}

bool RewardedVideoStandIn::ShowRewarded(std::string_view purpose, std::function<void()> reward,
                                        std::function<void()> closed) {
    // A refused call leaves the running video's purpose and callbacks as they are; the new
    // callbacks are dropped unrun.
    if (isShowing) return false;
    current = std::string(purpose);
    onReward = std::move(reward);
    onClosed = std::move(closed);
    // A negative length counts as zero; such a video pays out on its first update.
    secondsLeft = std::max(0.0f, seconds);
    elapsed = 0.0f;
    isShowing = true;
    ++shown;
    node().setActive(true);
    node().setAsLastSibling();
    // Draws the full countdown at once, otherwise the last video's number and bar would stay until
    // the next update.
    refresh();
    return true;
}

void RewardedVideoStandIn::CloseEarly() {
    if (isShowing) end(false);
}

void RewardedVideoStandIn::Finish() {
    if (isShowing) end(true);
}

void RewardedVideoStandIn::update() {
    if (!isShowing) return;
    const float dt = time().unscaledDeltaTime();
    // A negative, infinite or NaN frame time adds nothing, so the countdown can neither run
    // backwards nor jump to the payout.
    elapsed += std::isfinite(dt) && dt > 0 ? dt : 0.0f;
    // Worked out from the total elapsed time: with 5 s and 1.25 s elapsed, 3.75 s are left, shown
    // as 4 with the bar at 0.75.
    secondsLeft = std::max(0.0f, seconds - elapsed);
    // Sixty fixed steps of 1/60 s add up to a hair under one second in floats.
    if (secondsLeft <= 1e-4f) {
        end(true);
        // No refresh after end: a callback may have started another video, which has already drawn
        // itself.
        return;
    }
    refresh();
}

void RewardedVideoStandIn::end(bool reward) {
    // Cleared before the callbacks run, or a ShowRewarded call made from one of them would be
    // refused.
    isShowing = false;
    node().setActive(false);
    // Taken out first: a callback may start the next video.
    auto rewardFn = std::move(onReward);
    auto closedFn = std::move(onClosed);
    // A moved-from std::function has no guaranteed content, so both are emptied explicitly.
    onReward = {};
    onClosed = {};
    if (reward) {
        // Counts each video that ran to its end, even when no reward callback was given.
        ++paid;
        if (rewardFn) rewardFn();
    }
    // This is the closing callback of the video that just ended, even if the reward callback has
    // started a new one.
    if (closedFn) closedFn();
}

void RewardedVideoStandIn::refresh() {
    // Rounded up, so 4.2 s reads as 5 and the last part of a second still reads as 1.
    const int whole = static_cast<int>(std::ceil(secondsLeft));
    // The length check avoids dividing by zero for a video without duration.
    if (Image* d = dial.get()) d->setFillAmount(seconds > 0 ? secondsLeft / seconds : 0.0f);
    if (Text* n = number.get()) {
        n->setText(std::to_string(whole));
    }
    if (Text* c = captionText.get()) {
        // Without a caption function the bare number of seconds is shown. The font is applied
        // after each new text.
        c->setText(caption ? caption(whole) : std::to_string(whole));
        if (applyFont) applyFont(*c);
    }
}

}  // namespace tt::ads
