#pragma once

// What the daily and the challenge victory screens share: the victory frame (dim, warming
// board, title), the coin origin, the claim button that acts once per opening, and leaving
// with the coin display.

#include <vector>

#include "platform/engine/render/Image.h"
#include "platform/engine/scene/Colour.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NodeHandle.h"
#include "ui/AnimationText.h"
#include "ui/UiArt.h"

namespace tt::ui {

class UIManager;

class VictoryClaimScreen : public platform::Component {
public:
    explicit VictoryClaimScreen(UIManager& ui) : ui(ui) {}

    // The claim button's action; acts once per opening.
    virtual void OnClickClaim() = 0;

    platform::WeakRef<platform::Image> bg, bgBlack;
    platform::Colour colorBgStart = platform::Colour::fromBytes(255, 196, 120);
    float timeColorBg = 1.0f;
    platform::NodeHandle buttonClaim, pos1, title;
    platform::WeakRef<AnimationText> animationText;

protected:
    // The frame of `height` under root; returns its board, where the screen's parts go.
    platform::Node& buildFrame(platform::Node& root, float height);
    // The "claim" pill at height y of the board's bottom (buttonClaim).
    void buildClaimButton(platform::Node& board, float y, art::ButtonTone tone);
    // Opening: the frame's animation, the claim open again.
    void openFrame();
    // The opening's timeline on real time: after each wait the node shows, popping in from
    // scale 0 when `grow` (the parts are hidden until their step).
    struct Step {
        float wait = 0.0f;
        platform::NodeHandle node;
        bool grow = true;
    };
    void showInSteps(std::vector<Step> steps);
    // True the first time in an opening.
    bool takeClaim();
    bool claimTaken() const { return claimed; }
    void onDisable() override;

    UIManager& ui;

private:
    bool claimed = false;
};

}  // namespace tt::ui
