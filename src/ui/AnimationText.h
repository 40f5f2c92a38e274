#pragma once

// Title animations of the reward screens: a localised skeletal animation when the language
// has one, else the title text growing in letter by letter (AnimationTextGlyphs), optionally
// bent on an arc. CircleText bends a text on an arc without animating it.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/anim/SkeletonAnimation.h"
#include "platform/engine/render/Text.h"
#include "platform/engine/scene/Colour.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/tween/AnimationCurve.h"

namespace tt::ui {

// Bends every corner of the letters on an arc of `radius` around centerPoint = (0, -radius).
void BendLettersOnArc(std::vector<platform::TextLetter>& letters, float radius);

// The letters of a Text grow in from left to right, one wave running along the line.
class AnimationTextGlyphs : public platform::Component {
public:
    // Scale of one letter over its own progress 0..1 (a small overshoot, then rest at 1).
    platform::AnimationCurve animationCurve =
        platform::AnimationCurve::smooth({{0.0f, 0.0f}, {0.7f, 1.15f}, {1.0f, 1.0f}});
    float radius = 0.0f;  // 0 or less: straight text
    float omega = 20.0f;
    float speed = 800.0f;  // layout units per second
    float timeLine = 5.0f;
    bool autoStart = true;
    platform::WeakRef<platform::Text> text;

    void StartAnimation();
    void EndAnimation();
    bool running() const { return active; }
    float elapsed() const { return time; }
    // A letter's size factor at the current time, from its offset d to the first letter.
    float LetterScale(float d) const;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    void modify(std::vector<platform::TextLetter>& letters) const;
    void restart();

    float lamda = 0.0f;
    platform::Vec3 centerPoint{};
    platform::Colour color = platform::Colour::white();
    float time = 0.0f;
    bool active = false;
    bool firstStep = true;
};

// Text laid on a circle of `radius`, rebuilt each time it is enabled.
class CircleText : public platform::Component {
public:
    float radius = 1000.0f;
    platform::WeakRef<platform::Text> text;

protected:
    void awake() override;
    void onEnable() override;

private:
    platform::Vec3 centerPoint{};
};

// The title of a reward screen. The localised animation, when one ships for the language,
// plays on `skeleton`; otherwise the fallback letters run.
class AnimationText : public platform::Component {
public:
    // The skeletal animation of pathAnimation in the language in use, or none.
    using AnimationSource = std::function<std::shared_ptr<const platform::SkeletonData>(
        const std::string& path, bool hasFallback)>;

    std::string animationName = "animation";
    std::string pathAnimation;
    platform::WeakRef<platform::SkeletonAnimation> skeleton;
    platform::WeakRef<AnimationTextGlyphs> glyphs;  // optional fallback
    bool playOnEnable = false;
    AnimationSource source;

    void PlayAnimation();
    void HideAnimation();
    void EndAnimation();
    bool usingFallback() const;

protected:
    void onEnable() override;
};

}  // namespace tt::ui
