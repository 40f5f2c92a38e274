#pragma once

// The win effect before every victory screen: the screen dims, confetti bursts, the
// congratulation title grows in, and after a moment the victory screen takes over.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/anim/SkeletonAnimation.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "platform/engine/tween/TweenManager.h"
#include "ui/AnimationText.h"

namespace tt::ui {

class UIManager;

// Paper confetti on the canvas: pieces thrown up from a point that flutter down, fading out.
// Seeded, so a scripted run draws the same pieces every time. Runs on real time.
class Confetti : public platform::Component {
public:
    static constexpr int kPieces = 48;
    std::uint32_t seed = 20261230u;

    void Burst();
    int alive() const;

protected:
    void awake() override;
    void update() override;

private:
    struct Piece {
        platform::NodeHandle node;
        platform::Vec2 velocity;
        float spin = 0.0f;
        float age = 0.0f;
        float life = 0.0f;
    };
    float random01();
    std::vector<Piece> pieces;
    std::uint32_t state = 1u;
};

class WinEffectPanel : public platform::Component {
public:
    explicit WinEffectPanel(UIManager& ui) : ui(ui) {}
    static WinEffectPanel& Build(UIManager& ui, platform::Node& root);

    // Plays the effect, then runs callback and hides the panel.
    void Active(std::function<void()> callback);
    bool playing() const { return timeline.active(); }

    platform::WeakRef<platform::Image> bg;
    platform::NodeHandle effect;
    std::string pathAnimation = "WellDone_{0}";
    platform::WeakRef<platform::SkeletonAnimation> wellDone;
    platform::WeakRef<AnimationTextGlyphs> textAnimation;
    float targetAlpha = -1.0f;
    float timeDelayDOFade = 1.0f;
    float timeDelayWellDone = 0.5f;
    float timeDelayCallback = 2.5f;

protected:
    void onDisable() override;

private:
    UIManager& ui;
    platform::Sequence timeline;
};

}  // namespace tt::ui
